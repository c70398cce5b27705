// Test helper: lays sprites out on a dark grid and writes the sheet as a PNG, so the art can
// be looked at.
#pragma once

#include <string>
#include <vector>

#include "engine/Image.h"

namespace ArtTest {

class ContactSheet {
public:
    // Cells of `cell` pixels, `columns` to a row, each sprite scaled down to fit its cell.
    static Engine::Image Compose(const std::vector<const Engine::Image*>& sprites, int cell,
                                 int columns);
    // Draws `sprite` centred on (cx, cy) of `target`, scaled (bilinear) and faded by `alpha`,
    // over what is there.
    static void Blit(Engine::Image& target, const Engine::Image& sprite, float cx, float cy,
                     float scale, float alpha);
    // The image shrunk by a whole factor (box filter).
    static Engine::Image Shrink(const Engine::Image& image, int factor);
    // Writes an RGBA PNG; false when the file cannot be written.
    static bool WritePng(const Engine::Image& image, const std::string& path);
};

}  // namespace ArtTest
