#include "DesktopApp.h"

#include "AssetPackCheck.h"
#include "DataDirectoryLock.h"
#include "DesktopHost.h"
#include "DesktopHostLocalization.h"
#include "DesktopWindow.h"
#include "Monkey.h"
#include "SceneDump.h"
#include "ScriptRunner.h"

#include "app/GameApplication.h"
#include "app/SurfaceEntry.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/NullAudioEngine.h"
#include "engine/host/HostBridge.h"
#include "engine/io/FileUtils.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/SqliteKeyValueStore.h"
#include "engine/render/GLES2Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <SDL.h>
#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

enum TouchPhase { kBegan, kMoved, kEnded, kCancelled };

// Scripted runs start their simulated wall clock here, so the play-time
// statistic and everything else that reads the clock repeat exactly.
constexpr std::int32_t kScriptedClockStart = 1700000000;
// Effects that can play at once in a window.
constexpr int kEffectChannels = 32;
// Interactive frames longer than this (a breakpoint, a dragged window) are
// clamped so the game does not jump ahead.
constexpr float kMaxFrameSeconds = 0.1f;

// The signal (SIGINT or SIGTERM) that asked the game to stop, 0 before one.
volatile std::sig_atomic_t stopSignal = 0;

void onStopSignal(int signal)
{
    stopSignal = signal;
}

// Both signals end the frame loop, scripts and the monkey at the next frame,
// so the game stops the way it does at the end of a run.
void installStopSignals()
{
    struct sigaction action = {};
    action.sa_handler = &onStopSignal;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM})
        sigaction(signal, &action, nullptr);
}

// A path from outside that may not be inspected (permission denied, a name
// too long) is reported, not thrown.
bool isDirectory(const std::string& path, std::string& why)
{
    std::error_code error;
    const bool directory = std::filesystem::is_directory(path, error);
    why = error ? error.message() : "not a directory";
    return directory;
}

std::string resolveAssetDirectory(const std::string& given)
{
    if (!given.empty())
        return given;
#ifdef TUMBLEWICK_DEFAULT_ASSET_DIR
    std::string why;
    if (isDirectory(TUMBLEWICK_DEFAULT_ASSET_DIR, why))
        return TUMBLEWICK_DEFAULT_ASSET_DIR;
#endif
    // An installed game keeps its pack beside the binary.
    std::string besideBinary;
    if (char* base = SDL_GetBasePath()) {
        besideBinary = std::string(base) + "assets";
        SDL_free(base);
    }
    return besideBinary;
}

// The sound module is installed beside the binary.
std::string audioModulePath()
{
    std::string path;
    if (char* base = SDL_GetBasePath()) {
        path = base;
        SDL_free(base);
    }
    return path + TUMBLEWICK_AUDIO_MODULE_NAME;
}

} // namespace

std::string DesktopApp::defaultDataDirectory()
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg)
        return std::string(xdg) + "/tumblewick";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/tumblewick";
}

std::unique_ptr<DesktopApp> DesktopApp::create(const CommandLine::Options& options)
{
    std::unique_ptr<DesktopApp> app(new DesktopApp(options));
    if (!app->init())
        return nullptr;
    return app;
}

DesktopApp::DesktopApp(const CommandLine::Options& options)
    : options_(options),
      scripted_(!options.scriptPath.empty() || options.monkeySeed.has_value()),
      drawEvery_(options.headless && scripted_ ? options.drawEvery.value_or(CommandLine::kDefaultHeadlessDrawEvery)
                                               : 1)
{
}

bool DesktopApp::init()
{
    if (options_.headless) {
        // A real GLES context without a display.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
    }
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    installStopSignals();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "tumblewick: cannot start SDL: %s\n", SDL_GetError());
        return false;
    }

    std::string why;
    assetDirectory_ = resolveAssetDirectory(options_.assetDirectory);
    if (!isDirectory(assetDirectory_, why)) {
        std::fprintf(stderr,
                     "tumblewick: no asset pack at '%s': %s (build the 'assets' target or pass --assets DIR)\n",
                     assetDirectory_.c_str(), why.c_str());
        return false;
    }
    // A pack without its essentials would run a blank game.
    if (const std::vector<std::string> missing = AssetPackCheck::missingEssentials(assetDirectory_);
        !missing.empty()) {
        std::string names;
        for (const std::string& name : missing)
            names += (names.empty() ? "" : ", ") + name;
        std::fprintf(stderr, "tumblewick: the asset pack at '%s' cannot show the game; it lacks %s\n",
                     assetDirectory_.c_str(), names.c_str());
        return false;
    }
    dataDirectory_ = options_.dataDirectory.empty() ? defaultDataDirectory() : options_.dataDirectory;
    std::error_code error;
    std::filesystem::create_directories(dataDirectory_, error);
    if (!isDirectory(dataDirectory_, why)) {
        std::fprintf(stderr, "tumblewick: cannot use the data directory '%s': %s\n", dataDirectory_.c_str(),
                     (error ? error.message() : why).c_str());
        return false;
    }
    // Two copies on one directory would each overwrite the other's saves.
    if (DataDirectoryLock::acquire(dataDirectory_, dataLock_) == DataDirectoryLock::Outcome::HeldByAnother) {
        std::fprintf(stderr, "tumblewick: another copy of the game is running on the data directory '%s'\n",
                     dataDirectory_.c_str());
        return false;
    }

    window_ = DesktopWindow::create(options_.width, options_.height, options_.headless);
    if (!window_)
        return false;
    renderer_ = engine::GLES2Renderer::create();
    if (!renderer_)
        return false;
    engine::Renderer::setCurrent(renderer_.get());
    engine::Director* director = engine::Director::getInstance();
    director->setRenderer(renderer_.get());
    director->setScreenDPI(window_->screenDPI());

    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setAssetRoot(assetDirectory_);
    files->setWritablePath(dataDirectory_);
    if (auto store = engine::SqliteKeyValueStore::open(dataDirectory_ + "/settings.db"))
        engine::KeyValueStore::install(std::move(store));
    else
        std::fprintf(stderr, "tumblewick: settings are kept in memory only for this run\n");
    // Headless runs are silent: no audio device is opened, so none is
    // waited for at exit, no sound is decoded and the sound libraries are
    // not even loaded. A window without a device or without the sound
    // module plays silently too; neither keeps a record of the sounds.
    std::unique_ptr<engine::AudioEngine> audio;
    if (!options_.headless)
        audio = engine::AudioModule::open(audioModulePath(), kEffectChannels);
    if (!audio)
        audio = std::make_unique<engine::NullAudioEngine>(false);
    engine::AudioEngine::install(std::move(audio));

    // Only the dumps of scripted runs show the host calls.
    if (!scripted_)
        engine::HostBridge::getInstance()->setCallLogLimit(0);
    if (scripted_)
        GameApplication::setClockForTesting([this] { return kScriptedClockStart + std::int32_t(clockSeconds_); });

    DesktopHost::Settings settings;
    settings.assetRoot = assetDirectory_;
    settings.dataDirectory = dataDirectory_;
    settings.language =
        options_.language.empty() ? DesktopHostLocalization::languageFromEnvironment() : options_.language;
    settings.headless = options_.headless;
    settings.verbose = options_.verbose;
    settings.localGameServices = options_.gameServices == CommandLine::GameServices::Local;
    settings.seed = options_.seed.value_or(0);
    settings.setOrientation = [this](bool landscape) { pendingLandscape_ = landscape; };
    settings.now = [this] { return clockSeconds_; };
    host_ = std::make_unique<DesktopHost>(std::move(settings));

    surfaceLibraryLoaded();
    int width = 0, height = 0;
    window_->drawableSize(width, height);
    surfaceCreated(width, height);
    // The launch seeds the random numbers from the clock; a given seed wins,
    // and a monkey without one seeds the game with its own, so that a run
    // can be replayed from the seed it prints.
    if (const std::optional<std::uint32_t> seed = options_.seed ? options_.seed : options_.monkeySeed)
        srand48(long(*seed));
    return true;
}

DesktopApp::~DesktopApp()
{
    // Only the dumps of scripted runs show the host calls.
    if (!scripted_)
        engine::HostBridge::getInstance()->setCallLogLimit(0);
    if (scripted_)
        GameApplication::setClockForTesting({});
    engine::Director* director = engine::Director::getInstance();
    if (renderer_) {
        // Scenes and textures go while the context that owns them is alive.
        director->reset();
        engine::TextureCache::getInstance()->removeAllTextures();
        director->setRenderer(nullptr);
        renderer_.reset();
    }
    // The store closes (saving what it kept in memory) while this copy
    // still holds the data directory.
    engine::KeyValueStore::install(nullptr);
    engine::AudioEngine::install(nullptr);
    host_.reset();
    window_.reset();
    SDL_Quit();
}

int DesktopApp::run()
{
    const int code = runMode();
    if (stopSignal == 0)
        return code;
    // As when the phone sends the app away: the game saves what it keeps
    // for the background.
    enterBackground();
    std::fprintf(stderr, "tumblewick: stopped by %s\n", stopSignal == SIGINT ? "SIGINT" : "SIGTERM");
    return 128 + stopSignal;
}

int DesktopApp::runMode()
{
    if (!options_.scriptPath.empty()) {
        ScriptRunner runner;
        if (!runner.load(options_.scriptPath))
            return ScriptRunner::kExitBadScript;
        // With a monkey the script leads the way, e.g. into one game, and
        // the monkey plays on from there.
        const int code = runner.run(*this);
        if (code != ScriptRunner::kExitOk || !options_.monkeySeed)
            return code;
    }
    if (options_.monkeySeed) {
        Monkey monkey(*options_.monkeySeed);
        const Monkey::Report report = monkey.run(*this, options_.monkeyEvents);
        std::printf("monkey: seed %u, %u events played, scenes visited:", report.seed, report.eventsPlayed);
        for (const std::string& scene : report.scenesVisited)
            std::printf(" %s", scene.c_str());
        // The kernel's high-water mark of the resident set, in kilobytes.
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("; longest frame %.1f ms; peak memory %ld MB\n", longestFrame_ * 1000, usage.ru_maxrss / 1024);
        return 0;
    }
    return runInteractive();
}

int DesktopApp::runInteractive()
{
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!quit_ && !hasEnded()) {
        const auto start = Clock::now();
        const float dt = std::min(std::chrono::duration<float>(start - last).count(), kMaxFrameSeconds);
        last = start;
        frame(dt);
        // Without vertical sync (or while hidden) keep to the frame interval.
        const float interval = engine::Director::getInstance()->getAnimationInterval();
        const float spent = std::chrono::duration<float>(Clock::now() - start).count();
        if (spent < interval)
            SDL_Delay(Uint32((interval - spent) * 1000));
    }
    return 0;
}

bool DesktopApp::frame(float dt, const std::string& capturePath)
{
    const auto start = std::chrono::steady_clock::now();
    pumpEvents();
    applyPendingOrientation();
    host_->advanceFrame();
    clockSeconds_ += dt;
    engine::Director* director = engine::Director::getInstance();
    // In the background the director draws nothing, and the back buffer of
    // a swapped window holds an older frame or nothing at all: the window
    // keeps showing its last frame instead.
    const bool drawn = director->isAnimating() && (!capturePath.empty() || framesRun_ % drawEvery_ == 0);
    ++framesRun_;
    director->setDrawingEnabled(drawn);
    director->mainLoop(dt);
    const bool captured = capturePath.empty() || window_->saveScreenshot(capturePath);
    if (drawn)
        window_->swapBuffers();
    longestFrame_ =
        std::max(longestFrame_, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    return captured;
}

void DesktopApp::pumpEvents()
{
    SDL_Event event;
    while (SDL_PollEvent(&event))
        handleEvent(event);
}

void DesktopApp::handleEvent(const SDL_Event& event)
{
    engine::KeypadDispatcher* keys = engine::Director::getInstance()->getKeypadDispatcher();
    switch (event.type) {
    case SDL_QUIT:
        quit_ = true;
        return;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            surfaceChanged();
            return;
        case SDL_WINDOWEVENT_EXPOSED:
            if (!engine::Director::getInstance()->isAnimating())
                drawPausedFrame();
            return;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            if (!scripted_)
                enterBackground();
            return;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (!scripted_)
                enterForeground();
            return;
        default:
            return;
        }
    default:
        break;
    }
    // Scripts and the monkey are the only input of a scripted run.
    if (scripted_)
        return;

    int windowWidth = 1, windowHeight = 1, drawableWidth = 1, drawableHeight = 1;
    SDL_GetWindowSize(window_->sdlWindow(), &windowWidth, &windowHeight);
    window_->drawableSize(drawableWidth, drawableHeight);
    const float toPixelsX = float(drawableWidth) / float(std::max(1, windowWidth));
    const float toPixelsY = float(drawableHeight) / float(std::max(1, windowHeight));

    switch (event.type) {
    case SDL_KEYDOWN:
        if (event.key.repeat)
            return;
        if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)
            keys->dispatchBack();
        else if (event.key.keysym.sym == SDLK_F1 || event.key.keysym.sym == SDLK_MENU)
            keys->dispatchMenu();
        return;
    // Mouse events that SDL makes up from touches are skipped: the finger
    // events carry those touches.
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID && !mouseDown_) {
            mouseDown_ = true;
            sendTouch(kBegan, 0, float(event.button.x) * toPixelsX, float(event.button.y) * toPixelsY);
        }
        return;
    case SDL_MOUSEMOTION:
        if (mouseDown_ && event.motion.which != SDL_TOUCH_MOUSEID)
            sendTouch(kMoved, 0, float(event.motion.x) * toPixelsX, float(event.motion.y) * toPixelsY);
        return;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID && mouseDown_) {
            mouseDown_ = false;
            sendTouch(kEnded, 0, float(event.button.x) * toPixelsX, float(event.button.y) * toPixelsY);
        }
        return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Finger positions are fractions of the window.
        const float px = event.tfinger.x * float(drawableWidth);
        const float py = event.tfinger.y * float(drawableHeight);
        const int id = fingerTouchId(event.tfinger.fingerId);
        const int phase = event.type == SDL_FINGERDOWN ? kBegan : event.type == SDL_FINGERMOTION ? kMoved : kEnded;
        sendTouch(phase, id, px, py);
        if (phase == kEnded)
            fingers_.erase(event.tfinger.fingerId);
        return;
    }
    default:
        return;
    }
}

int DesktopApp::fingerTouchId(std::int64_t finger)
{
    auto found = fingers_.find(finger);
    if (found != fingers_.end())
        return found->second;
    // Id 0 is the mouse; fingers take the smallest free id above it.
    int id = 1;
    for (bool taken = true; taken; ++id) {
        taken = false;
        for (const auto& entry : fingers_)
            taken = taken || entry.second == id;
        if (!taken)
            break;
    }
    fingers_[finger] = id;
    return id;
}

void DesktopApp::sendTouch(int phase, int id, float px, float py)
{
    engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
    const int ids[] = {id};
    const float xs[] = {px};
    const float ys[] = {py};
    switch (phase) {
    case kBegan: touches->handleTouchesBegin(ids, xs, ys); break;
    case kMoved: touches->handleTouchesMove(ids, xs, ys); break;
    case kEnded: touches->handleTouchesEnd(ids, xs, ys); break;
    default: touches->handleTouchesCancel(ids, xs, ys); break;
    }
}

void DesktopApp::surfaceChanged()
{
    int width = 0, height = 0;
    window_->drawableSize(width, height);
    if (width > 0 && height > 0)
        surfaceCreated(width, height);
}

void DesktopApp::drawPausedFrame()
{
    engine::Director* director = engine::Director::getInstance();
    renderer_->beginFrame(director->worldToClipTransform(), director->getFrameSize());
    renderer_->clear(engine::Color4F{0, 0, 0, 1});
    if (engine::Scene* scene = director->getRunningScene())
        scene->visit(*renderer_, engine::AffineTransform::identity());
    renderer_->endFrame();
    window_->swapBuffers();
}

void DesktopApp::applyPendingOrientation()
{
    if (!pendingLandscape_)
        return;
    // As on the phone, the activity turns and the surface comes back with
    // the new size one frame after the request.
    window_->setLandscape(*pendingLandscape_);
    pendingLandscape_.reset();
    surfaceChanged();
}

void DesktopApp::stepFrames(int frames)
{
    for (int i = 0; i < frames && !hasEnded(); ++i)
        frame(kFixedStepSeconds);
}

void DesktopApp::toViewPixels(float x, float y, float& px, float& py) const
{
    const engine::Size& frameSize = engine::Director::getInstance()->getFrameSize();
    px = x * frameSize.width;
    py = (1 - y) * frameSize.height;
}

void DesktopApp::touchDown(float x, float y)
{
    if (touchDown_)
        touchUp();
    toViewPixels(x, y, touchX_, touchY_);
    touchDown_ = true;
    sendTouch(kBegan, 0, touchX_, touchY_);
}

void DesktopApp::touchMove(float x, float y)
{
    if (!touchDown_)
        return;
    toViewPixels(x, y, touchX_, touchY_);
    sendTouch(kMoved, 0, touchX_, touchY_);
}

void DesktopApp::touchUp()
{
    if (!touchDown_)
        return;
    touchDown_ = false;
    sendTouch(kEnded, 0, touchX_, touchY_);
}

void DesktopApp::keyBack()
{
    engine::Director::getInstance()->getKeypadDispatcher()->dispatchBack();
}

void DesktopApp::keyMenu()
{
    engine::Director::getInstance()->getKeypadDispatcher()->dispatchMenu();
}

void DesktopApp::enterBackground()
{
    GameApplication* application = GameApplication::getInstance();
    if (background_ || !application)
        return;
    background_ = true;
    touchDown_ = mouseDown_ = false;
    fingers_.clear();
    engine::Director::getInstance()->getTouchDispatcher()->cancelAllTouches();
    application->applicationDidEnterBackground();
    engine::KeyValueStore::shared()->checkpoint();
}

void DesktopApp::enterForeground()
{
    GameApplication* application = GameApplication::getInstance();
    if (!background_ || !application)
        return;
    background_ = false;
    application->applicationWillEnterForeground();
}

void DesktopApp::resize(int width, int height)
{
    window_->resize(width, height);
    surfaceChanged();
}

bool DesktopApp::screenshot(const std::string& path)
{
    return frame(kFixedStepSeconds, path);
}

bool DesktopApp::dump(const std::string& path)
{
    std::ofstream file(path, std::ios::trunc);
    file << SceneDump::toJson();
    if (!file) {
        std::fprintf(stderr, "tumblewick: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

std::string DesktopApp::runningSceneName() const
{
    return SceneDump::className(engine::Director::getInstance()->getRunningScene());
}

std::string DesktopApp::topSceneName() const
{
    const auto& stack = engine::Director::getInstance()->getSceneStack();
    return stack.empty() ? std::string() : SceneDump::className(stack.back().get());
}

bool DesktopApp::hasEnded() const
{
    return engine::Director::getInstance()->hasEnded() || stopSignal != 0;
}
