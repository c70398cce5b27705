// The interface's draw list for one frame: triangles in frame pixels, kept in the order they
// were added (hierarchy order), grouped into batches of one texture and one clip rectangle.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/RectInt.h"
#include "engine/TextureHandle.h"
#include "engine/Vertex.h"

namespace Engine {
class IRenderer;
}

namespace Engine::UI {

class UiMesh {
public:
    void Clear();
    // Everything added from now on is clipped to `clip` (none: the whole frame).
    void SetClip(const std::optional<RectInt>& clip) { _clip = clip; }
    const std::optional<RectInt>& Clip() const { return _clip; }
    // A quad given by its corners in order around it: two triangles 0-1-2 and 0-2-3.
    void AddQuad(TextureHandle texture, const std::array<Vertex, 4>& corners);
    // Triangles by indices into `vertices`.
    void AddTriangles(TextureHandle texture, const Vertex* vertices, int vertexCount,
                      const int* indices, int indexCount);
    // Sends every batch to the renderer, in order, and leaves no clip behind.
    void Draw(IRenderer& renderer) const;

    int BatchCount() const { return static_cast<int>(_batches.size()); }
    int TriangleCount() const { return static_cast<int>(_indices.size() / 3); }

private:
    struct Batch {
        TextureHandle texture;
        std::optional<RectInt> clip;
        int firstVertex = 0;
        int vertexCount = 0;
        int firstIndex = 0;
        int indexCount = 0;
    };

    Batch& BatchFor(TextureHandle texture);

    std::vector<Vertex> _vertices;
    std::vector<int> _indices;  // relative to their batch's first vertex
    std::vector<Batch> _batches;
    std::optional<RectInt> _clip;
};

}  // namespace Engine::UI
