// One frame of the scheduler and action manager stepping 1,000 nodes, each
// running a repeating sequence of moves, scales and fades, against a plain
// loop that computes the same interpolations over an array of structs.
//
// `SchedulerActionsBench --callgrind` runs a fixed number of frames of both
// paths without the benchmark harness, for counting instructions per node
// with (one line)
//   valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*engineFrames*'
//     --toggle-collect='*plainFrames*' bench/SchedulerActionsBench --callgrind
// and dividing each function's inclusive cost by the frames × nodes it prints.
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/time/ActionManager.h"
#include "engine/time/FadeTo.h"
#include "engine/time/MoveBy.h"
#include "engine/time/RepeatForever.h"
#include "engine/time/ScaleTo.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Sequence.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string_view>
#include <vector>

using namespace engine;

namespace {

constexpr int kNodes = 1000;
constexpr float kFrame = 1.0f / 60;
// Every step of the cycle lasts this long (seconds); six steps a cycle.
constexpr float kStep = 0.5f;

// Spreads the nodes over the cycle so that every step of it is in use.
float phaseOf(int i) { return static_cast<float>(i % 97) * 0.031f; }

// The scheduler, its action manager and the animated nodes.
class EngineField {
public:
    EngineField()
    {
        scheduler_ = Scheduler::create();
        manager_ = ActionManager::create();
        scheduler_->scheduleUpdate(manager_.get(), Scheduler::kSystemPriority, false,
                                   [m = manager_.get()](float dt) { m->update(dt); });
        root_ = Node::create();
        root_->onEnter();
        for (int i = 0; i < kNodes; ++i) {
            Node* node = Node::create();
            node->setActionManager(manager_);
            root_->addChild(node);
            Action* cycle = node->runAction(RepeatForever::create(Sequence::create(
                MoveBy::create(kStep, {10, 0}), ScaleTo::create(kStep, 2), FadeTo::create(kStep, 100),
                MoveBy::create(kStep, {-10, 0}), ScaleTo::create(kStep, 1), FadeTo::create(kStep, 255))));
            // Steps this node's action alone, as the plain loop advances each
            // item by its own phase; a manager update would advance every node
            // added so far.
            cycle->step(phaseOf(i));
        }
        AutoreleasePool::instance().drain();
    }

    ~EngineField()
    {
        root_->removeAllChildren();
        root_->onExit();
        AutoreleasePool::instance().drain();
    }

    void frame() { scheduler_->update(kFrame); }

private:
    RefPtr<Scheduler> scheduler_;
    RefPtr<ActionManager> manager_;
    RefPtr<Node> root_;
};

void BM_SchedulerAndActions(benchmark::State& state)
{
    EngineField field;
    for (auto _ : state) {
        field.frame();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kNodes);
}
BENCHMARK(BM_SchedulerAndActions);

// The same cycle by hand: which step is running, its progress, and the
// value each step writes (opacity rounded as FadeTo does), with the start
// values taken when a step begins.
struct Animated {
    float elapsed = 0;      // seconds into the current step
    int step = 0;           // 0..5
    float x = 0, scale = 1;
    std::uint8_t opacity = 255;
    float startX = 0, startScale = 1, startOpacity = 255;
};

void beginStep(Animated& a)
{
    a.startX = a.x;
    a.startScale = a.scale;
    a.startOpacity = a.opacity;
}

void applyStep(Animated& a, float t)
{
    switch (a.step) {
    case 0: a.x = a.startX + 10 * t; break;
    case 1: a.scale = a.startScale + (2 - a.startScale) * t; break;
    case 2: a.opacity = static_cast<std::uint8_t>(a.startOpacity + (100 - a.startOpacity) * t + 0.5f); break;
    case 3: a.x = a.startX - 10 * t; break;
    case 4: a.scale = a.startScale + (1 - a.startScale) * t; break;
    default: a.opacity = static_cast<std::uint8_t>(a.startOpacity + (255 - a.startOpacity) * t + 0.5f); break;
    }
}

void advance(Animated& a, float dt)
{
    a.elapsed += dt;
    while (a.elapsed >= kStep) {
        applyStep(a, 1);
        a.elapsed -= kStep;
        a.step = (a.step + 1) % 6;
        beginStep(a);
    }
    applyStep(a, a.elapsed / kStep);
}

std::vector<Animated> plainField()
{
    std::vector<Animated> items(kNodes);
    for (int i = 0; i < kNodes; ++i)
        advance(items[i], phaseOf(i));
    return items;
}

void plainFrame(std::vector<Animated>& items)
{
    for (Animated& a : items)
        advance(a, kFrame);
}

void BM_PlainLoop(benchmark::State& state)
{
    std::vector<Animated> items = plainField();
    for (auto _ : state) {
        plainFrame(items);
        benchmark::DoNotOptimize(items.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kNodes);
}
BENCHMARK(BM_PlainLoop);

constexpr int kCallgrindFrames = 600;

// Not inlined, so that callgrind can attribute each path's cost.
__attribute__((noinline)) void engineFrames(EngineField& field)
{
    for (int i = 0; i < kCallgrindFrames; ++i)
        field.frame();
}

__attribute__((noinline)) void plainFrames(std::vector<Animated>& items)
{
    for (int i = 0; i < kCallgrindFrames; ++i) {
        plainFrame(items);
        benchmark::DoNotOptimize(items.data());
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::string_view(argv[1]) == "--callgrind") {
        {
            EngineField field;
            engineFrames(field);
        }
        std::vector<Animated> items = plainField();
        plainFrames(items);
        std::printf("ran %d frames of %d nodes on each path\n", kCallgrindFrames, kNodes);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
