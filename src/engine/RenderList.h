// The frame's draw list: quads and triangle runs gathered in any order, drawn back to front by
// their order value (equal values keep the order they were added in), with runs of one
// texture sent to the renderer as one batch.
#pragma once

#include <array>
#include <vector>

#include "engine/TextureHandle.h"
#include "engine/Vertex.h"

namespace Engine {

class IRenderer;

class RenderList {
public:
    // A quad given by its corners in order around it (two triangles: 0-1-2 and 0-2-3).
    void AddQuad(int order, TextureHandle texture, const std::array<Vertex, 4>& corners);
    void Clear();
    int Count() const { return static_cast<int>(_quads.size()); }
    // Draws everything added, in order, and keeps the list (Clear starts the next frame).
    void Draw(IRenderer& renderer);

private:
    struct Quad {
        int order;
        int sequence;
        TextureHandle texture;
        std::array<Vertex, 4> corners;
    };

    std::vector<Quad> _quads;
    std::vector<int> _sorted;  // indices into _quads, drawing order
    std::vector<Vertex> _batchVertices;
    std::vector<int> _batchIndices;
};

}  // namespace Engine
