// One frame of the scheduler and action manager stepping 1,000 nodes, each
// running a repeating sequence of moves, scales and fades, against a plain
// loop that computes the same interpolations over an array of structs.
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
#include <vector>

using namespace engine;

namespace {

constexpr int kNodes = 1000;
constexpr float kFrame = 1.0f / 60;
// Every step of the cycle lasts this long (seconds); six steps a cycle.
constexpr float kStep = 0.5f;

// Spreads the nodes over the cycle so that every step of it is in use.
float phaseOf(int i) { return static_cast<float>(i % 97) * 0.031f; }

void BM_SchedulerAndActions(benchmark::State& state)
{
    RefPtr<Scheduler> scheduler = Scheduler::create();
    RefPtr<ActionManager> manager = ActionManager::create();
    scheduler->scheduleUpdate(manager.get(), Scheduler::kSystemPriority, false,
                              [m = manager.get()](float dt) { m->update(dt); });
    RefPtr<Node> root = Node::create();
    root->onEnter();
    for (int i = 0; i < kNodes; ++i) {
        Node* node = Node::create();
        node->setActionManager(manager);
        root->addChild(node);
        Action* cycle = node->runAction(RepeatForever::create(Sequence::create(
            MoveBy::create(kStep, {10, 0}), ScaleTo::create(kStep, 2), FadeTo::create(kStep, 100),
            MoveBy::create(kStep, {-10, 0}), ScaleTo::create(kStep, 1), FadeTo::create(kStep, 255))));
        // Steps this node's action alone, as the plain loop advances each
        // item by its own phase; a manager update would advance every node
        // added so far.
        cycle->step(phaseOf(i));
    }
    AutoreleasePool::instance().drain();
    for (auto _ : state) {
        scheduler->update(kFrame);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kNodes);
    root->removeAllChildren();
    root->onExit();
    AutoreleasePool::instance().drain();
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

void BM_PlainLoop(benchmark::State& state)
{
    std::vector<Animated> items(kNodes);
    for (int i = 0; i < kNodes; ++i)
        advance(items[i], phaseOf(i));
    for (auto _ : state) {
        for (Animated& a : items)
            advance(a, kFrame);
        benchmark::DoNotOptimize(items.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kNodes);
}
BENCHMARK(BM_PlainLoop);

} // namespace

BENCHMARK_MAIN();
