// SdlRenderer: RGBA textures with straight alpha, geometry in frame pixels.
#include "engine/sdl/SdlRenderer.h"

#include <SDL.h>

#include <cstring>

namespace Engine {

namespace {

bool Opaque(const Image& image) {
    const std::vector<std::uint8_t>& pixels = image.Pixels();
    for (std::size_t i = 3; i < pixels.size(); i += 4) {
        if (pixels[i] != 255) {
            return false;
        }
    }
    return true;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : _renderer(renderer) {
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
    SetFrameSize(0, 0);
    for (const Slot& slot : _slots) {
        if (slot.texture != nullptr) {
            SDL_DestroyTexture(slot.texture);
        }
    }
}

TextureHandle SdlRenderer::CreateTexture(const Image& image) {
    if (image.Empty()) {
        return {};
    }
    SDL_Texture* texture = SDL_CreateTexture(
        _renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.Width(), image.Height());
    if (texture == nullptr) {
        return {};
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_UpdateTexture(texture, nullptr, image.Pixels().data(), image.Width() * 4);
    const Slot slot{texture, image.Width(), image.Height(), Opaque(image)};
    if (!_free.empty()) {
        const std::uint32_t id = _free.back();
        _free.pop_back();
        _slots[id - 1] = slot;
        return {id};
    }
    _slots.push_back(slot);
    return {static_cast<std::uint32_t>(_slots.size())};
}

bool SdlRenderer::UpdateTexture(TextureHandle texture, const Image& image) {
    const Slot* slot = Find(texture);
    if (slot == nullptr || slot->width != image.Width() || slot->height != image.Height()) {
        return false;
    }
    _slots[texture.id - 1].opaque = Opaque(image);
    return SDL_UpdateTexture(slot->texture, nullptr, image.Pixels().data(), image.Width() * 4) == 0;
}

void SdlRenderer::DestroyTexture(TextureHandle texture) {
    if (Find(texture) == nullptr) {
        return;
    }
    Slot& slot = _slots[texture.id - 1];
    SDL_DestroyTexture(slot.texture);
    slot = Slot{};
    _free.push_back(texture.id);
}

void SdlRenderer::TextureSize(TextureHandle texture, int& width, int& height) const {
    const Slot* slot = Find(texture);
    width = slot != nullptr ? slot->width : 0;
    height = slot != nullptr ? slot->height : 0;
}

bool SdlRenderer::SetFrameSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        if (_frame != nullptr) {
            SDL_SetRenderTarget(_renderer, nullptr);
            SDL_DestroyTexture(_frame);
            _frame = nullptr;
        }
        return true;
    }
    SDL_Texture* frame = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32,
                                           SDL_TEXTUREACCESS_TARGET, width, height);
    if (frame == nullptr || SDL_SetRenderTarget(_renderer, frame) != 0) {
        if (frame != nullptr) {
            SDL_DestroyTexture(frame);
        }
        SDL_SetRenderTarget(_renderer, _frame);
        return false;
    }
    if (_frame != nullptr) {
        SDL_DestroyTexture(_frame);
    }
    _frame = frame;
    _frameWidth = width;
    _frameHeight = height;
    return true;
}

int SdlRenderer::OutputWidth() const {
    if (_frame != nullptr) {
        return _frameWidth;
    }
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    return width;
}

int SdlRenderer::OutputHeight() const {
    if (_frame != nullptr) {
        return _frameHeight;
    }
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    return height;
}

void SdlRenderer::Clear(Rgba color) {
    SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, color.a);
    SDL_RenderClear(_renderer);
}

void SdlRenderer::DrawTriangles(TextureHandle texture, const Vertex* vertices, int vertexCount,
                                const int* indices, int indexCount) {
    if (vertexCount <= 0 || indexCount <= 0) {
        return;
    }
    const Slot* slot = Find(texture);
    _scratch.resize(static_cast<std::size_t>(vertexCount));
    bool opaque = slot != nullptr && slot->opaque;
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        opaque = opaque && v.color.a == 255;
        SDL_Vertex& out = _scratch[static_cast<std::size_t>(i)];
        out.position = {v.position.x, v.position.y};
        out.color = {v.color.r, v.color.g, v.color.b, v.color.a};
        out.tex_coord = {v.uv.x, v.uv.y};
    }
    if (slot != nullptr) {
        // Blending an opaque picture changes nothing but costs the software renderer about
        // half its fill time.
        SDL_SetTextureBlendMode(slot->texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    SDL_RenderGeometry(_renderer, slot != nullptr ? slot->texture : nullptr, _scratch.data(),
                       vertexCount, indices, indexCount);
}

void SdlRenderer::SetClipRect(const RectInt* rect) {
    if (rect == nullptr) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    const SDL_Rect clip{rect->x, rect->y, rect->width, rect->height};
    SDL_RenderSetClipRect(_renderer, &clip);
}

Image SdlRenderer::ReadPixels() const {
    Image image(OutputWidth(), OutputHeight());
    if (image.Empty()) {
        return image;
    }
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.Pixels().data(),
                             image.Width() * 4) != 0) {
        return Image();
    }
    return image;
}

void SdlRenderer::Present() {
    SDL_RenderPresent(_renderer);
}

int SdlRenderer::LiveTextures() const {
    return static_cast<int>(_slots.size() - _free.size());
}

const SdlRenderer::Slot* SdlRenderer::Find(TextureHandle texture) const {
    if (texture.id == 0 || texture.id > _slots.size()) {
        return nullptr;
    }
    const Slot& slot = _slots[texture.id - 1];
    return slot.texture != nullptr ? &slot : nullptr;
}

}  // namespace Engine
