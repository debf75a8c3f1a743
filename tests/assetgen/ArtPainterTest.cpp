// What the painter draws from a layer's clip box, and the gallery's shop
// front that the game's grid of targets and its grey labels sit on.

#include "ArtPainter.h"
#include "ArtRecipe.h"
#include "GlyphCache.h"

#include <rapidjson/document.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

ArtRecipe artFrom(const char* json)
{
    rapidjson::Document document;
    document.Parse(json);
    ArtRecipe art;
    std::string error;
    EXPECT_TRUE(ArtRecipe::parse(document, art, error)) << error;
    return art;
}

struct Pixel {
    float r, g, b, a;
};

// The canvas's pixel at (x, y), channels 0..1 (opaque pixels, so the
// premultiplied bytes are the colour).
Pixel pixelAt(const Canvas::Bitmap& bitmap, int x, int y)
{
    const std::uint8_t* p = &bitmap.rgba[(std::size_t(y) * bitmap.width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

float luminance(const Pixel& p)
{
    auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(p.r) + 0.7152f * linear(p.g) + 0.0722f * linear(p.b);
}

float medianLuminance(const Canvas::Bitmap& bitmap, float x, float y, float w, float h)
{
    std::vector<float> values;
    for (int py = int(y); py < int(y + h); ++py)
        for (int px = int(x); px < int(x + w); ++px)
            values.push_back(luminance(pixelAt(bitmap, px, py)));
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

float contrast(float a, float b)
{
    return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
}

// No fonts: the drawn shapes under test need none.
GlyphCache gNoGlyphs("/nonexistent/emoji.ttf", "/nonexistent/icons.ttf");

TEST(ArtPainter, AClippedLayerDrawsOnlyInsideItsClipBoxWhereverItsMotionTakesIt)
{
    const ArtRecipe art = artFrom(R"({"layers": [{"draw": "rect", "colour": "#ff0000", "clip": [0, 0, 1, 0.5],
                                                   "motion": "rise"}]})");
    for (const float t : {0.0f, 0.3f, 0.9f}) {
        Canvas canvas(40, 40);
        ArtPainter(gNoGlyphs).paint(canvas, art, t);
        const Canvas::Bitmap pixels = canvas.thumbnail(40);
        for (int y = 20; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                ASSERT_EQ(pixelAt(pixels, x, y).a, 0) << "t " << t << " at " << x << ", " << y;
        // Once risen, the rectangle fills the clip box.
        if (t == 0.9f) {
            EXPECT_GT(pixelAt(pixels, 20, 10).r, 0.99f);
        }
    }
}

TEST(ArtPainter, AClipThatIsNotFourNumbersIsRefused)
{
    rapidjson::Document document;
    document.Parse(R"({"layers": [{"draw": "rect", "clip": [0, 0, 1]}]})");
    ArtRecipe art;
    std::string error;
    EXPECT_FALSE(ArtRecipe::parse(document, art, error));
    EXPECT_EQ(error, "\"clip\" is not four numbers");
}

// The grey of the labels that pop up over the gallery's windows (129, 129,
// 129) needs 3:1 against both the window interiors and the wall between them.
TEST(ArtPainter, TheShopFrontsWindowsSitInTheGridCellsDarkOnAPaleWall)
{
    const ArtRecipe art = artFrom(R"({"layers": [{"draw": "facade", "colour": "#f3e6cc", "colour2": "#7a4a2a",
                                                   "box": [0.16667, 0.31044, 0.66667, 0.68956]}]})");
    Canvas canvas(512, 495);
    ArtPainter(gNoGlyphs).paint(canvas, art, 0);
    const Canvas::Bitmap pixels = canvas.thumbnail(512);
    const float grey = luminance({129 / 255.0f, 129 / 255.0f, 129 / 255.0f, 1});
    const float gridX = 512 * 0.16667f, gridY = 495 * 0.31044f, cell = 512 * 0.66667f / 4;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            // The opening's middle, and the wall just left of its frame,
            // each as the median of a patch as a label's text would cover.
            const float x = gridX + cell * float(column), y = gridY + cell * float(row);
            const float inside = medianLuminance(pixels, x + cell * 0.35f, y + cell * 0.3f, cell * 0.3f, cell * 0.4f);
            const float wall = medianLuminance(pixels, x + cell * 0.01f, y + cell * 0.2f, cell * 0.08f, cell * 0.6f);
            EXPECT_GE(contrast(inside, grey), 3.0f) << "window " << row << ", " << column;
            EXPECT_GE(contrast(wall, grey), 3.0f) << "wall beside window " << row << ", " << column;
        }
}

} // namespace
