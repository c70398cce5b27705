// Noise: lattice hash, quintic fade, octave sums.
#include "art/Noise.h"

#include "art/ArtMath.h"

namespace Art {

namespace {

// Every step can be undone, as the multipliers are odd, so different inputs never collide. Zero
// maps to zero.
std::uint32_t Mix32(std::uint32_t h) {
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

// Rises from 0 to 1 with zero slope and curvature at both ends, which hides the cell edges in
// Value(). For example 0.25 becomes about 0.10 and 0.5 stays 0.5.
float Fade(float t) {
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

// A plain cast rounds toward zero, so -0.3 would land in cell 0; the floor puts it in cell -1 and
// keeps fractions within 0 to 1.
int FloorToInt(float v) {
    return static_cast<int>(ArtMath::Floor(v));
}

}  // namespace

// `_seed` must be set before the body runs, because Hash() reads it to fill both tables.
Noise::Noise(std::uint32_t seed) : _seed(Mix32(seed ^ 0x9e3779b9u)) {
    // A seeded shuffle of 0..255 (Fisher-Yates on the hash), doubled to skip a wrap.
    for (int i = 0; i < 256; ++i) {
        _perm[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
        _values[static_cast<std::size_t>(i)] = Hash(i, 0, 101);
    }
    for (int i = 255; i > 0; --i) {
        // Hash() stays below 1, so j falls in 0..i and never past the unshuffled part.
        const int j = static_cast<int>(Hash(i, 7, 0) * static_cast<float>(i + 1));
        const std::uint8_t t = _perm[static_cast<std::size_t>(i)];
        _perm[static_cast<std::size_t>(i)] = _perm[static_cast<std::size_t>(j)];
        _perm[static_cast<std::size_t>(j)] = t;
    }
    for (std::size_t i = 0; i < 256; ++i) {
        _perm[i + 256] = _perm[i];
    }
}

float Noise::Lattice(int x, int y, int z) const {
    // The mask also wraps negative coordinates: -1 becomes 255. The later sums reach at most 255 +
    // 255 = 510, within the 512 entries.
    const std::size_t a = _perm[static_cast<std::size_t>(x & 255)];
    const std::size_t b = _perm[a + static_cast<std::size_t>(y & 255)];
    return _values[_perm[b + static_cast<std::size_t>(z & 255)]];
}

// Coordinates are mixed in one after another, so their order matters and (1, 2, 0) is hashed
// differently from (2, 1, 0). Unlike Lattice(), it does not wrap at 256.
float Noise::Hash(int x, int y, int z) const {
    std::uint32_t h = _seed;
    h = Mix32(h ^ static_cast<std::uint32_t>(x) * 0x8da6b343u);
    h = Mix32(h ^ static_cast<std::uint32_t>(y) * 0xd8163841u);
    h = Mix32(h ^ static_cast<std::uint32_t>(z) * 0xcb1ab31fu);
    // The upper 24 bits fit a float exactly, so the largest result is 16777215 / 16777216 and 1 is
    // not reached.
    return static_cast<float>(h >> 8) / 16777216.0f;
}

// Blends the eight corners of the surrounding cell along x, then y, then z. At x = 2.5 the corners
// at 2 and 3 count equally; at whole coordinates the result is the lattice value itself.
float Noise::Value(float x, float y, float z) const {
    const int ix = FloorToInt(x);
    const int iy = FloorToInt(y);
    const int iz = FloorToInt(z);
    const float fx = Fade(x - static_cast<float>(ix));
    const float fy = Fade(y - static_cast<float>(iy));
    const float fz = Fade(z - static_cast<float>(iz));
    const float c000 = Lattice(ix, iy, iz);
    const float c100 = Lattice(ix + 1, iy, iz);
    const float c010 = Lattice(ix, iy + 1, iz);
    const float c110 = Lattice(ix + 1, iy + 1, iz);
    const float c001 = Lattice(ix, iy, iz + 1);
    const float c101 = Lattice(ix + 1, iy, iz + 1);
    const float c011 = Lattice(ix, iy + 1, iz + 1);
    const float c111 = Lattice(ix + 1, iy + 1, iz + 1);
    const float x00 = ArtMath::Mix(c000, c100, fx);
    const float x10 = ArtMath::Mix(c010, c110, fx);
    const float x01 = ArtMath::Mix(c001, c101, fx);
    const float x11 = ArtMath::Mix(c011, c111, fx);
    return ArtMath::Mix(ArtMath::Mix(x00, x10, fy), ArtMath::Mix(x01, x11, fy), fz);
}

float Noise::Fbm(float x, float y, float z, int octaves) const {
    float sum = 0.0f;
    float weight = 0.5f;
    float total = 0.0f;
    float f = 1.0f;
    for (int i = 0; i < octaves; ++i) {
        // Each octave is shifted so the lattices do not line up at the origin.
        const float shift = 17.31f * static_cast<float>(i);
        sum += weight * Value(x * f + shift, y * f - shift, z * f + shift * 0.5f);
        total += weight;
        weight *= 0.5f;
        f *= 2.0f;
    }
    // Dividing by the summed weights keeps the range at [0, 1] for any octave count: three octaves
    // weigh 0.5 + 0.25 + 0.125 = 0.875. With no octaves the result is 0.
    return total > 0.0f ? sum / total : 0.0f;
}

float Noise::Ridged(float x, float y, float z, int octaves) const {
    const float v = Fbm(x, y, z, octaves);
    // The distance from 0.5 is scaled by 6, so 0.5 gives 1, 0.55 gives 0.7, and anything a sixth
    // or more from the middle gives 0.
    return 1.0f - ArtMath::Saturate(ArtMath::Abs(v - 0.5f) * 2.0f * 3.0f);
}

float Noise::Cells(float x, float y, float* cellValue, float* border) const {
    const int ix = FloorToInt(x);
    const int iy = FloorToInt(y);
    float best = 1e9f;
    float second = 1e9f;
    float bestValue = 0.0f;
    for (int j = -1; j <= 1; ++j) {
        for (int i = -1; i <= 1; ++i) {
            const int cx = ix + i;
            const int cy = iy + j;
            // The jitter keeps a point between 0.15 and 0.85 of its cell. The third hash argument
            // separates the x, y and value draws, which would otherwise be identical.
            const float px = static_cast<float>(cx) + 0.15f + 0.7f * Hash(cx, cy, 11);
            const float py = static_cast<float>(cy) + 0.15f + 0.7f * Hash(cx, cy, 23);
            const float dx = x - px;
            const float dy = y - py;
            const float d = dx * dx + dy * dy;
            // Distances stay squared during the search and the roots are taken at the end. A new
            // nearest point passes the old one down to second; a tie goes to second, making the
            // border 0.
            if (d < best) {
                second = best;
                best = d;
                bestValue = Hash(cx, cy, 37);
            } else if (d < second) {
                second = d;
            }
        }
    }
    if (cellValue != nullptr) {
        *cellValue = bestValue;
    }
    if (border != nullptr) {
        *border = ArtMath::Sqrt(second) - ArtMath::Sqrt(best);
    }
    return ArtMath::Sqrt(best);
}

}  // namespace Art
