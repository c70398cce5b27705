// The SDL backend on the software renderer: pictures drawn with a colour look the same whether
// SDL tints them or a tinted copy is drawn, copies are made only for colours that hold, and
// the triangles of one call keep their colours and their order.
#include "engine/sdl/SdlRenderer.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <functional>

#include "engine/headless/OffscreenCanvas.h"

namespace {

using Engine::Rgba;
using Engine::Vertex;

constexpr int SIDE = 64;

class SoftwareRenderer : public testing::Test {
protected:
    SoftwareRenderer() : canvas(SIDE, SIDE) {}

    void SetUp() override {
        ASSERT_TRUE(canvas.Ready()) << canvas.Error();
        renderer = canvas.Renderer();
        Engine::Image picture(8, 8);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                picture.Set(x, y,
                            {static_cast<std::uint8_t>(30 * x), static_cast<std::uint8_t>(200),
                             static_cast<std::uint8_t>(30 * y),
                             static_cast<std::uint8_t>(x < 4 ? 255 : 40 + 20 * y)});
            }
        }
        texture = renderer->CreateTexture(picture);
    }

    // A square of `side` pixels at (x, y) in one colour, the whole picture on it.
    static std::array<Vertex, 4> Square(float x, float y, float side, Rgba color) {
        return {Vertex{{x, y}, color, {0, 0}}, Vertex{{x + side, y}, color, {1, 0}},
                Vertex{{x + side, y + side}, color, {1, 1}}, Vertex{{x, y + side}, color, {0, 1}}};
    }

    // One frame: a grey ground, then every quad in one call.
    Engine::Image Frame(const std::vector<std::array<Vertex, 4>>& quads) {
        renderer->Clear({90, 90, 90, 255});
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        for (const auto& quad : quads) {
            const int base = static_cast<int>(vertices.size());
            vertices.insert(vertices.end(), quad.begin(), quad.end());
            for (const int corner : {0, 1, 2, 0, 2, 3}) {
                indices.push_back(base + corner);
            }
        }
        renderer->DrawTriangles(texture, vertices.data(), static_cast<int>(vertices.size()),
                                indices.data(), static_cast<int>(indices.size()));
        return renderer->ReadPixels();
    }

    static int Difference(const Engine::Image& a, const Engine::Image& b) {
        int most = 0;
        for (std::size_t i = 0; i < a.Pixels().size(); ++i) {
            most = std::max(most, std::abs(a.Pixels()[i] - b.Pixels()[i]));
        }
        return most;
    }

    Engine::OffscreenCanvas canvas;
    Engine::SdlRenderer* renderer = nullptr;
    Engine::TextureHandle texture;
};

TEST_F(SoftwareRenderer, TintedCopiesLookAsSdlTintsAndAreMadeOnlyForColoursThatHold) {
    struct Case {
        const char* what;
        Rgba color;
        float scale;  // of the picture's 8 texels
    };
    const Case cases[] = {
        {"see-through", {255, 255, 255, 128}, 4.0f},
        {"coloured", {200, 120, 60, 255}, 4.0f},
        {"coloured and see-through", {40, 220, 160, 90}, 4.0f},
        {"shrunk", {200, 120, 60, 200}, 0.75f},
        {"enlarged", {200, 120, 60, 200}, 7.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Beside the tinted square a plain one, so that the call has two runs.
        const std::vector<std::array<Vertex, 4>> quads = {
            Square(0, 0, 8 * c.scale, {255, 255, 255, 255}), Square(3, 5, 8 * c.scale, c.color)};
        const Engine::Image tintedBySdl = Frame(quads);
        EXPECT_EQ(renderer->TintedCopies(), 0) << "a colour seen once";
        const Engine::Image fromCopy = Frame(quads);
        EXPECT_EQ(renderer->TintedCopies(), 1);
        EXPECT_LE(Difference(tintedBySdl, fromCopy), 2);
        renderer->DestroyTexture(texture);
        EXPECT_EQ(renderer->TintedCopies(), 0) << "the copies go with their picture";
        SetUp();
    }
}

TEST_F(SoftwareRenderer, AFadeGetsNoCopyAndOneCallKeepsItsColoursAndOrder) {
    texture = renderer->CreateTexture(Engine::Image(4, 4, {255, 255, 255, 255}));
    for (int frame = 0; frame < 10; ++frame) {
        const auto alpha = static_cast<std::uint8_t>(250 - 20 * frame);
        Frame({Square(0, 0, 32, {255, 255, 255, alpha})});
    }
    EXPECT_EQ(renderer->TintedCopies(), 0);

    // Red over green over a vertex-coloured square, overlapping, in one call, twice (the
    // second time from copies): the later square covers the earlier one both times.
    std::array<Vertex, 4> shaded = Square(0, 0, 40, {255, 255, 255, 255});
    shaded[2].color = {0, 0, 255, 255};
    const std::vector<std::array<Vertex, 4>> quads = {shaded, Square(8, 8, 40, {0, 255, 0, 255}),
                                                      Square(16, 16, 40, {255, 0, 0, 255})};
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        const Engine::Image frame = Frame(quads);
        const Rgba red = frame.At(2, 2);      // in the shaded square only
        const Rgba green = frame.At(10, 10);  // the green one over it
        const Rgba top = frame.At(30, 30);    // all three: red on top
        EXPECT_GT(red.r, 200);
        EXPECT_LT(green.r, 10);
        EXPECT_LT(green.b, 10);
        EXPECT_LT(top.g, 10);
        EXPECT_LT(top.b, 10);
    }
    EXPECT_EQ(renderer->TintedCopies(), 2);
}

}  // namespace

namespace {

// A picture stretched over the whole frame is kept as drawn: whatever changes it, the next
// frame shows the change.
TEST_F(SoftwareRenderer, AKeptBackdropIsRedrawnWhenItsPictureOrPlaceChanges) {
    const Rgba red{255, 0, 0, 255};
    const Rgba blue{0, 0, 255, 255};
    Engine::Image halves(2, 1, red);
    halves.Set(1, 0, blue);
    const Engine::TextureHandle backdrop = renderer->CreateTexture(halves);
    const Engine::TextureHandle green =
        renderer->CreateTexture(Engine::Image(2, 2, {0, 255, 0, 255}));
    Engine::TextureHandle drawn = backdrop;
    // Past the frame on every side, as the world's backdrop is once cut to the frame.
    std::array<Vertex, 4> cover = Square(-10, -10, SIDE + 20, {255, 255, 255, 255});
    const auto frame = [&] {
        renderer->Clear({0, 0, 0, 255});
        const int quad[] = {0, 1, 2, 0, 2, 3};
        renderer->DrawTriangles(drawn, cover.data(), 4, quad, 6);
        return renderer->ReadPixels();
    };
    struct Step {
        const char* what;
        std::function<void()> change;
        Rgba left;  // at the frame's left edge
    };
    const Step steps[] = {
        {"drawn first", [] {}, red},
        {"drawn again", [] {}, red},
        {"its picture changed",
         [&] {
             Engine::Image swapped(2, 1, blue);
             swapped.Set(1, 0, red);
             renderer->UpdateTexture(backdrop, swapped);
         },
         blue},
        {"turned round",
         [&] { std::swap(cover[0].uv, cover[1].uv), std::swap(cover[2].uv, cover[3].uv); }, red},
        {"another picture", [&] { drawn = green; }, {0, 255, 0, 255}},
        {"the first one again", [&] { drawn = backdrop; }, red},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        const Engine::Image image = frame();
        EXPECT_EQ(image.At(1, SIDE / 2), step.left);
    }

    // A frame of another size, clipped: the kept picture fits the new frame, within the clip.
    ASSERT_TRUE(renderer->SetFrameSize(SIDE / 2, SIDE));
    cover = Square(-1, -1, SIDE + 2, {255, 255, 255, 255});
    const Engine::RectInt clip{0, 0, SIDE / 2, SIDE / 2};
    renderer->Clear({0, 0, 0, 255});
    renderer->SetClipRect(&clip);
    const int quad[] = {0, 1, 2, 0, 2, 3};
    renderer->DrawTriangles(backdrop, cover.data(), 4, quad, 6);
    const Engine::Image small = renderer->ReadPixels();
    ASSERT_EQ(small.Width(), SIDE / 2);
    EXPECT_EQ(small.At(1, 1), blue) << "the changed picture";
    EXPECT_EQ(small.At(1, SIDE - 2), (Rgba{0, 0, 0, 255})) << "outside the clip";
}

}  // namespace

namespace {

// Pictures on the atlas: each draws its own texels even enlarged and filtered (its neighbours
// on the page never bleed in), a picture painted late onto a second page draws as well, and
// consecutive draws of different pictures go out as one call while a picture with a texture
// of its own between them still lies in draw order.
TEST_F(SoftwareRenderer, AtlasPicturesDrawTheirOwnTexelsInOrderInFewCalls) {
    const Rgba red{255, 0, 0, 255};
    const Rgba green{0, 255, 0, 255};
    const Rgba blue{0, 0, 255, 255};
    const Engine::TextureHandle reds = renderer->CreateTexture(Engine::Image(3, 3, red));
    const Engine::TextureHandle greens = renderer->CreateTexture(Engine::Image(3, 3, green));
    const Engine::TextureHandle blues = renderer->CreateTexture(Engine::Image(3, 3, blue));
    const Engine::TextureHandle wide = renderer->CreateTexture(Engine::Image(600, 2, blue));
    ASSERT_EQ(renderer->AtlasPages(), 1);
    const int quad[] = {0, 1, 2, 0, 2, 3};
    const auto draw = [&](Engine::TextureHandle picture, float x, float y, float side) {
        const std::array<Vertex, 4> corners = Square(x, y, side, {255, 255, 255, 255});
        renderer->DrawTriangles(picture, corners.data(), 4, quad, 6);
    };

    renderer->Clear({0, 0, 0, 255});
    const int before = renderer->GeometryCalls();
    draw(greens, 4, 4, 40);  // three texels on forty pixels, its neighbours on either side
    draw(reds, 50, 0, 10);
    draw(blues, 50, 20, 10);
    Engine::Image frame = renderer->ReadPixels();
    EXPECT_EQ(renderer->GeometryCalls() - before, 1) << "one page, one blend: one call";
    for (int i = 4; i < 44; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(frame.At(i, 4), green) << "top edge";
        EXPECT_EQ(frame.At(4, i), green) << "left edge";
        EXPECT_EQ(frame.At(43, i), green) << "right edge";
        EXPECT_EQ(frame.At(i, 43), green) << "bottom edge";
    }
    EXPECT_EQ(frame.At(55, 5), red);
    EXPECT_EQ(frame.At(55, 25), blue);

    // Red, then the wide picture of its own over it, then green over both.
    renderer->Clear({0, 0, 0, 255});
    const int split = renderer->GeometryCalls();
    draw(reds, 0, 0, 30);
    draw(wide, 10, 10, 30);
    draw(greens, 20, 20, 30);
    frame = renderer->ReadPixels();
    EXPECT_EQ(renderer->GeometryCalls() - split, 3);
    EXPECT_EQ(frame.At(5, 5), red);
    EXPECT_EQ(frame.At(15, 15), blue);
    EXPECT_EQ(frame.At(25, 25), green);

    // A late picture once the first page is full lies on a second page and draws its own.
    std::vector<Engine::TextureHandle> filler;
    while (renderer->AtlasPages() == 1) {
        filler.push_back(renderer->CreateTexture(Engine::Image(500, 500, red)));
    }
    const Engine::TextureHandle late = renderer->CreateTexture(Engine::Image(5, 5, green));
    renderer->Clear({0, 0, 0, 255});
    draw(filler.front(), 0, 0, 20);
    draw(late, 20, 0, 20);
    frame = renderer->ReadPixels();
    EXPECT_EQ(frame.At(10, 10), red);
    EXPECT_EQ(frame.At(30, 10), green);
    EXPECT_EQ(frame.At(39, 19), green);
}

}  // namespace

namespace {

// A bar drawn in nine slices from a picture shaped as a pill's: two texels of middle across,
// none down, where its round ends meet. The middle row spans no texels and is no pixels high,
// one pixel, or one pixel turned over where half the bar's height rounds up; a short fill
// squeezes the middle column likewise. Every pixel of the bar is the picture's colour tinted,
// on the first draw (SDL's tint) and on the next (the tinted copy), and nothing lies outside.
TEST_F(SoftwareRenderer, ASlicedBarWithNoMiddleRowDrawsItsPictureTintedEverywhere) {
    const Rgba paint{180, 200, 90, 255};
    const Rgba tint{120, 200, 255, 255};
    const Rgba ground{90, 90, 90, 255};
    const Rgba tinted{static_cast<std::uint8_t>(paint.r * tint.r / 255),
                      static_cast<std::uint8_t>(paint.g * tint.g / 255),
                      static_cast<std::uint8_t>(paint.b * tint.b / 255), 255};
    struct Case {
        const char* what;
        float middleWidth;   // pixels between the left and right corners
        float middleHeight;  // between the top and bottom ones
    };
    const Case cases[] = {
        {"no middle row", 30, 0},
        {"a middle row of one pixel", 30, 1},
        {"a middle row turned over", 30, -1},
        {"neither middle", 0, 0},
        {"a middle column of one pixel", 1, 1},
        {"a middle column turned over", -1, 0},
    };
    constexpr float left = 4;
    constexpr float top = 6;
    constexpr float corner = 9;  // pixels a side of each corner
    const std::array<float, 4> us = {0, 1 / 3.0f, 2 / 3.0f, 1};
    const std::array<float, 4> vs = {0, 0.5f, 0.5f, 1};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Engine::TextureHandle bar = renderer->CreateTexture(Engine::Image(6, 4, paint));
        const float xs[] = {left, left + corner, left + corner + c.middleWidth,
                            left + 2 * corner + c.middleWidth};
        const float ys[] = {top, top + corner, top + corner + c.middleHeight,
                            top + 2 * corner + c.middleHeight};
        std::vector<Vertex> grid;
        for (int row = 0; row < 4; ++row) {
            for (int col = 0; col < 4; ++col) {
                grid.push_back({{xs[col], ys[row]}, tint, {us[col], vs[row]}});
            }
        }
        std::vector<int> indices;
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 3; ++col) {
                const int tl = row * 4 + col;
                indices.insert(indices.end(), {tl, tl + 1, tl + 5, tl, tl + 5, tl + 4});
            }
        }
        for (const char* pass : {"tinted by SDL", "from the copy"}) {
            SCOPED_TRACE(pass);
            renderer->Clear(ground);
            renderer->DrawTriangles(bar, grid.data(), static_cast<int>(grid.size()), indices.data(),
                                    static_cast<int>(indices.size()));
            const Engine::Image frame = renderer->ReadPixels();
            for (int y = 0; y < SIDE; ++y) {
                for (int x = 0; x < SIDE; ++x) {
                    const bool inside = x >= left && x < xs[3] && y >= top && y < ys[3];
                    const Rgba want = inside ? tinted : ground;
                    const Rgba got = frame.At(x, y);
                    ASSERT_LE(std::max({std::abs(got.r - want.r), std::abs(got.g - want.g),
                                        std::abs(got.b - want.b)}),
                              2)
                        << "at " << x << ", " << y << ": " << int{got.r} << " " << int{got.g} << " "
                        << int{got.b};
                }
            }
        }
        EXPECT_EQ(renderer->TintedCopies(), 1);
        renderer->DestroyTexture(bar);
    }
}

}  // namespace
