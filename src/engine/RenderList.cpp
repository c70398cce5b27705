// RenderList: sort by order, batch by texture.
#include "engine/RenderList.h"

#include <algorithm>

#include "engine/IRenderer.h"

namespace Engine {

// Collects textured quads and draws them from the lowest order to the highest, joining neighbours
// with the same texture into one draw call. Draw leaves the quads in place, so they are drawn
// again by the next Draw unless Clear is called between. The index and batch buffers are members
// and are refilled on each use.
void RenderList::AddQuad(int order, TextureHandle texture, const std::array<Vertex, 4>& corners) {
    _quads.push_back({order, static_cast<int>(_quads.size()), texture, corners});
}

void RenderList::Clear() {
    _quads.clear();
}

void RenderList::Draw(IRenderer& renderer) {
    // Indices are sorted so that the quads themselves, with four vertices each, stay put.
    _sorted.resize(_quads.size());
    for (std::size_t i = 0; i < _quads.size(); ++i) {
        _sorted[i] = static_cast<int>(i);
    }
    std::sort(_sorted.begin(), _sorted.end(), [this](int a, int b) {
        const Quad& qa = _quads[static_cast<std::size_t>(a)];
        const Quad& qb = _quads[static_cast<std::size_t>(b)];
        // std::sort does not keep the order of equals, so the sequence number makes later quads
        // land on top.
        return qa.order != qb.order ? qa.order < qb.order : qa.sequence < qb.sequence;
    });
    std::size_t i = 0;
    while (i < _sorted.size()) {
        const TextureHandle texture = _quads[static_cast<std::size_t>(_sorted[i])].texture;
        _batchVertices.clear();
        _batchIndices.clear();
        // Only neighbours are joined, since merging across another texture would change what
        // covers what: textures A, B, A make three calls.
        while (i < _sorted.size() &&
               _quads[static_cast<std::size_t>(_sorted[i])].texture == texture) {
            const Quad& quad = _quads[static_cast<std::size_t>(_sorted[i])];
            // Indices count from the start of the batch: the second quad has base 4 and adds 4, 5,
            // 6, 4, 6, 7.
            const int base = static_cast<int>(_batchVertices.size());
            _batchVertices.insert(_batchVertices.end(), quad.corners.begin(), quad.corners.end());
            for (const int corner : {0, 1, 2, 0, 2, 3}) {
                _batchIndices.push_back(base + corner);
            }
            ++i;
        }
        renderer.DrawTriangles(texture, _batchVertices.data(),
                               static_cast<int>(_batchVertices.size()), _batchIndices.data(),
                               static_cast<int>(_batchIndices.size()));
    }
}

}  // namespace Engine
