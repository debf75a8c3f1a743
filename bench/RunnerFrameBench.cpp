// A frame of the hobby-horse runner at its top speed beside a frame of the
// shooting gallery, both through the real game (the desktop host, headless,
// the built asset pack, the GLES2 renderer), in one run. Each game is entered
// from the town through its loading scene, as a player does, and every frame
// is updated and drawn; the wall-clock time of each frame, up to the GPU's
// finish, is taken over several rounds and the median of each game printed.
//
// The runner's course is held at its top speed (2500 points a second) and
// the rider is kept just above the screen, where nothing can end his game:
// the course is generated, scrolled, scanned for collisions and drawn as in
// a long run, but the rider himself is not drawn.
//
//   RunnerFrameBench [--frames N]   (N measured frames a game, default 600)

#include "DesktopApp.h"

#include "app/LevelLoadingScene.h"
#include "hobbyhorse/CowboyOnHorseSprite.h"
#include "hobbyhorse/HobbyHorseLevelLayer.h"
#include "hobbyhorse/HobbyHorseLevelScene.h"
#include "model/GameInfoManager.h"
#include "model/HobbyHorseLevel.h"
#include "model/ShootingGalleryLevel.h"

#include "engine/io/KeyValueStore.h"
#include "engine/scene/Director.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kRounds = 5;
constexpr int kEntryFrames = 240;

template <typename T>
T* findLevel()
{
    for (Level* level : *GameInfoManager::sharedManager()->getLevels())
        if (auto* found = dynamic_cast<T*>(level))
            return found;
    return nullptr;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Enters level from the running scene through its loading scene and plays
// its entry; before each measured frame, prepare runs.
std::vector<double> frameTimes(DesktopApp& app, Level* level, int frames, const std::function<void()>& prepare)
{
    engine::KeyValueStore::shared()->setBool("Tutorial_" + level->getKey(), true);
    engine::Director::getInstance()->pushScene(LevelLoadingScene::createWithLevel(level));
    app.stepFrames(kEntryFrames);
    std::vector<double> times;
    for (int i = 0; i < frames; ++i) {
        prepare();
        const auto start = std::chrono::steady_clock::now();
        app.stepFrames(1);
        glFinish();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return times;
}

// Holds the runner's course at its top speed and the rider above the screen.
void keepRunnerAtTopSpeed()
{
    auto* scene = dynamic_cast<HobbyHorseLevelScene*>(engine::Director::getInstance()->getRunningScene());
    HobbyHorseLevelLayer* layer = scene ? scene->hobbyLayer() : nullptr;
    if (!layer)
        return;
    CowboyOnHorseSprite* rider = layer->getCowboy();
    layer->setCourseVelocity({kMaximumCourseSpeed, 0});
    const float above = layer->getContentSize().height + 50;
    rider->setPosition(rider->getPosition() + engine::Point(0, above - layer->cowboyBox().minY()));
    rider->setVelocity({0, 0});
    rider->setState(CowboyOnHorseSpriteStateJumping);
}

} // namespace

int main(int argc, char** argv)
{
    int frames = 600;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--frames") == 0)
            frames = std::max(1, std::atoi(argv[i + 1]));

    const std::filesystem::path data = std::filesystem::temp_directory_path() / "runner-frame-bench";
    std::filesystem::remove_all(data);
    CommandLine::Options options;
    options.headless = true;
    options.dataDirectory = data.string();
    options.seed = 1;
    std::unique_ptr<DesktopApp> app = DesktopApp::create(options);
    if (!app)
        return 1;
    app->stepFrames(3);
    Level* gallery = findLevel<ShootingGalleryLevel>();
    Level* runner = findLevel<HobbyHorseLevel>();
    if (!gallery || !runner) {
        std::fprintf(stderr, "RunnerFrameBench: the gallery or the runner is missing\n");
        return 1;
    }

    std::vector<double> galleryTimes, runnerTimes;
    const int perRound = std::max(1, frames / kRounds);
    for (int round = 0; round < kRounds; ++round) {
        const std::vector<double> g = frameTimes(*app, gallery, perRound, [] {});
        const std::vector<double> r = frameTimes(*app, runner, perRound, keepRunnerAtTopSpeed);
        galleryTimes.insert(galleryTimes.end(), g.begin(), g.end());
        runnerTimes.insert(runnerTimes.end(), r.begin(), r.end());
    }
    const double g = median(galleryTimes), r = median(runnerTimes);
    std::printf("gallery frame: median %.3f ms over %zu frames\n", g, galleryTimes.size());
    std::printf("runner frame at top speed: median %.3f ms over %zu frames (%.2f x the gallery's)\n", r,
                runnerTimes.size(), g > 0 ? r / g : 0);
    app.reset();
    std::filesystem::remove_all(data);
    return 0;
}
