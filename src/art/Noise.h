// Seeded value noise in two and three dimensions and its fractal sums: integer hashing on the
// lattice and smooth interpolation, so the same seed gives the same surface everywhere.
#pragma once

#include <array>
#include <cstdint>

namespace Art {

class Noise {
public:
    explicit Noise(std::uint32_t seed);

    // In [0, 1].
    float Value(float x, float y, float z) const;
    float Value(float x, float y) const { return Value(x, y, 0.0f); }
    // Sum of `octaves` layers, each twice the frequency and half the weight; in [0, 1].
    float Fbm(float x, float y, float z, int octaves) const;
    float Fbm(float x, float y, int octaves) const { return Fbm(x, y, 0.0f, octaves); }
    // Sharp crests where the noise crosses its middle, in [0, 1] (1 on a crest).
    float Ridged(float x, float y, float z, int octaves) const;
    // Distance to the nearest of the jittered cell points (cells of size 1), that cell's own
    // random value in [0, 1), and how far the second nearest point is beyond the nearest
    // (near 0 on the border between two cells).
    float Cells(float x, float y, float* cellValue, float* border = nullptr) const;
    // A hash of the lattice point, in [0, 1).
    float Hash(int x, int y, int z) const;

private:
    // The lattice value behind Value(): a shuffled table, repeating every 256 cells.
    float Lattice(int x, int y, int z) const;

    std::uint32_t _seed;
    std::array<std::uint8_t, 512> _perm{};
    std::array<float, 256> _values{};
};

}  // namespace Art
