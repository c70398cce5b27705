// What drawing needs of a backend: textures made from our images, textured triangles in frame
// pixels, a clip rectangle, and the finished frame read back (screenshots). Everything the game
// draws, world and interface alike, goes through this.
#pragma once

#include "engine/Image.h"
#include "engine/RectInt.h"
#include "engine/TextureHandle.h"
#include "engine/Vertex.h"

namespace Engine {

class IRenderer {
public:
    virtual ~IRenderer() = default;

    // A texture holding `image`; the empty handle when the backend could not make one.
    virtual TextureHandle CreateTexture(const Image& image) = 0;
    // Replaces the pixels of a texture of the same size; false otherwise.
    virtual bool UpdateTexture(TextureHandle texture, const Image& image) = 0;
    virtual void DestroyTexture(TextureHandle texture) = 0;
    // Width and height in pixels; 0 × 0 for an unknown handle.
    virtual void TextureSize(TextureHandle texture, int& width, int& height) const = 0;

    // The size of the frame being drawn, in pixels.
    virtual int OutputWidth() const = 0;
    virtual int OutputHeight() const = 0;

    virtual void Clear(Rgba color) = 0;
    // Draws `indexCount / 3` triangles (indices into `vertices`); an empty texture draws the
    // vertex colours alone. Alpha blends over what is there.
    virtual void DrawTriangles(TextureHandle texture, const Vertex* vertices, int vertexCount,
                               const int* indices, int indexCount) = 0;
    // Limits drawing to `rect`; null draws everywhere again.
    virtual void SetClipRect(const RectInt* rect) = 0;
    // The pixels drawn so far (before Present), top row first.
    virtual Image ReadPixels() const = 0;
    // Shows the frame (a window) or finishes it (offscreen).
    virtual void Present() = 0;
};

}  // namespace Engine
