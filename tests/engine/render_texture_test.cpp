/*
 * Covers what eng::RenderTexture does apart from drawing: counting its operations and releasing
 * its backend handle.
 */
#include "engine/render_texture.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace {

using RenderTextureTest = EngineTest;

TEST_F(RenderTextureTest, WithoutARendererCanvasCallsOnlyKeepCount) {
    auto canvas = eng::RenderTexture::create(eng::stage(), 64, 32);
    EXPECT_EQ(canvas->contentSize(), (eng::Size{64, 32}));
    eng::Node* brush = addBox();
    canvas->clear(eng::kTransparent);
    canvas->draw(*brush);
    canvas->erase(*brush);
    // The draw and the erase count; the clear does not.
    EXPECT_EQ(canvas->drawCount(), 2u);
    EXPECT_TRUE(canvas->readPixels().empty());
}

TEST_F(RenderTextureTest, TheBackendHandleIsReleasedOnceWhenReplacedOrGone) {
    // Static so that the lambda can reach it without a capture. It outlives the test, hence the
    // reset on the next line.
    static int released = 0;
    released = 0;
    auto release = [](void*) { ++released; };
    int a = 0, b = 0;
    {
        auto canvas = eng::RenderTexture::create(eng::stage(), 8, 8);
        canvas->setBackendHandle(&a, release);
        canvas->setBackendHandle(&a, release);  // the same one again: kept
        EXPECT_EQ(released, 0);
        canvas->setBackendHandle(&b, release);
        EXPECT_EQ(released, 1);
    }
    EXPECT_EQ(released, 2);
}

}  // namespace
