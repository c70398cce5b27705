// The renderer on an SDL_Renderer (a window's, or a software one drawing into memory):
// textures uploaded from our images, triangles through SDL_RenderGeometry. Pictures up to a
// middling size share the pages of an atlas, so that consecutive draws of different pictures
// with one blend mode and clip go out as one geometry call, in the order they were drawn.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/IRenderer.h"
#include "engine/TextureAtlas.h"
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
    int AtlasPages() const { return static_cast<int>(_pages.size()); }
    // Geometry calls sent to SDL since the renderer was made.
    int GeometryCalls() const { return _calls; }
    // Tinted copies held for the software renderer (none on other renderers).
    int TintedCopies() const { return _tints ? _tints->CopyCount() : 0; }

private:
    struct Slot {
        SDL_Texture* texture = nullptr;  // its own, or the atlas page it lies on
        int width = 0;
        int height = 0;
        bool opaque = false;  // every pixel's alpha is 255: drawn unblended when the vertices are
        Image picture;        // kept for tinted copies (the software renderer only)
        std::optional<TextureAtlas::Place> place;  // on a page of the atlas
    };
    // Draws waiting to go out as one call: one texture, one blend mode.
    struct Batch {
        SDL_Texture* texture = nullptr;
        bool opaque = false;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };

    const Slot* Find(TextureHandle texture) const;
    // A place on the atlas's pages for `image`, its pixels and border uploaded; none when it is
    // too large for a page or no page can be made.
    std::optional<TextureAtlas::Place> Pack(const Image& image);
    void Upload(const Slot& slot, const Image& image);
    // SDL's software renderer draws two triangles that share an edge and make an upright
    // rectangle as one stretched copy of the texels under it, but fills a rectangle spanning
    // less than a texel across (a pill's middle, where its round ends meet) with the vertex
    // colour alone, and one of no height a pixel thick. Puts into `_indices` the triangles of
    // `indices` that cover some area, each that spans less than a texel of `slot`'s picture
    // given corners of its own at the end of `_scratch`, so that it is drawn as a triangle,
    // from its texels.
    void Loosen(const Slot* slot, const int* indices, int indexCount);
    // Adds triangles to the waiting batch, sending the batch first if it cannot take them;
    // `kept` says the texture is one of the slots' own (not a tinted copy or a page), whose
    // stretch over the whole frame may be kept; `white` draws the vertices without colour.
    void Queue(SDL_Texture* texture, bool opaque, bool kept, bool white, const SDL_Vertex* vertices,
               int vertexCount, const int* indices, int count);
    // Sends the waiting batch to SDL (before anything else touches the frame or a texture).
    void Flush() const;
    // The software renderer's path: runs of triangles of one colour drawn from tinted copies.
    // `drawn` are the vertices on the slot's texture (its page's coordinates, if on one).
    void DrawTinted(std::uint32_t id, const Slot& slot, const SDL_Vertex* drawn, int vertexCount,
                    const int* indices, int indexCount);

    SDL_Renderer* _renderer;
    SDL_Texture* _frame = nullptr;  // drawn into instead of the output when set
    int _frameWidth = 0;
    int _frameHeight = 0;
    std::vector<Slot> _slots;          // handle id - 1 indexes this
    std::vector<std::uint32_t> _free;  // ids of released slots, reused first
    TextureAtlas _atlas;
    std::vector<SDL_Texture*> _pages;  // the atlas's, by page number
    std::vector<SDL_Vertex> _scratch;  // converted vertices of the current call
    std::vector<SDL_Vertex> _mapped;   // the same on an atlas page
    std::vector<int> _indices;         // the current call's triangles that are drawn
    mutable Batch _batch;
    mutable int _calls = 0;
    std::vector<int> _batchSlot;             // a vertex's place in the batch while queued, or -1
    std::optional<RectInt> _clip;            // none: the whole frame
    std::unique_ptr<SdlTintCache> _tints;    // the software renderer's
    std::unique_ptr<SdlCoverCache> _covers;  // the software renderer's
};

}  // namespace Engine
