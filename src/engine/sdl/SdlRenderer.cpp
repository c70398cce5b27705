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

bool NotWhite(const SDL_Color& color) {
    return color.r != 255 || color.g != 255 || color.b != 255 || color.a != 255;
}

bool SameColor(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : _renderer(renderer) {
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
        _tints = std::make_unique<SdlTintCache>(_renderer);
        _covers = std::make_unique<SdlCoverCache>(_renderer);
    }
}

SdlRenderer::~SdlRenderer() {
    SetFrameSize(0, 0);
    _tints.reset();
    _covers.reset();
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
    const Slot slot{texture, image.Width(), image.Height(), Opaque(image),
                    _tints ? image : Image()};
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
    if (_tints) {
        _slots[texture.id - 1].picture = image;
        _tints->Forget(texture.id);
        _covers->Forget(slot->texture);
    }
    return SDL_UpdateTexture(slot->texture, nullptr, image.Pixels().data(), image.Width() * 4) == 0;
}

void SdlRenderer::DestroyTexture(TextureHandle texture) {
    if (Find(texture) == nullptr) {
        return;
    }
    Slot& slot = _slots[texture.id - 1];
    if (_tints) {
        _tints->Forget(texture.id);
        _covers->Forget(slot.texture);
    }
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
    if (_tints) {
        _tints->NextFrame();  // a frame starts with clearing it
    }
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
    if (slot != nullptr && _tints) {
        DrawTinted(texture.id, *slot, vertexCount, indices, indexCount);
        return;
    }
    Draw(slot != nullptr ? slot->texture : nullptr, opaque, true, _scratch.data(), vertexCount,
         indices, indexCount);
}

void SdlRenderer::Draw(SDL_Texture* texture, bool opaque, bool kept, const SDL_Vertex* vertices,
                       int vertexCount, const int* indices, int count) {
    if (texture != nullptr) {
        // Blending an opaque picture changes nothing but costs the software renderer about
        // half its fill time.
        SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    if (opaque && kept && _covers &&
        _covers->Draw(texture, vertices, vertexCount, indices, count, _frame, OutputWidth(),
                      OutputHeight())) {
        return;
    }
    SDL_RenderGeometry(_renderer, texture, vertices, vertexCount, indices, count);
}

void SdlRenderer::DrawTinted(std::uint32_t id, const Slot& slot, int vertexCount,
                             const int* indices, int indexCount) {
    const auto color = [this, indices](int index) -> const SDL_Color& {
        return _scratch[static_cast<std::size_t>(indices[index])].color;
    };
    // A triangle is of one colour when its three corners are; a run is consecutive triangles
    // of one colour, or of mixed ones.
    const auto uniform = [&color](int first) {
        return SameColor(color(first), color(first + 1)) &&
               SameColor(color(first), color(first + 2));
    };
    _runSlot.assign(static_cast<std::size_t>(vertexCount), -1);
    int start = 0;
    while (start + 2 < indexCount) {
        const bool single = uniform(start);
        int end = start + 3;
        while (end + 2 < indexCount && uniform(end) == single &&
               (!single || SameColor(color(end), color(start)))) {
            end += 3;
        }
        SDL_Texture* tinted = nullptr;
        if (single && NotWhite(color(start))) {
            tinted = _tints->Find(
                id, {color(start).r, color(start).g, color(start).b, color(start).a}, slot.picture);
        }
        if (tinted == nullptr) {
            bool opaque = slot.opaque;
            for (int i = start; i < end; ++i) {
                opaque = opaque && color(i).a == 255;
            }
            Draw(slot.texture, opaque, true, _scratch.data(), vertexCount, indices + start,
                 end - start);
        } else {
            // The run's own vertices, white, with its triangles' sharing kept (the software
            // renderer draws two triangles that share an edge as one rectangle).
            const bool opaque = slot.opaque && color(start).a == 255;
            _runVertices.clear();
            _runIndices.clear();
            for (int i = start; i < end; ++i) {
                int& place = _runSlot[static_cast<std::size_t>(indices[i])];
                if (place < 0) {
                    place = static_cast<int>(_runVertices.size());
                    SDL_Vertex vertex = _scratch[static_cast<std::size_t>(indices[i])];
                    vertex.color = {255, 255, 255, 255};
                    _runVertices.push_back(vertex);
                }
                _runIndices.push_back(place);
            }
            for (int i = start; i < end; ++i) {
                _runSlot[static_cast<std::size_t>(indices[i])] = -1;
            }
            Draw(tinted, opaque, false, _runVertices.data(), static_cast<int>(_runVertices.size()),
                 _runIndices.data(), static_cast<int>(_runIndices.size()));
        }
        start = end;
    }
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
