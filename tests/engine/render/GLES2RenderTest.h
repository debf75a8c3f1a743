#pragma once

#include "support/GLTestContext.h"
#include "RenderFixture.h"

#include "engine/render/GLES2Renderer.h"

#include <memory>

// A render test on the real GLES2 backend: the shared offscreen context, a
// renderer of its own, a square design of kSize points on as many pixels,
// and a red 16 × 16 "red.png" in the asset root. Skipped without GLES 2.
class GLES2RenderTest : public RenderTest {
protected:
    static constexpr int kSize = kGLTestWindowSize;

    void SetUp() override
    {
        RenderTest::SetUp();
        engine::Renderer::setCurrent(nullptr);
        if (!glTestContext())
            GTEST_SKIP() << "no GLES 2 context: " << SDL_GetError();
        gl_ = engine::GLES2Renderer::create();
        ASSERT_NE(gl_, nullptr);
        engine::Renderer::setCurrent(gl_.get());
        engine::Director* director = engine::Director::getInstance();
        director->setDesignResolutionSize(kSize, kSize);
        director->setFrameSize(kSize, kSize);
        writeAsset("red.png", makePng(root_, 16, 16, {255, 0, 0, 255}));
    }

    void TearDown() override
    {
        // GL objects go while the context still exists.
        clearCaches();
        engine::AutoreleasePool::instance().drain();
        gl_.reset();
        RenderTest::TearDown();
    }

    std::unique_ptr<engine::GLES2Renderer> gl_;
};
