#include "engine/time/ActionPool.h"

#include <array>
#include <new>
#include <vector>

// Under AddressSanitizer every object comes from the ordinary allocator, so
// that a use after free is still caught.
#if defined(__SANITIZE_ADDRESS__)
#define TUMBLEWICK_ACTION_POOL 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TUMBLEWICK_ACTION_POOL 0
#endif
#endif
#ifndef TUMBLEWICK_ACTION_POOL
#define TUMBLEWICK_ACTION_POOL 1
#endif

namespace engine {

namespace {

// Slots are multiples of this, which keeps every object aligned as the
// ordinary allocator would.
constexpr std::size_t kGranule = alignof(std::max_align_t);
constexpr std::size_t kLargestSlot = 256;
constexpr std::size_t kClassCount = kLargestSlot / kGranule;
// Blocks start on a cache line, so that a slot of a multiple of it never
// straddles one more line than it must.
constexpr std::size_t kCacheLine = 64;
// Each block holds this many bytes of slots of one class.
constexpr std::size_t kBlockBytes = 16 * 1024;

struct FreeSlot {
    FreeSlot* next;
};

struct SizeClass {
    FreeSlot* free = nullptr;
    // The unused end of the newest block.
    char* next = nullptr;
    char* end = nullptr;
};

struct Pool {
    std::array<SizeClass, kClassCount> classes;
    std::vector<char*> blocks;
};

// Never destroyed: actions held by other static objects may be released
// after this file's statics would have gone.
Pool& pool()
{
    static Pool* instance = new Pool();
    return *instance;
}

std::size_t classOf(std::size_t size)
{
    return (size + kGranule - 1) / kGranule - 1;
}

} // namespace

void* ActionPool::allocate(std::size_t size)
{
    if (!TUMBLEWICK_ACTION_POOL || size == 0 || size > kLargestSlot)
        return ::operator new(size);
    Pool& p = pool();
    SizeClass& sizeClass = p.classes[classOf(size)];
    if (FreeSlot* slot = sizeClass.free) {
        sizeClass.free = slot->next;
        return slot;
    }
    const std::size_t slotBytes = (classOf(size) + 1) * kGranule;
    if (sizeClass.next == sizeClass.end) {
        auto* block = static_cast<char*>(::operator new(kBlockBytes, std::align_val_t{kCacheLine}));
        p.blocks.push_back(block);
        sizeClass.next = block;
        sizeClass.end = block + kBlockBytes / slotBytes * slotBytes;
    }
    void* slot = sizeClass.next;
    sizeClass.next += slotBytes;
    return slot;
}

void ActionPool::release(void* memory, std::size_t size)
{
    if (!memory)
        return;
    if (!TUMBLEWICK_ACTION_POOL || size == 0 || size > kLargestSlot) {
        ::operator delete(memory);
        return;
    }
    SizeClass& sizeClass = pool().classes[classOf(size)];
    sizeClass.free = new (memory) FreeSlot{sizeClass.free};
}

} // namespace engine
