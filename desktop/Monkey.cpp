#include "Monkey.h"

#include "GameDriver.h"
#include "ScriptRunner.h"

#include <algorithm>
#include <random>

namespace {

// Window sizes the monkey turns the screen to: phone and tablet shapes in
// both orientations, covering all three art tiers.
const int kSizes[][2] = {{768, 1024}, {1024, 768}, {480, 800}, {800, 480}, {1080, 1920}, {1536, 2048}, {360, 640}};

// The town menu quits on the back key from its home screen; the monkey
// keeps the game alive there and presses back everywhere else.
const char* const kTownMenuScene = "LevelsMenuScene";

} // namespace

Monkey::Report Monkey::run(GameDriver& game, std::uint32_t events)
{
    Report report;
    report.seed = seed_;
    std::mt19937 random(seed_);
    std::uniform_real_distribution<float> fraction(0.02f, 0.98f);
    std::uniform_int_distribution<int> pause(1, 12);
    std::uniform_int_distribution<int> kind(0, 99);
    std::uniform_int_distribution<int> size(0, int(std::size(kSizes)) - 1);

    auto noteScene = [&] {
        const std::string scene = game.runningSceneName();
        if (!scene.empty() &&
            std::find(report.scenesVisited.begin(), report.scenesVisited.end(), scene) == report.scenesVisited.end())
            report.scenesVisited.push_back(scene);
    };
    noteScene();

    for (; report.eventsPlayed < events && !game.hasEnded(); ++report.eventsPlayed) {
        const int roll = kind(random);
        if (roll < 40) {
            const float x = fraction(random), y = fraction(random);
            game.touchDown(x, y);
            game.stepFrames(1);
            game.touchUp();
        } else if (roll < 75) {
            // Drags are slow and anywhere; swipes are short and quick.
            const bool swipe = roll >= 55;
            const float x1 = fraction(random), y1 = fraction(random);
            const float x2 = fraction(random), y2 = fraction(random);
            const int frames = swipe ? 6 : pause(random);
            game.touchDown(x1, y1);
            game.stepFrames(1);
            for (int i = 1; i <= frames; ++i) {
                const float t = float(i) / float(frames);
                const float reach = swipe ? 0.4f : 1.0f;
                game.touchMove(x1 + (x2 - x1) * t * reach, y1 + (y2 - y1) * t * reach);
                game.stepFrames(1);
            }
            game.touchUp();
        } else if (roll < 85) {
            // Also while the town fades in: its layer already takes the key.
            if (game.topSceneName() != kTownMenuScene)
                game.keyBack();
        } else if (roll < 88) {
            game.keyMenu();
        } else if (roll < 94) {
            game.enterBackground();
            game.stepFrames(pause(random));
            game.enterForeground();
        } else {
            const auto& chosen = kSizes[size(random)];
            game.resize(chosen[0], chosen[1]);
        }
        game.stepFrames(pause(random));
        noteScene();
    }
    return report;
}
