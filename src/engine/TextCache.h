// Text turned into textures once and reused while it stays on screen: a label that shows the
// same string every frame costs one lookup. Entries unused for a while are released.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/FontStyle.h"
#include "engine/TextureHandle.h"

namespace Engine {

class IRenderer;
class ITextRasterizer;

class TextCache {
public:
    struct Entry {
        std::string text;
        FontStyle style;
        TextureHandle texture;  // empty for text that draws nothing
        int width = 0;
        int height = 0;
        std::uint64_t lastUsedFrame = 0;
    };

    // Entries not used for this many frames are released (about two seconds at 60 fps).
    static constexpr std::uint64_t KEEP_FRAMES = 120;

    TextCache(IRenderer& renderer, ITextRasterizer& rasterizer);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The texture of `text` in `style`, rasterised on first use. The reference is valid until
    // the next Get or EndFrame.
    const Entry& Get(std::string_view text, const FontStyle& style);
    ITextRasterizer& Rasterizer() const { return _rasterizer; }
    // Ends a frame: releases what has not been used for KEEP_FRAMES frames.
    void EndFrame();
    int Size() const { return static_cast<int>(_entries.size()); }

private:
    IRenderer& _renderer;
    ITextRasterizer& _rasterizer;
    std::vector<Entry> _entries;
    std::uint64_t _frame = 0;
};

}  // namespace Engine
