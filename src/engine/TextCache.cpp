// TextCache: rasterise once, reuse, release when no longer drawn.
#include "engine/TextCache.h"

#include <algorithm>

#include "engine/IRenderer.h"
#include "engine/ITextRasterizer.h"

namespace Engine {

// Keeps rasterised text as renderer textures, found by a linear search on text and style. Get
// stamps an entry with the current frame number, and EndFrame drops entries whose stamp is too
// old, then advances the number. The cache owns its textures and destroys them on eviction or in
// its destructor, so the renderer must outlive it.
TextCache::TextCache(IRenderer& renderer, ITextRasterizer& rasterizer)
    : _renderer(renderer), _rasterizer(rasterizer) {}

TextCache::~TextCache() {
    for (const Entry& entry : _entries) {
        if (entry.texture) {
            _renderer.DestroyTexture(entry.texture);
        }
    }
}

const TextCache::Entry& TextCache::Get(std::string_view text, const FontStyle& style) {
    for (Entry& entry : _entries) {
        if (entry.style == style && entry.text == text) {
            entry.lastUsedFrame = _frame;
            return entry;
        }
    }
    Entry entry;
    entry.text = std::string(text);
    entry.style = style;
    entry.lastUsedFrame = _frame;
    const Image image = _rasterizer.Rasterize(text, style);
    // An empty image is still cached, without a texture, so text that draws nothing is not
    // rasterised again on each call.
    if (!image.Empty()) {
        entry.texture = _renderer.CreateTexture(image);
        entry.width = image.Width();
        entry.height = image.Height();
    }
    _entries.push_back(std::move(entry));
    return _entries.back();
}

void TextCache::EndFrame() {
    const std::uint64_t frame = _frame;
    _entries.erase(std::remove_if(_entries.begin(), _entries.end(),
                                  [this, frame](const Entry& entry) {
                                      // An entry last used in frame 10 survives the end of frame
                                      // 129 (119 < 120) and goes at the end of frame 130. Stamps
                                      // never exceed _frame, so the unsigned difference cannot
                                      // wrap.
                                      if (frame - entry.lastUsedFrame < KEEP_FRAMES) {
                                          return false;
                                      }
                                      if (entry.texture) {
                                          _renderer.DestroyTexture(entry.texture);
                                      }
                                      return true;
                                  }),
                   _entries.end());
    ++_frame;
}

}  // namespace Engine
