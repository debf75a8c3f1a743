// Bunnymark: N bouncing, tinted, alpha-blended sprites of one sheet drawn
// each frame through the engine (scene graph, sprite batch node, GLES2
// backend), against a plain batched GLES2 loop that draws the same quads
// with the same shader, texture and blend. Both run in this process on one
// headless offscreen context, interleaved five times; the median frame time
// of each and their ratio are printed for N = 1,000, 5,000 and 10,000, with 26 × 37
// sprites and with 1 × 1 sprites (where the engine's own work shows).
//
// `SpriteBench --callgrind N` runs only the CPU side (no GL) of both paths
// for a few frames, for counting instructions per sprite with (one line)
//   valgrind --tool=callgrind --collect-atstart=no
//     --toggle-collect='*BunnyField::update*' --toggle-collect='engine::SpriteBatchNode::visit*'
//     --toggle-collect='*fillPlainQuads*' bench/SpriteBench --callgrind 5000
// and reading the inclusive cost of each function.

#include "engine/base/AutoreleasePool.h"
#include "engine/io/FileUtils.h"
#include "engine/render/GLES2Renderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatchNode.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

using namespace engine;

namespace {

// The frame and the design resolution are both set to this size, so one world unit is one pixel in
// both paths.
constexpr int kWidth = 800, kHeight = 600;
// Each side gets 5 × 60 = 300 timed frames per sprite count, and the medians are taken over those.
constexpr int kRounds = 5;
constexpr int kFramesPerRound = 60;
// Run untimed at the start of each turn, so the switch from the other path's GL state and caches
// is not measured.
constexpr int kWarmupFrames = 5;
constexpr float kGravity = 0.5f;

// Velocities are in pixels per frame, not per second, since stepBunny takes no time step.
struct Bunny {
    float x, y, vx, vy;
    Color3B tint;
};

// The same seeded herd for both paths.
std::vector<Bunny> spawnBunnies(int count)
{
    // A fixed seed gives equal herds for equal counts, so the two paths move the same bunnies to
    // the same places.
    std::mt19937 random(1234);
    std::uniform_real_distribution<float> unit(0, 1);
    std::vector<Bunny> bunnies(static_cast<std::size_t>(count));
    for (Bunny& b : bunnies) {
        // Braced initializers are evaluated left to right, so the seven draws for a bunny happen
        // in a fixed order. Velocities lie between -5 and 5, and the tint channels stay in the
        // upper half of the byte range.
        b = {unit(random) * kWidth, unit(random) * kHeight, unit(random) * 10 - 5, unit(random) * 10 - 5,
             Color3B{static_cast<std::uint8_t>(128 + unit(random) * 127),
                     static_cast<std::uint8_t>(128 + unit(random) * 127),
                     static_cast<std::uint8_t>(128 + unit(random) * 127)}};
    }
    return bunnies;
}

// Moves one bunny by one frame, with y pointing up and the floor at 0. The position changes before
// gravity is applied: from y = 2 and vy = -5, y becomes -3 and vy -5.5, then the floor test sets y
// to 0 and vy to 4.675.
inline void stepBunny(Bunny& b)
{
    b.x += b.vx;
    b.y += b.vy;
    b.vy -= kGravity;
    // The clamp puts the bunny back on the border. Left outside, it could meet this test again on
    // the next frame and have its velocity flipped back outwards.
    if (b.x < 0 || b.x > kWidth) {
        b.vx = -b.vx;
        b.x = std::clamp(b.x, 0.0f, static_cast<float>(kWidth));
    }
    if (b.y < 0) {
        b.vy = -b.vy * 0.85f;
        b.y = 0;
    } else if (b.y > kHeight) {
        // The top does not bounce: the upward speed is dropped and gravity pulls the bunny down
        // from the next frame on.
        b.vy = 0;
        b.y = kHeight;
    }
}

// The engine side: a node that moves its sprites each frame.
class BunnyField : public Node {
public:
    // Builds the node, its herd and one sprite per bunny, all under a single batch node. Sprites
    // are appended in herd order, which is what lets update pair them by index.
    static BunnyField* create(SpriteFrame* frame, int count)
    {
        auto* field = new BunnyField();
        field->init();
        field->autorelease();
        field->bunnies_ = spawnBunnies(count);
        field->batch_ = SpriteBatchNode::createWithTexture(frame->getTexture(), static_cast<std::size_t>(count));
        field->addChild(field->batch_);
        for (const Bunny& b : field->bunnies_) {
            Sprite* sprite = Sprite::createWithSpriteFrame(frame);
            sprite->setColor(b.tint);
            sprite->setPosition({b.x, b.y});
            field->batch_->addChild(sprite);
            field->sprites_.push_back(sprite);
        }
        // Registers the node for a per-frame update, so the bunnies move as part of
        // Director::mainLoop and their cost falls inside the timed frame.
        field->scheduleUpdate();
        return field;
    }

    // The time step is ignored on purpose of equal work: one call is one stepBunny per bunny,
    // exactly as in fillPlainQuads.
    void update(float) override
    {
        for (std::size_t i = 0; i < bunnies_.size(); ++i) {
            stepBunny(bunnies_[i]);
            sprites_[i]->setPosition({bunnies_[i].x, bunnies_[i].y});
        }
    }

private:
    // bunnies_[i] drives sprites_[i], so the two vectors must keep the same length and order.
    std::vector<Bunny> bunnies_;
    // This pointer and those in sprites_ own nothing; they rely on the batch staying a child of
    // this node and the sprites staying children of the batch.
    SpriteBatchNode* batch_ = nullptr;
    std::vector<Sprite*> sprites_;
};

// The plain side: the quads written straight into a vertex array.
struct PlainQuads {
    std::vector<Bunny> bunnies;
    // Four vertices per bunny, sized once in makePlainQuads and overwritten in place each frame.
    std::vector<Vertex> vertices;
    float width, height;
    float u0, v0, u1, v1;
};

// Not inlined, so callgrind can attribute its cost.
__attribute__((noinline)) void fillPlainQuads(PlainQuads& q)
{
    // Nothing checks bounds here, so vertices must hold four entries for each bunny. The corners
    // go bottom left, bottom right, top left, top right, the order the index buffer in PlainLoop
    // expects. The bottom corners take v1 because image rows run downwards while world y runs
    // upwards.
    Vertex* out = q.vertices.data();
    const float hw = q.width / 2, hh = q.height / 2;
    for (Bunny& b : q.bunnies) {
        stepBunny(b);
        Color4B c{b.tint.r, b.tint.g, b.tint.b, 255};
        out[0] = {{b.x - hw, b.y - hh}, c, q.u0, q.v1};
        out[1] = {{b.x + hw, b.y - hh}, c, q.u1, q.v1};
        out[2] = {{b.x - hw, b.y + hh}, c, q.u0, q.v0};
        out[3] = {{b.x + hw, b.y + hh}, c, q.u1, q.v0};
        out += 4;
    }
}

// Allocates all vertices up front, so that filling them later costs no allocation. Texture
// coordinates come from the pixel rectangle and the quad size from the frame's own rectangle. A 26
// × 37 rectangle at the origin of a 64 × 64 sheet gives u1 = 26 / 64 = 0.40625 and v1 = 37 / 64 =
// 0.578125.
PlainQuads makePlainQuads(SpriteFrame* frame, int count)
{
    PlainQuads q{spawnBunnies(count), std::vector<Vertex>(static_cast<std::size_t>(count) * 4), 0, 0, 0, 0, 0, 0};
    const Rect& r = frame->getRectInPixels();
    float tw = static_cast<float>(frame->getTexture()->getPixelsWide());
    float th = static_cast<float>(frame->getTexture()->getPixelsHigh());
    q.width = frame->getRect().size.width;
    q.height = frame->getRect().size.height;
    q.u0 = r.minX() / tw, q.u1 = r.maxX() / tw, q.v0 = r.minY() / th, q.v1 = r.maxY() / th;
    return q;
}

// Owns the GL program and buffers of the plain path. The GL context must be current when it is
// constructed, used and destroyed.
class PlainLoop {
public:
    explicit PlainLoop(int maxQuads)
    {
        program_ = glCreateProgram();
        // The engine's own shader, so both sides do the same per-pixel work.
        for (auto [type, source] : {std::pair{GL_VERTEX_SHADER, GLES2Renderer::vertexShaderSource()},
                                    {GL_FRAGMENT_SHADER, GLES2Renderer::fragmentShaderSource()}}) {
            GLuint shader = glCreateShader(type);
            glShaderSource(shader, 1, &source, nullptr);
            glCompileShader(shader);
            glAttachShader(program_, shader);
            // An attached shader is only marked for deletion here; GL frees it once the program is
            // deleted.
            glDeleteShader(shader);
        }
        // Attribute locations take effect at link time, so they must be bound before
        // glLinkProgram. The numbers 0 to 2 are the ones frame passes to glVertexAttribPointer.
        glBindAttribLocation(program_, 0, "a_position");
        glBindAttribLocation(program_, 1, "a_color");
        glBindAttribLocation(program_, 2, "a_texCoord");
        glLinkProgram(program_);
        matrix_ = glGetUniformLocation(program_, "u_worldToClip");
        glGenBuffers(1, &vbo_);
        glGenBuffers(1, &ibo_);
        std::vector<std::uint16_t> indices;
        for (int i = 0; i < maxQuads; ++i) {
            // Indices are 16 bits wide, so maxQuads may be at most 65536 / 4 = 16384; the largest
            // comparison uses 10,000. Quad 1 starts at vertex 4 and gets 4, 5, 6 and 6, 5, 7, two
            // triangles sharing the diagonal.
            auto b = static_cast<std::uint16_t>(i * 4);
            indices.insert(indices.end(), {b, static_cast<std::uint16_t>(b + 1), static_cast<std::uint16_t>(b + 2),
                                           static_cast<std::uint16_t>(b + 2), static_cast<std::uint16_t>(b + 1),
                                           static_cast<std::uint16_t>(b + 3)});
        }
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 2), indices.data(),
                     GL_STATIC_DRAW);
    }

    ~PlainLoop()
    {
        glDeleteBuffers(1, &vbo_);
        glDeleteBuffers(1, &ibo_);
        glDeleteProgram(program_);
    }

    // Steps the herd, uploads its vertices and draws them in one call. All the state it depends on
    // is set again each time, because the engine draws in the same context between rounds. The
    // herd must not exceed the maxQuads given to the constructor.
    void frame(PlainQuads& q, GLuint texture)
    {
        fillPlainQuads(q);
        glViewport(0, 0, kWidth, kHeight);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glUseProgram(program_);
        // Column by column, this maps world pixels to clip space: x = 0 goes to -1, x = 400 to 0
        // and x = 800 to 1, and likewise for y over the height.
        const GLfloat m[9] = {2.0f / kWidth, 0, 0, 0, 2.0f / kHeight, 0, -1, -1, 1};
        glUniformMatrix3fv(matrix_, 1, GL_FALSE, m);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
        // The last argument is an offset into the buffer bound to GL_ARRAY_BUFFER, so vbo_ has to
        // be bound before these calls.
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, position)));
        // GL_TRUE normalizes the color bytes, so 255 reaches the shader as 1.0.
        glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, color)));
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
        for (GLuint a = 0; a < 3; ++a)
            glEnableVertexAttribArray(a);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glBindTexture(GL_TEXTURE_2D, texture);
        // Replaces the whole buffer store each frame, which lets the driver hand out new memory
        // instead of waiting for a draw that still reads the old one.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(q.vertices.size() * sizeof(Vertex)), q.vertices.data(),
                     GL_STREAM_DRAW);
        // With ibo_ bound, the null pointer means offset 0 in the index buffer; each bunny uses
        // six indices.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(q.bunnies.size() * 6), GL_UNSIGNED_SHORT, nullptr);
    }

private:
    GLuint program_ = 0, vbo_ = 0, ibo_ = 0;
    GLint matrix_ = -1;
};

// A 64 × 64 sheet: the 26 × 37 bunny (soft alpha edge) and a 1 × 1 dot.
std::filesystem::path writeSheet()
{
    // The process id keeps runs going on at the same time from sharing, or deleting, each other's
    // directory.
    auto dir = std::filesystem::temp_directory_path() / ("tumblewick-spritebench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    Image image;
    image.width = image.height = 64;
    image.pixels.resize(64 * 64 * 4);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            std::uint8_t* p = &image.pixels[static_cast<std::size_t>(y * 64 + x) * 4];
            // The bunny covers x 0 to 25 and y 0 to 36; its outermost pixels get alpha 128, so
            // blending has partly transparent pixels to work on.
            bool edge = x == 0 || y == 0 || x == 25 || y == 36;
            p[0] = 255, p[1] = static_cast<std::uint8_t>(x * 4), p[2] = static_cast<std::uint8_t>(y * 4);
            // Outside the bunny only the pixel at (40, 40) is opaque. These positions must match
            // the frame rectangles in the property list below.
            p[3] = x < 26 && y < 37 ? (edge ? 128 : 255) : (x == 40 && y == 40 ? 255 : 0);
        }
    image.savePng((dir / "bunnies.png").string());
    std::ofstream(dir / "bunnies.plist") << R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>frames</key><dict>
<key>bunny</key><dict><key>frame</key><string>{{0,0},{26,37}}</string><key>offset</key><string>{0,0}</string>
<key>rotated</key><false/><key>sourceSize</key><string>{26,37}</string></dict>
<key>dot</key><dict><key>frame</key><string>{{40,40},{1,1}}</string><key>offset</key><string>{0,0}</string>
<key>rotated</key><false/><key>sourceSize</key><string>{1,1}</string></dict>
</dict><key>metadata</key><dict><key>format</key><integer>2</integer>
<key>textureFileName</key><string>bunnies.png</string></dict></dict></plist>)";
    return dir;
}

// Takes a copy, so sorting leaves the caller's samples in order. The input must not be empty; for
// 300 values it returns the one at index 150, the upper of the two middle ones.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Measures one frame and count on both paths and prints a line. Expects the renderer to be
// current, the sprite frames loaded and the director configured, and leaves the director
// configured for the next call.
void runComparison(Renderer& renderer, const char* frameName, int count)
{
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    Director* director = Director::getInstance();
    Scene* scene = Scene::create();
    scene->addChild(BunnyField::create(frame, count));
    director->runWithScene(scene);
    PlainQuads quads = makePlainQuads(frame, count);
    PlainLoop plain(count);
    GLuint texture = frame->getTexture()->handleFor(renderer);

    std::vector<double> engineTimes, plainTimes;
    // Alternating the paths spreads slow changes, such as in processor speed, over both instead of
    // charging them to one.
    for (int round = 0; round < kRounds; ++round) {
        for (int i = 0; i < kWarmupFrames + kFramesPerRound; ++i) {
            auto start = Clock::now();
            director->mainLoop(1.0f / 60);
            // GL only queues commands, so without this wait the time would leave out drawing that
            // is still pending.
            glFinish();
            if (i >= kWarmupFrames)
                engineTimes.push_back(millisecondsSince(start));
        }
        for (int i = 0; i < kWarmupFrames + kFramesPerRound; ++i) {
            auto start = Clock::now();
            plain.frame(quads, texture);
            glFinish();
            if (i >= kWarmupFrames)
                plainTimes.push_back(millisecondsSince(start));
        }
    }
    // A ratio above 1 means the engine took longer than the plain loop.
    double engineMs = median(engineTimes), plainMs = median(plainTimes);
    std::printf("%-6s N=%5d  engine %7.3f ms  plain %7.3f ms  ratio %.3f\n", frameName, count, engineMs, plainMs,
                engineMs / plainMs);
    // The reset ends this scene; the sizes and renderer are then set again so that every run
    // starts alike.
    director->reset();
    director->setDesignResolutionSize(kWidth, kHeight);
    director->setFrameSize(kWidth, kHeight);
    director->setRenderer(&renderer);
}

// CPU work only, for instruction counts: the engine through the null
// backend, the plain loop's vertex fill.
int runCallgrind(int count)
{
    NullRenderer renderer;
    Renderer::setCurrent(&renderer);
    Director* director = Director::getInstance();
    director->setDesignResolutionSize(kWidth, kHeight);
    director->setFrameSize(kWidth, kHeight);
    director->setRenderer(&renderer);
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName("bunny");
    Scene* scene = Scene::create();
    scene->addChild(BunnyField::create(frame, count));
    director->runWithScene(scene);
    PlainQuads quads = makePlainQuads(frame, count);
    constexpr int kFrames = 10;
    for (int i = 0; i < kFrames; ++i) {
        director->mainLoop(1.0f / 60);
        // Empties the null backend's record after each frame, so it does not build up over the
        // run.
        renderer.clearRecord();
        fillPlainQuads(quads);
    }
    std::printf("ran %d frames of %d sprites on each path\n", kFrames, count);
    director->reset();
    // The renderer is a local of this function, so the director must let go of it before
    // returning.
    director->setRenderer(nullptr);
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    TextureCache::getInstance()->removeAllTextures();
    AutoreleasePool::instance().drain();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    std::filesystem::path sheet = writeSheet();
    FileUtils::getInstance()->setAssetRoot(sheet.string());
    auto cleanup = [&] { std::filesystem::remove_all(sheet); };
    if (argc == 3 && std::strcmp(argv[1], "--callgrind") == 0) {
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile("bunnies.plist");
        int status = runCallgrind(std::atoi(argv[2]));
        cleanup();
        return status;
    }

    // SDL picks its video driver in SDL_Init, so the variable has to be set first.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SpriteBench: %s\n", SDL_GetError());
        return 1;
    }
    // Context attributes apply to windows and contexts created afterwards, so they precede both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("SpriteBench", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "SpriteBench: %s\n", SDL_GetError());
        return 1;
    }
    // Turns off waiting for the display refresh, which would otherwise hide the real frame time.
    SDL_GL_SetSwapInterval(0);
    auto renderer = GLES2Renderer::create();
    if (!renderer)
        return 1;
    Renderer::setCurrent(renderer.get());
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("bunnies.plist");
    Director* director = Director::getInstance();
    director->setDesignResolutionSize(kWidth, kHeight);
    director->setFrameSize(kWidth, kHeight);
    director->setRenderer(renderer.get());
    std::printf("median frame time over %d interleaved rounds of %d frames, %dx%d offscreen\n", kRounds,
                kFramesPerRound, kWidth, kHeight);
    for (const char* frame : {"bunny", "dot"})
        for (int count : {1000, 5000, 10000})
            runComparison(*renderer, frame, count);

    // Teardown runs from users to owners: scene, frames, textures and pooled objects go while the
    // renderer and context still exist, then the renderer, the context and the window.
    director->reset();
    director->setRenderer(nullptr);
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    TextureCache::getInstance()->removeAllTextures();
    AutoreleasePool::instance().drain();
    renderer.reset();
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    cleanup();
    return 0;
}
