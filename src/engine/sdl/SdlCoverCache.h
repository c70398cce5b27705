// The last opaque picture stretched over the whole frame (the world's backdrop), kept as drawn,
// for SDL's software renderer: stretching it costs several times a plain copy (past the
// frame's edges SDL first stretches into a scratch surface of its own), so while the picture
// and its corners stay as they were the kept result is copied instead.
#pragma once

#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace Engine {

class SdlCoverCache {
public:
    // Keeps its result on `renderer`, which outlives this object.
    explicit SdlCoverCache(SDL_Renderer* renderer);
    ~SdlCoverCache();
    SdlCoverCache(const SdlCoverCache&) = delete;
    SdlCoverCache& operator=(const SdlCoverCache&) = delete;

    // Draws the triangles, to be drawn unblended into `target` (null: the renderer's own
    // output) of `width` × `height` pixels, through the kept result when they are one square
    // quad over the whole of it; false, with nothing drawn, otherwise.
    bool Draw(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
              int count, SDL_Texture* target, int width, int height);
    // The kept result is drawn anew if it came from `texture` (its pixels changed, or it is gone).
    void Forget(const SDL_Texture* texture);

private:
    static bool Covers(const std::vector<SDL_Vertex>& corners, int width, int height);
    bool Same(const SDL_Texture* texture, const std::vector<SDL_Vertex>& corners, int width,
              int height) const;

    SDL_Renderer* _renderer;
    SDL_Texture* _result = nullptr;        // what was drawn, the frame's size
    const SDL_Texture* _source = nullptr;  // from this picture
    std::vector<SDL_Vertex> _drawn;        // with these corners, in index order
    std::vector<SDL_Vertex> _corners;      // this call's, in index order
    int _width = 0;
    int _height = 0;
};

}  // namespace Engine
