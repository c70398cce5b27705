// SdlCoverCache: one frame-sized copy of the covering picture, drawn anew when it changes.
#include "engine/sdl/SdlCoverCache.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace Engine {

SdlCoverCache::SdlCoverCache(SDL_Renderer* renderer) : _renderer(renderer) {}

SdlCoverCache::~SdlCoverCache() {
    if (_result != nullptr) {
        SDL_DestroyTexture(_result);
    }
}

// Takes the bounding box of the corners, then asks that each corner sit exactly on one of the
// box's corners, which a rotated quad fails. The box may reach past the frame: from -10 to 810
// covers a width of 800, while 0 to 799 does not. The list must not be empty, as the first corner
// seeds the box.
bool SdlCoverCache::Covers(const std::vector<SDL_Vertex>& corners, int width, int height) {
    // Square to the frame: every corner shares its x with some corner and its y with another.
    float left = corners[0].position.x;
    float right = left;
    float top = corners[0].position.y;
    float bottom = top;
    for (const SDL_Vertex& corner : corners) {
        left = std::min(left, corner.position.x);
        right = std::max(right, corner.position.x);
        top = std::min(top, corner.position.y);
        bottom = std::max(bottom, corner.position.y);
    }
    const bool square = std::all_of(corners.begin(), corners.end(), [&](const SDL_Vertex& v) {
        return (v.position.x == left || v.position.x == right) &&
               (v.position.y == top || v.position.y == bottom);
    });
    return square && left <= 0.0f && top <= 0.0f && right >= static_cast<float>(width) &&
           bottom >= static_cast<float>(height);
}

// The bytes of whole vertices are compared, so a new tint or texture coordinate calls for a redraw
// just as a moved corner does. The size check comes first to keep memcmp within both lists.
bool SdlCoverCache::Same(const SDL_Texture* texture, const std::vector<SDL_Vertex>& corners,
                         int width, int height) const {
    return _result != nullptr && texture == _source && width == _width && height == _height &&
           corners.size() == _drawn.size() &&
           std::memcmp(corners.data(), _drawn.data(), corners.size() * sizeof(SDL_Vertex)) == 0;
}

bool SdlCoverCache::Draw(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                         const int* indices, int count, SDL_Texture* target, int width,
                         int height) {
    constexpr int QUAD = 6;  // indices of two triangles
    if (texture == nullptr || count != QUAD || width <= 0 || height <= 0) {
        return false;
    }
    // Corners are taken in index order, so the same quad compares equal however its vertex array
    // is laid out. Reusing the member list saves an allocation on each call.
    _corners.clear();
    for (int i = 0; i < count; ++i) {
        _corners.push_back(vertices[indices[i]]);
    }
    if (!Covers(_corners, width, height)) {
        return false;
    }
    if (!Same(texture, _corners, width, height)) {
        if (_result == nullptr || width != _width || height != _height) {
            if (_result != nullptr) {
                SDL_DestroyTexture(_result);
            }
            _result = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                        width, height);
            // The new texture holds no picture yet. With no source, Same fails until a drawing
            // into it has gone through.
            _source = nullptr;
            if (_result == nullptr) {
                return false;
            }
            // The copy must replace what is in the frame, as the caller asked for unblended
            // drawing.
            SDL_SetTextureBlendMode(_result, SDL_BLENDMODE_NONE);
        }
        // Drawing into the result, then back: the clip the frame had is kept across.
        SDL_Rect clip{};
        const bool clipped = SDL_RenderIsClipEnabled(_renderer) == SDL_TRUE;
        SDL_RenderGetClipRect(_renderer, &clip);
        if (SDL_SetRenderTarget(_renderer, _result) != 0) {
            // Puts the caller's target back before giving up, so the caller can draw the triangles
            // itself in the right place.
            SDL_SetRenderTarget(_renderer, target);
            return false;
        }
        SDL_RenderGeometry(_renderer, texture, vertices, vertexCount, indices, count);
        SDL_SetRenderTarget(_renderer, target);
        // A null rectangle turns clipping off, which matches a frame that had none.
        SDL_RenderSetClipRect(_renderer, clipped ? &clip : nullptr);
        // The key is stored only after the redraw, so a call that failed earlier cannot pass for a
        // kept result.
        _source = texture;
        _drawn = _corners;
        _width = width;
        _height = height;
    }
    return SDL_RenderCopy(_renderer, _result, nullptr, nullptr) == 0;
}

// Only the key is dropped; the texture stays for reuse at the same size. This also guards against
// a new picture created at a freed one's address, which would otherwise compare equal. Draw turns
// away null textures, so a null source matches nothing.
void SdlCoverCache::Forget(const SDL_Texture* texture) {
    if (texture == _source) {
        _source = nullptr;
    }
}

}  // namespace Engine
