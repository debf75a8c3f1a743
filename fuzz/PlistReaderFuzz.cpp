// Feeds arbitrary bytes to the property-list reader: it must answer a value
// or nothing, never crash, hang or overflow its stack.
#include "engine/io/PlistReader.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string error;
    engine::PlistReader::parse(std::string_view(reinterpret_cast<const char*>(data), size), error);
    return 0;
}
