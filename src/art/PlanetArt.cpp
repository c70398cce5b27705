// PlanetArt: per-pixel sphere shading over 3D noise, rings in a tilted plane drawn in two
// halves around the disc.
#include "art/PlanetArt.h"

#include <string>

#include "art/ArtMath.h"
#include "art/Canvas.h"
#include "art/Noise.h"
#include "art/Paint.h"
#include "art/SpriteNames.h"

namespace Art {

namespace {

// Paints a planet by turning its id into a Look and then shading the disc point by point as a
// sphere. SurfaceModel answers what the ground is like at a point of the unit sphere, and Draw
// adds light, gloss, glow and atmosphere to that answer. The layers go down back to front: halo,
// far half of the ring, sphere, near half of the ring. Randomness comes from the seed in the Look,
// so an id gives the same planet again. Recipes wraps the drawing in deferred calls and derives
// the closed look from the finished picture.
enum class Style {
    Lush,
    Copper,
    Basalt,
    Jungle,
    Ice,
    Lava,
    Toxic,
    Crystal,
    Gas,
    Relic,
    Storm,
    Core
};

// The settings that tell one planet from another. LookFor fills them by position, so a field added
// or moved here has to be added or moved in its table rows too.
struct Look {
    Style style;
    std::uint32_t seed;
    Paint::Stops ramp;  // the surface colours from low to high
    Colour atmosphere;  // rim light and outer glow
    float glow;         // outer glow strength
    bool ring;
    // An alpha of zero or less means no ring colour was chosen; Varied tests for that when it
    // gives a ring to a style designed without one.
    Colour ringColour;
    float tilt;  // degrees, the ring and the bands lean by this
};

struct Vec3 {
    float x, y, z;
};

float Dot(const Vec3& a, const Vec3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// A zero vector has no direction, so it becomes the one pointing at the viewer instead of dividing
// by zero.
Vec3 Normalised(const Vec3& v) {
    const float l = ArtMath::Sqrt(Dot(v, v));
    return l > 0.0f ? Vec3{v.x / l, v.y / l, v.z / l} : Vec3{0.0f, 0.0f, 1.0f};
}

// x raised to a power of two by squaring.
float PowerOfTwo(float x, int squarings) {
    // Five squarings give the 32nd power and one gives the square; zero squarings return x
    // unchanged.
    for (int i = 0; i < squarings; ++i) {
        x *= x;
    }
    return x;
}

Colour H(std::uint32_t rgb) {
    return Colour::Hex(rgb);
}

// clang-format off
Look LookFor(int id) {
    // The remainder of a negative number is negative in C++, so 12 is added and the remainder
    // taken again: -1 becomes 11 and 12 becomes 0.
    switch (((id % 12) + 12) % 12) {
        case 0:  // the first world: oceans, green continents, ice caps and clouds
            // The ramp turns from water to sand just past 0.5, the same height below which
            // SurfaceModel::At makes this style glossy. Move both together, or the shine will no
            // longer stop at the shore.
            return {Style::Lush, 11,
                    {{0.0f, H(0x1a4fb8)}, {0.46f, H(0x2f8ef0)}, {0.5f, H(0x6fd0e8)}, {0.52f, H(0xe8d890)},
                     {0.56f, H(0x5cc84a)}, {0.7f, H(0x2e8a34)}, {0.82f, H(0x7a6a48)}, {1.0f, H(0xf0f0f0)}},
                    H(0x7ac8ff), 0.55f, false, {}, 0.0f};
        case 1:  // rust deserts with a golden ring
            return {Style::Copper, 23,
                    {{0.0f, H(0x8a3418)}, {0.35f, H(0xd0602a)}, {0.6f, H(0xf0a050)}, {1.0f, H(0xf8d890)}},
                    H(0xffb070), 0.4f, true, H(0xf0b060), -22.0f};
        case 2:  // cratered basalt with blue mineral seams
            return {Style::Basalt, 37,
                    {{0.0f, H(0x26242e)}, {0.4f, H(0x45424e)}, {0.7f, H(0x6e6a74)}, {1.0f, H(0x9a94a0)}},
                    H(0x9ab8ff), 0.25f, false, {}, 0.0f};
        case 3:  // jungle and lagoons
            // The shore of this ramp lies at 0.42, matching the water level At uses for the jungle
            // style.
            return {Style::Jungle, 41,
                    {{0.0f, H(0x0a5a6a)}, {0.38f, H(0x16a0a0)}, {0.42f, H(0x60e0c0)}, {0.45f, H(0x2aa83a)},
                     {0.65f, H(0x1a7a2a)}, {0.85f, H(0x0e5a22)}, {1.0f, H(0x3a8a30)}},
                    H(0x8affd0), 0.5f, false, {}, 0.0f};
        case 4:  // cracked ice with a blue ring
            return {Style::Ice, 53,
                    {{0.0f, H(0x4a7ac8)}, {0.4f, H(0x8ac4f0)}, {0.7f, H(0xd8f0ff)}, {1.0f, H(0xffffff)}},
                    H(0xb8f0ff), 0.5f, true, H(0x5aa8ff), 18.0f};
        case 5:  // lava
            return {Style::Lava, 67,
                    {{0.0f, H(0x1a0e10)}, {0.5f, H(0x3a1a16)}, {0.8f, H(0x5a2a1e)}, {1.0f, H(0x7a3a24)}},
                    H(0xff6a30), 0.6f, false, {}, 0.0f};
        case 6:  // toxic swamp with glowing pools
            return {Style::Toxic, 71,
                    {{0.0f, H(0x2a3a10)}, {0.4f, H(0x4a6a16)}, {0.7f, H(0x7a9a24)}, {1.0f, H(0xa8c040)}},
                    H(0xb0ff40), 0.6f, false, {}, 0.0f};
        case 7:  // faceted crystal with a violet ring
            return {Style::Crystal, 83,
                    {{0.0f, H(0x5a1a8a)}, {0.4f, H(0xb040d0)}, {0.7f, H(0xff70c8)}, {1.0f, H(0xffc8f0)}},
                    H(0xff90e0), 0.55f, true, H(0xc060ff), -16.0f};
        case 8:  // banded giant with a red storm
            return {Style::Gas, 97,
                    {{0.0f, H(0x3a1a6a)}, {0.25f, H(0x8a3aa0)}, {0.5f, H(0xf08a50)}, {0.7f, H(0xffd0a0)},
                     {0.85f, H(0xb05aa0)}, {1.0f, H(0x5a2a8a)}},
                    H(0xffa0d0), 0.45f, false, {}, 12.0f};
        case 9:  // relic world: glowing ancient circuits
            return {Style::Relic, 101,
                    {{0.0f, H(0x14343a)}, {0.4f, H(0x28606a)}, {0.7f, H(0x4a8a8a)}, {1.0f, H(0x8ac0b0)}},
                    H(0x60ffe0), 0.5f, false, {}, 0.0f};
        case 10:  // yellow-green storm giant with a ring
            return {Style::Storm, 113,
                    {{0.0f, H(0x6a7a1a)}, {0.3f, H(0xc8c040)}, {0.55f, H(0xfff0a0)}, {0.75f, H(0x9ad040)},
                     {1.0f, H(0x4a7a2a)}},
                    H(0xe8ff80), 0.45f, true, H(0xa8d850), 24.0f};
        // Reached by remainder 11 alone, since 0 to 10 have their own cases.
        default:  // the core world: plated, lit by cities
            return {Style::Core, 127,
                    {{0.0f, H(0x1e2438)}, {0.4f, H(0x3a4460)}, {0.7f, H(0x6a7898)}, {1.0f, H(0xa8b4d0)}},
                    H(0x80b0ff), 0.5f, false, {}, 0.0f};
    }
}
// clang-format on

// Colours of a planet past the designed dozen: the same style, hues turned.
Look Varied(Look look, int id) {
    // Negative ids also leave here, so they show the designed planet they were folded onto.
    if (id < 12) {
        return look;
    }
    const int round = id / 12;
    // Moves the noise to another pattern, so continents and craters differ as well as colours; id
    // 12 gets seed 11 + 1009 = 1020.
    look.seed += static_cast<std::uint32_t>(round) * 1009u;
    auto rotate = [round](Colour c) {
        // One turn moves green into red, blue into green and red into blue, keeping alpha. Three
        // turns would restore the colour, so round 3 has the designed hues again and differs by
        // seed, ring and tilt.
        for (int i = 0; i < round % 3; ++i) {
            c = {c.g, c.b, c.r, c.a};
        }
        return c;
    };
    // The stop positions stay as they are, which keeps the ramp in the ascending order that Stops
    // asks for.
    for (auto& stop : look.ramp) {
        stop.second = rotate(stop.second);
    }
    look.atmosphere = rotate(look.atmosphere);
    look.ringColour = rotate(look.ringColour);
    // Odd rounds flip the ring: id 12 gains one that id 0 lacks, and id 13 loses the one id 1 has.
    look.ring = look.ring != (round % 2 == 1);
    // Runs after the atmosphere has been turned, so a borrowed ring colour matches the new hues.
    if (look.ring && look.ringColour.a <= 0.0f) {
        look.ringColour = look.atmosphere.Lighter(0.3f);
    }
    // Nine degrees more per round; id 25 is round 2 of the copper style and gets -22 + 18 = -4.
    look.tilt = look.tilt + 9.0f * static_cast<float>(round);
    return look;
}

// What SurfaceModel::At reports for one point, before any light. Shine starts at zero, so styles
// that set no gloss, such as the copper and lava ones, get no highlight.
struct Surface {
    Colour albedo;
    Colour emissive;     // light of its own (lava, glow, city lights); added after shading
    float shine = 0.0f;  // gloss strength (water, ice, crystal)
};

// Craters as directions on the sphere with an angular size.
struct Crater {
    Vec3 at;
    // Compared with the straight-line distance between two points of the unit sphere, not with an
    // angle in degrees.
    float size;
};

// Maps a point of the unit sphere to its colour, glow and gloss. The constructor does the random
// choices once; At is const and depends on nothing but the point and those choices, so pixels can
// be asked for in any order.
class SurfaceModel {
public:
    // Two noise fields with different seeds keep overlays such as clouds and cracks from following
    // the shape of the ground beneath them.
    SurfaceModel(const Look& look) : _look(look), _noise(look.seed), _detail(look.seed * 7u + 3u) {
        Noise pick(look.seed + 99u);
        // The second argument of Hash separates the four numbers drawn for one crater. The z part
        // is shifted by 0.6 instead of 1, which favours the side facing the viewer, the half that
        // gets drawn.
        for (int i = 0; i < 14; ++i) {
            const Vec3 v =
                Normalised({pick.Hash(i, 1, 0) * 2.0f - 1.0f, pick.Hash(i, 2, 0) * 2.0f - 1.0f,
                            pick.Hash(i, 3, 0) * 2.0f - 0.6f});
            _craters.push_back({v, 0.14f + 0.2f * pick.Hash(i, 4, 0)});
        }
    }

    // Expects a unit vector in the planet's own frame, with y growing downwards as on the canvas
    // and z towards the viewer. Each style sets the base colour first and then mixes its features
    // over it, so later mixes cover earlier ones.
    Surface At(const Vec3& p) const {
        const Look& l = _look;
        Surface s;
        switch (l.style) {
            case Style::Lush:
            case Style::Jungle: {
                const float h = _noise.Fbm(p.x * 1.8f, p.y * 1.8f, p.z * 1.8f, 5);
                // Stretches the middle of the noise over the whole ramp: 0.25 or less gives 0, 0.5
                // gives 0.475 and about 0.78 or more gives 1.
                const float height = ArtMath::Saturate((h - 0.25f) * 1.9f);
                s.albedo = Paint::Sample(l.ramp, height);
                const float water = l.style == Style::Lush ? 0.5f : 0.42f;
                s.shine = height < water ? 0.8f : 0.05f;
                if (l.style == Style::Lush) {
                    // Ice caps.
                    const float cap = ArtMath::Abs(p.y) +
                                      (_detail.Value(p.x * 4, p.y * 4, p.z * 4) - 0.5f) * 0.2f;
                    // The absolute y puts a cap on both poles, and the noise added to it makes the
                    // edge ragged. Ice is set before the clouds so that they drift over it.
                    if (cap > 0.86f) {
                        s.albedo = H(0xf4fbff);
                        s.shine = 0.2f;
                    }
                }
                // Clouds.
                const float cl = _detail.Fbm(p.x * 2.6f + 5.0f, p.y * 5.2f, p.z * 2.6f, 4);
                // The clouds are sampled twice as densely along y as along x, which stretches them
                // into bands running around the planet.
                const float cloud = ArtMath::SmoothStep(0.52f, 0.66f, cl);
                s.albedo = Colour::Mix(s.albedo, H(0xffffff), cloud * 0.9f);
                // Cloud hides the gloss of the sea below; full cloud leaves none.
                s.shine *= 1.0f - cloud;
                break;
            }
            case Style::Copper: {
                // Rust deserts swept into dunes, dark basins and a frosted pole.
                const float warp = _detail.Fbm(p.x * 3, p.y * 3, p.z * 3, 3);
                // Stripes along y, bent by the warp so they don't run as straight rings. The sine
                // is moved from -1..1 to 0..1, and the same warp roughens the edge of the pole
                // below.
                const float dunes = ArtMath::Sin((p.y * 14.0f + warp * 6.0f)) * 0.5f + 0.5f;
                const float h = _noise.Fbm(p.x * 2.2f, p.y * 2.2f, p.z * 2.2f, 5);
                // The ground supplies up to 0.75 and the dunes up to 0.08, so t stops at 0.83 and
                // the palest end of the ramp is not reached.
                const float t = ArtMath::Saturate((h - 0.3f) * 1.8f) * 0.75f + dunes * 0.08f;
                s.albedo = Paint::Sample(l.ramp, t);
                // With the edges given high to low the step falls instead of rising: 1 at 0.34 and
                // below, 0.5 at 0.38, 0 from 0.42 up. The same trick is used wherever the first
                // edge is the larger.
                const float basin = ArtMath::SmoothStep(0.42f, 0.34f, h);
                s.albedo = Colour::Mix(s.albedo, H(0x5a2418), basin * 0.7f);
                // The minus sign picks the upper pole, since y grows downwards; the lower one
                // stays bare.
                const float pole = ArtMath::SmoothStep(0.8f, 0.86f, -p.y + (warp - 0.5f) * 0.15f);
                s.albedo = Colour::Mix(s.albedo, H(0xfff0e0), pole);
                break;
            }
            case Style::Basalt:
            case Style::Core: {
                const float h = _noise.Fbm(p.x * 2.5f, p.y * 2.5f, p.z * 2.5f, 5);
                s.albedo = Paint::Sample(l.ramp, ArtMath::Saturate(h * 1.3f - 0.15f));
                if (l.style == Style::Basalt) {
                    // Craters darken and lighten the colour already in s, so the ramp must come
                    // first, and the mineral seams follow so that they stay bright inside a
                    // crater.
                    Craters(p, s);
                    // Mineral glints in the rock.
                    const float g = _detail.Value(p.x * 22, p.y * 22, p.z * 22);
                    // Mineral seams along the ridges.
                    const float seam = _detail.Ridged(p.x * 3.0f, p.y * 3.0f, p.z * 3.0f, 3);
                    // The product needs both a ridge and a high grain value, which breaks the
                    // seams into separate glints.
                    const float glint =
                        ArtMath::SmoothStep(0.8f, 0.95f, seam) * ArtMath::SmoothStep(0.5f, 0.8f, g);
                    s.albedo = Colour::Mix(s.albedo, H(0x7fd6ff), glint);
                    s.emissive = H(0x3fa0ff).Scaled(glint * 0.35f);
                    s.shine = 0.3f + glint * 0.5f;
                } else {
                    Panels(p, s);
                }
                break;
            }
            case Style::Ice: {
                const float h = _noise.Fbm(p.x * 2.0f, p.y * 2.0f, p.z * 2.0f, 5);
                s.albedo = Paint::Sample(l.ramp, ArtMath::Saturate(h * 1.4f - 0.1f));
                const float crack = _detail.Ridged(p.x * 2.5f, p.y * 2.5f, p.z * 2.5f, 4);
                s.albedo = Colour::Mix(s.albedo, H(0x3a6ac0),
                                       ArtMath::SmoothStep(0.75f, 0.95f, crack) * 0.6f);
                s.shine = 0.6f;
                break;
            }
            case Style::Lava: {
                const float h = _noise.Fbm(p.x * 2.4f, p.y * 2.4f, p.z * 2.4f, 5);
                s.albedo = Paint::Sample(l.ramp, ArtMath::Saturate(h * 1.3f - 0.1f));
                const float crack = _detail.Ridged(p.x * 2.0f, p.y * 2.0f, p.z * 2.0f, 5);
                const float hot = ArtMath::SmoothStep(0.6f, 0.95f, crack);
                const float pool = ArtMath::SmoothStep(0.3f, 0.22f, h);
                // Heat comes from cracks or from low ground, whichever is stronger. Squaring it
                // for the colour keeps weak heat red: 0.5 mixes in a quarter of the yellow.
                const float heat = ArtMath::Max(hot, pool);
                s.emissive = Colour::Mix(H(0xff3a00), H(0xffe060), heat * heat).Scaled(heat * 1.1f);
                break;
            }
            case Style::Toxic: {
                const float h = _noise.Fbm(p.x * 2.2f, p.y * 2.2f, p.z * 2.2f, 5);
                s.albedo = Paint::Sample(l.ramp, ArtMath::Saturate(h * 1.4f - 0.2f));
                // One value for the low ground drives the dark colour, the glow and the gloss, so
                // the three share the same edge.
                const float pool = ArtMath::SmoothStep(0.4f, 0.32f, h);
                s.albedo = Colour::Mix(s.albedo, H(0x2a6a10), pool);
                s.emissive = H(0x9aff30).Scaled(pool * 0.85f);
                const float mist = _detail.Fbm(p.x * 3.0f, p.y * 6.0f, p.z * 3.0f, 3);
                s.albedo = Colour::Mix(s.albedo, H(0xd8f070),
                                       ArtMath::SmoothStep(0.58f, 0.7f, mist) * 0.5f);
                s.shine = pool * 0.6f;
                break;
            }
            case Style::Crystal: {
                float value = 0.0f;
                float border = 0.0f;
                // Cells is two-dimensional, so depth is folded into both coordinates; without it
                // the facets would run straight back through the sphere.
                _noise.Cells(p.x * 5.0f + p.z * 2.5f + 4.0f, p.y * 5.0f + p.z * 2.0f + 4.0f, &value,
                             &border);
                // Each facet catches the light its own way.
                const float facet =
                    ArtMath::Saturate(0.15f + value * 0.8f + (p.x * -0.3f - p.y * 0.3f));
                // A facet value of 0.5 gives 0.91 at x = y = -0.6 and 0.19 at x = y = 0.6, so
                // facets on the upper left are the brighter ones.
                s.albedo = Paint::Sample(l.ramp, facet);
                // Bright facet edges.
                const float edge = ArtMath::SmoothStep(0.12f, 0.02f, border);
                s.albedo = Colour::Mix(s.albedo, H(0xffe0ff), edge * 0.6f);
                s.shine = 0.7f + 0.3f * value;
                s.emissive = H(0xff60d0).Scaled(edge * 0.25f);
                break;
            }
            case Style::Gas:
            case Style::Storm: {
                const float turb = _noise.Fbm(p.x * 2.5f, p.y * 2.5f, p.z * 2.5f, 4);
                // Latitude repeats the ramp, about 5 times from pole to pole for the gas giant and
                // 4 for the storm one, and turbulence bends the bands. Fract wraps the value, so
                // the ramp's last colour meets its first at each repeat.
                const float band = ArtMath::Fract(p.y * (l.style == Style::Gas ? 2.6f : 1.9f) +
                                                  turb * 0.55f + 0.5f);
                s.albedo = Paint::Sample(l.ramp, band);
                // A great storm.
                const Vec3 eye = Normalised({0.35f, 0.25f, 0.9f});
                const float dx = p.x - eye.x;
                // Stretching the y distance makes the storm an oval: it reaches 0.24 sideways but
                // about 0.11 up and down.
                const float dy = (p.y - eye.y) * 2.2f;
                const float dz = p.z - eye.z;
                const float storm =
                    1.0f - ArtMath::Saturate(ArtMath::Sqrt(dx * dx + dy * dy + dz * dz) / 0.24f);
                const Colour eyeColour = l.style == Style::Gas ? H(0xff5a3a) : H(0xffffff);
                // The mix is full from 0.6 upwards, which gives the eye a flat centre within 0.096
                // of its middle.
                s.albedo = Colour::Mix(s.albedo, eyeColour,
                                       ArtMath::SmoothStep(0.0f, 0.6f, storm) * 0.85f);
                break;
            }
            case Style::Relic: {
                const float h = _noise.Fbm(p.x * 2.4f, p.y * 2.4f, p.z * 2.4f, 5);
                s.albedo = Paint::Sample(l.ramp, ArtMath::Saturate(h * 1.3f - 0.1f));
                // Ancient circuit lines, only on the high plateaus.
                const float gx = ArtMath::Abs(ArtMath::Fract(p.x * 5.0f + p.z * 2.0f) - 0.5f);
                // Distance from the middle of a grid cell, from 0 to 0.5 at the cell's border. At
                // 3.01 it is 0.49, which counts as on the line; at 3.5 it is 0 and far from it.
                const float gy = ArtMath::Abs(ArtMath::Fract(p.y * 5.0f - p.z * 1.5f) - 0.5f);
                const float line = ArtMath::Max(ArtMath::SmoothStep(0.44f, 0.48f, gx),
                                                ArtMath::SmoothStep(0.44f, 0.48f, gy));
                const float mask =
                    ArtMath::SmoothStep(0.5f, 0.56f, _detail.Fbm(p.x * 3, p.y * 3, p.z * 3, 3));
                // The mask both hides lines on low ground and picks their colour, so they are
                // faint teal at a plateau's edge and gold inside it.
                s.emissive = Colour::Mix(H(0x40ffe0), H(0xffd060), mask).Scaled(line * mask * 0.9f);
                s.albedo = Colour::Mix(s.albedo, H(0xc8a050), line * mask * 0.5f);
                break;
            }
        }
        return s;
    }

private:
    // Works on s.albedo in place, so overlapping craters build on one another in list order.
    void Craters(const Vec3& p, Surface& s) const {
        for (const Crater& c : _craters) {
            const float dx = p.x - c.at.x;
            const float dy = p.y - c.at.y;
            const float dz = p.z - c.at.z;
            // Distance in crater radii: 0.1 from the centre of a crater of size 0.2 gives 0.5.
            const float d = ArtMath::Sqrt(dx * dx + dy * dy + dz * dz) / c.size;
            // The rim fades to nothing at 1.15, so skipping points beyond it leaves no visible
            // edge.
            if (d < 1.15f) {
                const float floor = ArtMath::SmoothStep(0.85f, 0.7f, d);
                const float rim =
                    ArtMath::SmoothStep(0.75f, 0.95f, d) * ArtMath::SmoothStep(1.15f, 0.95f, d);
                s.albedo = Colour::Mix(s.albedo, s.albedo.Darker(0.5f), floor);
                // Rims are lit on the side toward the light, shaded away from it.
                const float side = (dx * -0.6f + dy * -0.6f) / (c.size + 0.0001f);
                // Just the sign of side is used: above and left of the centre is lightened, the
                // opposite half darkened. The rim weight hides the jump between them everywhere
                // but on the rim.
                s.albedo = Colour::Mix(
                    s.albedo, side > 0.0f ? s.albedo.Lighter(0.5f) : s.albedo.Darker(0.45f), rim);
            }
        }
    }

    // Lays a grid of plates and city lights over a base colour already in s, and sets its gloss
    // and glow.
    void Panels(const Vec3& p, Surface& s) const {
        const float gx = ArtMath::Abs(ArtMath::Fract(p.x * 4.0f) - 0.5f);
        const float gy = ArtMath::Abs(ArtMath::Fract(p.y * 6.0f) - 0.5f);
        // A joint shows where either coordinate nears a grid line, which makes plates 0.25 wide
        // and about 0.17 high on the unit sphere.
        const float seam = ArtMath::Max(ArtMath::SmoothStep(0.45f, 0.49f, gx),
                                        ArtMath::SmoothStep(0.45f, 0.49f, gy));
        s.albedo = Colour::Mix(s.albedo, s.albedo.Darker(0.5f), seam * 0.7f);
        s.shine = 0.5f;
        // City lights.
        const float city = _detail.Value(p.x * 18, p.y * 18, p.z * 18);
        const float region = _noise.Fbm(p.x * 2 + 9, p.y * 2, p.z * 2, 3);
        // The slow region noise gathers the fine city noise into clusters instead of an even
        // sprinkle. Brightness starts at zero on the threshold, so lights fade in; 0.82 gives
        // 0.32.
        if (city > 0.72f && region > 0.48f) {
            s.emissive = H(0xffc860).Scaled((city - 0.72f) * 3.2f);
        }
        // Comes after the lights because it mixes with the glow already set; before them, a city
        // would overwrite the joint's blue.
        s.emissive = Colour::Mix(s.emissive, H(0x60a0ff), seam * 0.3f);
    }

    // A copy, so the model doesn't depend on the caller keeping its Look.
    Look _look;
    Noise _noise;
    Noise _detail;
    // Filled by the constructor and fixed from then on.
    std::vector<Crater> _craters;
};

// The ring band colour at a radial position in [0, 1] across the ring, alpha included.
Colour RingAt(const Look& look, const Noise& noise, float t) {
    // A bright inner band, a narrow dark gap, a wider outer band; fine grain from the noise.
    const float grain = noise.Fbm(t * 12.0f, 0.5f, 3);
    // 1 inside 0.46 and 0 beyond 0.5, which makes the inner band the lighter one.
    const float inner = ArtMath::SmoothStep(0.5f, 0.46f, t);
    Colour c = Colour::Mix(look.ringColour.Darker(0.12f), look.ringColour.Lighter(0.18f), inner);
    c = Colour::Mix(c.Darker(0.12f), c.Lighter(0.08f), grain);
    // Alpha drops to a fifth within 0.025 of 0.54 and is back in full 0.05 away from it.
    const float gap = 0.2f + 0.8f * ArtMath::SmoothStep(0.025f, 0.05f, ArtMath::Abs(t - 0.54f));
    // Fades both borders of the ring and gives 0 outside 0..1, which softens the cut made by
    // DrawRing's shapes.
    const float edge = ArtMath::SmoothStep(0.0f, 0.06f, t) * ArtMath::SmoothStep(1.0f, 0.92f, t);
    // Replaces the alpha of the ring colour, so what the Look holds there has no effect on how
    // solid the ring is.
    c.a = (0.86f + 0.12f * grain) * gap * edge;
    return c;
}

// Draws one half of the ring. Draw calls it with false before the sphere and true after it, which
// lets the ring pass behind the planet and in front of it. Both calls use the same seed, so the
// grain meets where the halves join.
void DrawRing(Canvas& canvas, const Look& look, bool front) {
    const float cx = 50.0f;
    const float cy = 50.0f;
    const float r0 = PlanetArt::DISC_RADIUS * 1.16f;
    const float r1 = PlanetArt::DISC_RADIUS * 1.5f;
    // The ring is a circle seen at a slant: its outer edge reaches 48 units sideways but 48 * 0.34
    // = 16.32 up and down.
    const float flat = 0.34f;
    const float tilt = ArtMath::Degrees(look.tilt);
    const float s = ArtMath::Sin(tilt);
    const float c = ArtMath::Cos(tilt);
    const Noise noise(look.seed + 5u);
    const Shape outer = Shape::Ellipse(cx, cy, r1, r1 * flat).Turned(tilt, cx, cy);
    const Shape inner = Shape::Ellipse(cx, cy, r0, r0 * flat).Turned(tilt, cx, cy);
    // A box whose edge lies on the ring's long axis, turned by the same tilt so that the halves
    // meet at the ends of the ring. Its half-width of 60 is more than the outer radius of 48.
    const Shape half =
        Shape::RoundBox(cx, cy + (front ? 30.0f : -30.0f), 60.0f, 30.0f, 0.0f).Turned(tilt, cx, cy);
    const Shape disc = Shape::Circle(cx, cy, PlanetArt::DISC_RADIUS);
    const Look copy = look;
    canvas.Fill(outer.Cut(inner).Intersect(half), Paint([=](float x, float y) {
                    const float dx = x - cx;
                    const float dy = y - cy;
                    // Undoes the tilt and then the flattening, so r is the distance in the ring's
                    // own plane. Without tilt, a point 16.32 below the centre gives v = 48 and
                    // lies on the outer edge.
                    const float u = dx * c + dy * s;
                    const float v = (-dx * s + dy * c) / flat;
                    const float r = ArtMath::Sqrt(u * u + v * v);
                    Colour col = RingAt(copy, noise, (r - r0) / (r1 - r0));
                    // Lit from the upper left; the planet's shadow falls on the back right.
                    const float light = 0.85f + 0.2f * (-u / r1);
                    // Brightness runs from 1.05 at the left end to 0.65 at the right end.
                    col = col.Scaled(light);
                    // The planet's shadow falls on the far side of the ring, away from the light.
                    if (!front && disc.DistanceAt(x - 7.0f, y - 7.0f) < 0.0f) {
                        // The shadow is the disc moved 7 units right and down. Without tilt, (85,
                        // 45) lies on the far ring and outside the disc, but (78, 38) is inside
                        // it, so that point is darkened.
                        col = col.Scaled(0.55f);
                    }
                    return col;
                }));
}

}  // namespace

// Paints in a square of 100 units, so shapes keep their proportions whatever the pixel size. The
// order of the calls is the depth order.
Engine::Image PlanetArt::Draw(int id, int size) {
    // The id goes in twice: LookFor folds it onto the twelve designs, and Varied needs the
    // unfolded id to count the rounds.
    const Look look = Varied(LookFor(id), id);
    Canvas canvas(size, size, 100.0f);
    const float cx = 50.0f;
    const float cy = 50.0f;
    const float R = DISC_RADIUS;
    const Shape disc = Shape::Circle(cx, cy, R);
    // The atmosphere's glow around the disc.
    canvas.Glow(disc, 9.0f, look.atmosphere.WithAlpha(look.glow * 0.55f));
    // A second, tighter glow strengthens the halo close to the disc; the sphere painted later
    // covers the part inside.
    canvas.Glow(disc, 3.5f, look.atmosphere.WithAlpha(look.glow * 0.7f));
    if (look.ring) {
        DrawRing(canvas, look, false);
    }
    const SurfaceModel model(look);
    const Vec3 light = Normalised({-0.55f, -0.62f, 0.56f});
    // The direction halfway between the light and the viewer at +z. A normal pointing this way
    // mirrors the light into the eye, so the gloss peaks there.
    const Vec3 half = Normalised({light.x, light.y, light.z + 1.0f});
    // The sphere turns so its poles lean with the look's tilt.
    const float tilt = ArtMath::Degrees(look.tilt * 0.6f - 12.0f);
    // The lean is milder than the ring's and starts from -12 degrees: a tilt of 0 gives -12, and
    // -22 gives -25.2.
    const float ts = ArtMath::Sin(tilt);
    const float tc = ArtMath::Cos(tilt);
    const Colour atmosphere = look.atmosphere;
    // The model is captured by reference to avoid copying its noise and craters, so this paint
    // must not be kept after the model goes out of scope.
    canvas.Fill(disc, Paint([=, &model](float x, float y) {
                    const float nx = (x - cx) / R;
                    const float ny = (y - cy) / R;
                    // Depth of the unit sphere at this point: 1 in the middle of the disc, 0.8
                    // when nx is 0.6 and ny is 0, and 0 at the limb.
                    const float nz = ArtMath::Sqrt(1.0f - nx * nx - ny * ny);
                    const Vec3 n{nx, ny, nz};
                    // Surface coordinates: the normal turned into the planet's own frame.
                    const Vec3 p{nx * tc + ny * ts, -nx * ts + ny * tc, nz};
                    // The surface is asked with the turned vector p while the light below uses n,
                    // so leaning the planet doesn't move the lit side.
                    const Surface s = model.At(p);
                    const float ndl = Dot(n, light);
                    // Light begins a little past the edge of the night side, at -0.18, which gives
                    // a soft boundary in place of a hard line.
                    const float lit = ArtMath::SmoothStep(-0.18f, 0.7f, ndl);
                    // Runs from 0.08 on the dark side, so the ground stays faintly visible, to
                    // 1.10 in full light.
                    const float shade = 0.08f + 1.02f * lit;
                    Colour col = s.albedo.Scaled(shade);
                    // The glossy highlight.
                    const float ndh = ArtMath::Max(0.0f, Dot(n, half));
                    // The 32nd power keeps the highlight small, and the factor lit stops it from
                    // showing on the dark side.
                    const float gloss = PowerOfTwo(ndh, 5) * s.shine * lit;
                    col = {col.r + gloss * 0.8f, col.g + gloss * 0.85f, col.b + gloss * 0.9f, 1.0f};
                    // Light of its own shows most on the night side.
                    const float night = 1.0f - 0.55f * lit;
                    // Added, not multiplied by shade, so lava and cities stay bright in the dark:
                    // full strength at night, 0.45 of it in full light.
                    col = {col.r + s.emissive.r * night, col.g + s.emissive.g * night,
                           col.b + s.emissive.b * night, 1.0f};
                    // Atmosphere rim: strongest at the limb, on the lit side.
                    const float limb = PowerOfTwo(1.0f - nz, 1);
                    // The squared limb value keeps the tint away from the middle: depth 1 gives 0,
                    // 0.5 gives 0.25 and 0 gives 1. At the limb the mix is 0.65 when lit and about
                    // 0.1 when dark.
                    const float rim = limb * (0.15f + 0.85f * lit) * 0.65f;
                    col = Colour::Mix(col, atmosphere, ArtMath::Saturate(rim));
                    return col.WithAlpha(1.0f);
                }));
    if (look.ring) {
        DrawRing(canvas, look, true);
    }
    return canvas.ToImage();
}

// Works on the finished picture pixel by pixel and returns a new one of the same size, leaving the
// open planet as it was.
Engine::Image PlanetArt::Greyed(const Engine::Image& open) {
    Engine::Image out(open.Width(), open.Height());
    for (int y = 0; y < open.Height(); ++y) {
        for (int x = 0; x < open.Width(); ++x) {
            const Engine::Rgba p = open.At(x, y);
            // Integer luminance so the greyed look needs no float rounding at all.
            const int luma = (p.r * 77 + p.g * 150 + p.b * 29) >> 8;
            // The weights above add up to 256, so white keeps 255 and grey runs from 28 to 178. A
            // pixel of 200, 100, 50 has luminance 124 and grey 28 + 72 = 100, which is stored as
            // 94, 100, 114.
            const int grey = 28 + luma * 150 / 255;
            auto channel = [](int v) {
                // With 8-bit input the results lie between 22 and 192, so the limits matter once
                // the constants above are changed.
                return static_cast<std::uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
            };
            // Alpha keeps seven eighths, rounded down: 255 becomes 223 and 0 stays 0.
            out.Set(x, y,
                    {channel(grey - 6), channel(grey), channel(grey + 14),
                     static_cast<std::uint8_t>(p.a * 7 / 8)});
        }
    }
    return out;
}

// Gives two recipes per id, the open planet first and then the closed one that refers to it by
// name. A count of zero or less gives an empty list.
std::vector<SpriteRecipe> PlanetArt::Recipes(int count, int size) {
    std::vector<SpriteRecipe> recipes;
    for (int id = 0; id < count; ++id) {
        const std::string name = SpriteNames::Planet(id);
        // Captures the id by value, because the drawing runs later, when the loop variable is
        // gone.
        recipes.push_back({name, [id, size]() { return Draw(id, size); }, "", nullptr});
        recipes.push_back(SpriteRecipe::Derived(SpriteNames::ClosedPlanet(id), name, Greyed));
    }
    return recipes;
}

}  // namespace Art
