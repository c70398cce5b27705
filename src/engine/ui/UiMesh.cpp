// UiMesh: batches that break where the texture or the clip changes.
#include "engine/ui/UiMesh.h"

#include <algorithm>

#include "engine/IRenderer.h"

namespace Engine::UI {

// Gathers triangles into shared vertex and index arrays and cuts them into batches, so a run of
// calls with one texture and one clip becomes a single draw call. Setting a clip only stores it;
// it takes effect when the next triangles look for their batch. Clearing also drops the clip, so a
// rebuilt mesh starts unclipped, while drawing leaves the mesh unchanged.
void UiMesh::Clear() {
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    _clip.reset();
}

UiMesh::Batch& UiMesh::BatchFor(TextureHandle texture) {
    // Just the last batch can be extended, which keeps the drawing order: textures A, B, A give
    // three batches, as joining the second A to the first would put it under B.
    if (_batches.empty() || _batches.back().texture != texture || _batches.back().clip != _clip) {
        Batch batch;
        batch.texture = texture;
        batch.clip = _clip;
        batch.firstVertex = static_cast<int>(_vertices.size());
        batch.firstIndex = static_cast<int>(_indices.size());
        _batches.push_back(batch);
    }
    return _batches.back();
}

void UiMesh::AddQuad(TextureHandle texture, const std::array<Vertex, 4>& corners) {
    static constexpr std::array<int, 6> QUAD = {0, 1, 2, 0, 2, 3};
    AddTriangles(texture, corners.data(), 4, QUAD.data(), 6);
}

void UiMesh::AddTriangles(TextureHandle texture, const Vertex* vertices, int vertexCount,
                          const int* indices, int indexCount) {
    if (vertexCount <= 0 || indexCount <= 0) {
        return;
    }
    Batch& batch = BatchFor(texture);
    for (int i = 0; i < indexCount; ++i) {
        // The batch's vertex count still excludes this call, so indices stay relative to the
        // batch: a second quad in it gets 4, 5, 6, 4, 6, 7. Raise the count only after this loop.
        _indices.push_back(indices[i] + batch.vertexCount);
    }
    for (int i = 0; i < vertexCount; ++i) {
        // A renderer may refuse a whole batch over one coordinate a rounding error put just
        // outside the texture.
        Vertex vertex = vertices[i];
        vertex.uv.x = std::clamp(vertex.uv.x, 0.0f, 1.0f);
        vertex.uv.y = std::clamp(vertex.uv.y, 0.0f, 1.0f);
        _vertices.push_back(vertex);
    }
    batch.vertexCount += vertexCount;
    batch.indexCount += indexCount;
}

void UiMesh::Draw(IRenderer& renderer) const {
    for (const Batch& batch : _batches) {
        renderer.SetClipRect(batch.clip ? &*batch.clip : nullptr);
        renderer.DrawTriangles(batch.texture, _vertices.data() + batch.firstVertex,
                               batch.vertexCount, _indices.data() + batch.firstIndex,
                               batch.indexCount);
    }
    renderer.SetClipRect(nullptr);
}

}  // namespace Engine::UI
