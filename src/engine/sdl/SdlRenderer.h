// The renderer on an SDL_Renderer (a window's, or a software one drawing into memory):
// textures uploaded from our images, triangles through SDL_RenderGeometry.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/IRenderer.h"
#include "engine/sdl/SdlCoverCache.h"
#include "engine/sdl/SdlTintCache.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace Engine {

class SdlRenderer : public IRenderer {
public:
    // Draws with `renderer`, which the caller owns and keeps alive longer than this object.
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    TextureHandle CreateTexture(const Image& image) override;
    bool UpdateTexture(TextureHandle texture, const Image& image) override;
    void DestroyTexture(TextureHandle texture) override;
    void TextureSize(TextureHandle texture, int& width, int& height) const override;
    int OutputWidth() const override;
    int OutputHeight() const override;
    void Clear(Rgba color) override;
    void DrawTriangles(TextureHandle texture, const Vertex* vertices, int vertexCount,
                       const int* indices, int indexCount) override;
    void SetClipRect(const RectInt* rect) override;
    Image ReadPixels() const override;
    void Present() override;

    // Draws into a frame of its own of `width` × `height` pixels from now on, and reads the
    // pixels back from it (a screenshot of another screen shape); 0 × 0 goes back to the
    // renderer's own output. False, and nothing changes, when the backend cannot make it.
    bool SetFrameSize(int width, int height);

    SDL_Renderer* Native() const { return _renderer; }
    int LiveTextures() const;
    // Tinted copies held for the software renderer (none on other renderers).
    int TintedCopies() const { return _tints ? _tints->CopyCount() : 0; }

private:
    struct Slot {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        bool opaque = false;  // every pixel's alpha is 255: drawn unblended when the vertices are
        Image picture;        // kept for tinted copies (the software renderer only)
    };

    const Slot* Find(TextureHandle texture) const;
    // Draws converted vertices; `kept` says the texture is one of the slots' own (not a
    // tinted copy), whose stretch over the whole frame may be kept.
    void Draw(SDL_Texture* texture, bool opaque, bool kept, const SDL_Vertex* vertices,
              int vertexCount, const int* indices, int count);
    // The software renderer's path: runs of triangles of one colour drawn from tinted copies.
    void DrawTinted(std::uint32_t id, const Slot& slot, int vertexCount, const int* indices,
                    int indexCount);

    SDL_Renderer* _renderer;
    SDL_Texture* _frame = nullptr;  // drawn into instead of the output when set
    int _frameWidth = 0;
    int _frameHeight = 0;
    std::vector<Slot> _slots;                // handle id - 1 indexes this
    std::vector<std::uint32_t> _free;        // ids of released slots, reused first
    std::vector<SDL_Vertex> _scratch;        // converted vertices of the current call
    std::unique_ptr<SdlTintCache> _tints;    // the software renderer's
    std::unique_ptr<SdlCoverCache> _covers;  // the software renderer's
    std::vector<SDL_Vertex> _runVertices;    // a tinted run's vertices, drawn white
    std::vector<int> _runIndices;
    std::vector<int> _runSlot;  // a vertex's place in the run, or -1
};

}  // namespace Engine
