// StarArt: a white-hot core in a coloured glow, the larger ones with diffraction spikes.
#include "art/StarArt.h"

#include <string>

#include "art/ArtMath.h"
#include "art/Canvas.h"
#include "art/Noise.h"
#include "art/SpriteNames.h"

namespace Art {

namespace {

// Turns a table of star looks and two nebula colour pairs into recipes that paint later, when
// their draw is called. Both painters work in a square 100 units wide centred on 50, 50, whatever
// the pixel size, so the same coordinates serve a 16 pixel star and a 256 pixel cloud. Recipes
// names each star by its row in the table, so reordering rows changes which name gets which look.
struct StarKind {
    int size;  // pixels
    std::uint32_t colour;
    bool spikes;
};

// The length comes from KINDS, so raising it without adding a row leaves a zero-filled entry of
// size 0.
constexpr StarKind KIND_TABLE[StarArt::KINDS] = {
    {16, 0xffffff, false}, {24, 0x9ac8ff, false}, {24, 0xffe08a, false},
    {48, 0xffffff, true},  {48, 0x80b0ff, true},  {32, 0xff8a6a, false},
};

void Star(Canvas& c, const StarKind& kind) {
    const Colour tint = Colour::Hex(kind.colour);
    c.Fill(Shape::Circle(50, 50, 48),
           Paint::Radial(50, 50, 48,
                         Paint::Stops{{0.0f, tint.WithAlpha(0.85f)},
                                      {0.25f, tint.WithAlpha(0.35f)},
                                      {1.0f, tint.WithAlpha(0.0f)}}),
           Blend::Add);
    if (kind.spikes) {
        c.FillSoft(Shape::Star(50, 50, 4, 48, 2.5f, 0.0f), 1.2f,
                   Paint::Radial(
                       50, 50, 48,
                       Paint::Stops{{0.0f, Colour::Hex(0xffffff)}, {1.0f, tint.WithAlpha(0.0f)}}),
                   Blend::Add);
        // Half as long and turned 45 degrees, so these spikes fall between the four long ones.
        c.FillSoft(Shape::Star(50, 50, 4, 24, 2.0f, ArtMath::Degrees(45)), 1.0f,
                   Paint(tint.WithAlpha(0.5f)), Blend::Add);
    }
    // A spiked star gets the smaller core, 8 against 14, which leaves more of its spikes in view.
    c.FillSoft(Shape::Circle(50, 50, kind.spikes ? 8.0f : 14.0f), 4.0f,
               Paint(Colour::Hex(0xffffff)), Blend::Add);
}

// A soft cloud of coloured gas fading out toward the edges; meant to be drawn large (it is
// smooth, so scaling it up four times costs nothing in looks) behind the stars.
void Nebula(Canvas& c, std::uint32_t seed, const Colour& a, const Colour& b) {
    const Noise noise(seed);
    c.Fill(Shape::Circle(50, 50, 50), Paint([=](float x, float y) {
               const float dx = (x - 50.0f) / 50.0f;
               const float dy = (y - 50.0f) / 50.0f;
               // Falls from 1 at the centre to 0 at the circle's rim, so the cloud has no hard
               // edge. At x 75, y 50 it is 0.75, and squared below it scales the density by about
               // 0.56.
               const float fall = ArtMath::Saturate(1.0f - (dx * dx + dy * dy));
               // One low-frequency sample does two jobs: it bends the coordinates of the finer
               // noise and picks the mix of the two colours.
               const float warp = noise.Fbm(x * 0.03f, y * 0.03f, 3);
               const float n = noise.Fbm(x * 0.045f + warp * 2.0f, y * 0.045f - warp, 5);
               const float density = ArtMath::SmoothStep(0.38f, 0.75f, n) * fall * fall;
               Colour col = Colour::Mix(a, b, ArtMath::SmoothStep(0.3f, 0.7f, warp));
               col.a = density * 0.55f;
               return col;
           }));
}

}  // namespace

std::vector<SpriteRecipe> StarArt::Recipes() {
    std::vector<SpriteRecipe> r;
    for (int i = 0; i < KINDS; ++i) {
        const StarKind kind = KIND_TABLE[i];
        r.push_back(SpriteRecipe::Painted(
            SpriteNames::Star(i), [kind](Canvas& c) { Star(c, kind); }, kind.size, kind.size,
            100.0f));
    }
    r.push_back(SpriteRecipe::Painted(
        SpriteNames::Nebula(0),
        [](Canvas& c) { Nebula(c, 31u, Colour::Hex(0x6a3ad8), Colour::Hex(0x2a70e0)); }, 256, 256,
        100.0f));
    r.push_back(SpriteRecipe::Painted(
        SpriteNames::Nebula(1),
        [](Canvas& c) { Nebula(c, 47u, Colour::Hex(0xd03a9a), Colour::Hex(0x20a0b0)); }, 256, 256,
        100.0f));
    return r;
}

}  // namespace Art
