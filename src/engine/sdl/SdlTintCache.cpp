// SdlTintCache: tinted copies made once a colour holds, released once unused.
#include "engine/sdl/SdlTintCache.h"

#include <SDL.h>

namespace Engine {

namespace {

// Keeps tinted textures in a map keyed by picture and colour, and tracks how long each pair has
// been drawn without a gap. Find records the use and uploads a copy once the run began before the
// current frame and the texel budget has room. NextFrame advances the counter that Find compares
// against and drops stale entries, so it has to be called once per frame.
constexpr std::uint64_t KEEP_FRAMES = 60;          // a copy or colour unused this long goes
constexpr std::int64_t BUDGET_TEXELS = 4'000'000;  // 16 MB of copies at most

std::uint64_t Key(std::uint32_t id, Rgba color) {
    // The id fills the upper 32 bits, which Forget relies on: id 3 in opaque red gives
    // 0x00000003FF0000FF.
    const std::uint32_t packed = static_cast<std::uint32_t>(color.r) << 24 |
                                 static_cast<std::uint32_t>(color.g) << 16 |
                                 static_cast<std::uint32_t>(color.b) << 8 | color.a;
    return static_cast<std::uint64_t>(id) << 32 | packed;
}

}  // namespace

SdlTintCache::SdlTintCache(SDL_Renderer* renderer) : _renderer(renderer) {}

SdlTintCache::~SdlTintCache() {
    for (auto& [key, entry] : _entries) {
        Release(entry);
    }
}

Image SdlTintCache::Tinted(const Image& picture, Rgba color) {
    Image tinted = picture;
    const std::uint8_t channels[4] = {color.r, color.g, color.b, color.a};
    std::vector<std::uint8_t>& pixels = tinted.Pixels();
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // The product is an int and the division rounds down: 200 * 128 / 255 = 100.
        pixels[i] = static_cast<std::uint8_t>(pixels[i] * channels[i % 4] / 255);
    }
    return tinted;
}

SDL_Texture* SdlTintCache::Find(std::uint32_t id, Rgba color, const Image& picture) {
    Entry& entry = _entries[Key(id, color)];
    // On frame 10, a last use on frame 9 continues the run, while one on frame 8 restarts it.
    if (entry.lastFrame + 1 < _frame) {
        entry.firstFrame = _frame;  // a new run of frames in this colour
    }
    entry.lastFrame = _frame;
    if (entry.texture != nullptr || entry.firstFrame == _frame || picture.Empty()) {
        return entry.texture;
    }
    const std::int64_t texels = static_cast<std::int64_t>(picture.Width()) * picture.Height();
    // Nothing is evicted to make room. The entry stays without a texture, and a later Find tries
    // again.
    if (_texels + texels > BUDGET_TEXELS) {
        return nullptr;
    }
    SDL_Texture* texture =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                          picture.Width(), picture.Height());
    if (texture == nullptr) {
        return nullptr;
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    const Image tinted = Tinted(picture, color);
    SDL_UpdateTexture(texture, nullptr, tinted.Pixels().data(), tinted.Width() * 4);
    entry.texture = texture;
    entry.texels = texels;
    _texels += texels;
    return texture;
}

void SdlTintCache::Forget(std::uint32_t id) {
    // Matches the picture in every colour. Find hands back a stored copy without comparing pixels,
    // so changed pixels show only after this.
    DropIf([id](std::uint64_t key, const Entry&) { return key >> 32 == id; });
}

void SdlTintCache::NextFrame() {
    ++_frame;
    DropIf([this](std::uint64_t, const Entry& entry) {
        // An entry last used on frame 10 survives frame 70 and goes on frame 71.
        return entry.lastFrame + KEEP_FRAMES < _frame;
    });
}

template <typename Predicate>
void SdlTintCache::DropIf(Predicate drop) {
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (drop(it->first, it->second)) {
            // Entry has no destructor that frees the texture, so erasing without Release would
            // leak it and leave its texels counted.
            Release(it->second);
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
}

int SdlTintCache::CopyCount() const {
    int count = 0;
    for (const auto& [key, entry] : _entries) {
        count += entry.texture != nullptr ? 1 : 0;
    }
    return count;
}

void SdlTintCache::Release(Entry& entry) {
    if (entry.texture != nullptr) {
        SDL_DestroyTexture(entry.texture);
        _texels -= entry.texels;
        entry.texture = nullptr;
    }
}

}  // namespace Engine
