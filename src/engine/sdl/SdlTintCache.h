// Copies of pictures with a drawing colour multiplied in, for SDL's software renderer. Its
// blitter costs about five times as much per pixel for a picture drawn with a colour other
// than opaque white (a panel's see-through tint, a greyed icon) as for the same picture drawn
// plain, so a picture drawn with one colour on two frames in a row is drawn from a tinted copy
// from then on. Colours that change every frame (a fade) never get a copy; copies not drawn
// for a while are released, and all of them together stay within a budget of texels.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/Image.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

class SdlTintCache {
public:
    // Makes its copies on `renderer`, which outlives this object.
    explicit SdlTintCache(SDL_Renderer* renderer);
    ~SdlTintCache();
    SdlTintCache(const SdlTintCache&) = delete;
    SdlTintCache& operator=(const SdlTintCache&) = delete;

    // The copy of picture `id` (whose pixels are `picture`) multiplied by `color`; null while
    // the colour has not yet held for two frames, or when no copy can be made.
    SDL_Texture* Find(std::uint32_t id, Rgba color, const Image& picture);
    // Drops the copies of picture `id` (its pixels changed, or it is gone).
    void Forget(std::uint32_t id);
    // A new frame begins: copies and colours unused for a while are forgotten.
    void NextFrame();
    int CopyCount() const;

    // `picture` multiplied by `color` channel by channel, as SDL's blitter modulates.
    static Image Tinted(const Image& picture, Rgba color);

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        std::uint64_t firstFrame = 0;  // of the unbroken run of frames this colour was drawn in
        std::uint64_t lastFrame = 0;
        std::int64_t texels = 0;
    };

    void Release(Entry& entry);
    template <typename Predicate>
    void DropIf(Predicate drop);  // releases and forgets the entries `drop(key, entry)` names

    SDL_Renderer* _renderer;
    std::unordered_map<std::uint64_t, Entry> _entries;  // by picture id and colour
    std::uint64_t _frame = 1;
    std::int64_t _texels = 0;  // held by all the copies
};

}  // namespace Engine
