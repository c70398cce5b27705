// SdlRenderer: RGBA textures with straight alpha, geometry in frame pixels.
#include "engine/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace Engine {

namespace {

// Keeps pictures as SDL textures and turns triangle lists into as few geometry calls as it can. A
// draw is converted into scratch vertices, sifted by Loosen, moved onto atlas page coordinates
// where the picture is packed, then added by Queue to one waiting batch. That batch goes out
// through Flush when the texture or blend mode changes, and before the clip, target, pixels or a
// texture are touched, so drawing order holds. On SDL's software renderer, two caches take a
// separate path: runs of one colour use tinted copies, and opaque pictures with textures of their
// own are first offered to the cover cache.
constexpr int ATLAS_PAGE_TEXELS = 2048;  // texels a side of an atlas page
constexpr int ATLAS_BORDER = 1;          // texels of repeated edge round each picture on a page
constexpr int LARGEST_PACKED = 512;      // a picture wider or taller has a texture of its own

// `image` with its edge texels repeated `ATLAS_BORDER` deep all round.
Image Bordered(const Image& image) {
    // A 3 × 2 picture becomes 5 × 4, with rows of 20 bytes. Linear filtering at the picture's rim
    // then blends with its own repeated edge and not with a neighbour on the page.
    const int width = image.Width();
    Image bordered(width + 2 * ATLAS_BORDER, image.Height() + 2 * ATLAS_BORDER);
    const std::size_t row = static_cast<std::size_t>(bordered.Width()) * 4;
    for (int y = 0; y < bordered.Height(); ++y) {
        // Clamping repeats the first and last rows: with a height of 2, output rows 0 to 3 read
        // source rows 0, 0, 1, 1. It needs a picture of at least one row, which holds because
        // CreateTexture turns empty images away.
        const int from = std::clamp(y - ATLAS_BORDER, 0, image.Height() - 1);
        const std::uint8_t* source = image.Pixels().data() + static_cast<std::size_t>(from) *
                                                                 static_cast<std::size_t>(width) *
                                                                 4;
        std::uint8_t* out = bordered.Pixels().data() + static_cast<std::size_t>(y) * row;
        for (int x = 0; x < ATLAS_BORDER; ++x) {
            std::memcpy(out + x * 4, source, 4);
            std::memcpy(out + (ATLAS_BORDER + width + x) * 4, source + (width - 1) * 4, 4);
        }
        std::memcpy(out + ATLAS_BORDER * 4, source, static_cast<std::size_t>(width) * 4);
    }
    return bordered;
}

// Looks at every fourth byte from index 3, the alpha in RGBA order, and stops at the first that is
// not 255. The answer decides whether the picture may be drawn unblended.
bool Opaque(const Image& image) {
    const std::vector<std::uint8_t>& pixels = image.Pixels();
    for (std::size_t i = 3; i < pixels.size(); i += 4) {
        if (pixels[i] != 255) {
            return false;
        }
    }
    return true;
}

// Alpha counts too, so half-transparent white is not white. Plain white leaves the texels as they
// are, so DrawTinted asks for no tinted copy.
bool NotWhite(const SDL_Color& color) {
    return color.r != 255 || color.g != 255 || color.b != 255 || color.a != 255;
}

// The spread of three values along one axis: 0.2, 0.9 and 0.5 give 0.7. Loosen uses it for both
// positions and texture coordinates.
float Extent(float a, float b, float c) {
    return std::max({a, b, c}) - std::min({a, b, c});
}

bool SameColor(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer)
    : _renderer(renderer), _atlas(ATLAS_PAGE_TEXELS, ATLAS_BORDER) {
    // Triangles without a texture take the renderer's own draw blend mode, as Flush can set a mode
    // only on a texture.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    const bool known = SDL_GetRendererInfo(_renderer, &info) == 0;
    // A reported limit of 0 gives no bound, so the page size stays. With a limit of 1024 × 2048,
    // pages shrink to 1024 a side, the smaller of the two, since pages are square. Nothing has
    // been packed yet, so replacing the atlas loses no place.
    if (known && info.max_texture_width > 0 &&
        (info.max_texture_width < ATLAS_PAGE_TEXELS ||
         info.max_texture_height < ATLAS_PAGE_TEXELS)) {
        _atlas =
            TextureAtlas(std::min(info.max_texture_width, info.max_texture_height), ATLAS_BORDER);
    }
    // The two caches are made together or not at all, which is why other methods test _tints alone
    // before using both.
    if (known && (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
        _tints = std::make_unique<SdlTintCache>(_renderer);
        _covers = std::make_unique<SdlCoverCache>(_renderer);
    }
}

SdlRenderer::~SdlRenderer() {
    // Sends the waiting batch and drops the frame while the textures that batch points to still
    // exist.
    SetFrameSize(0, 0);
    _tints.reset();
    _covers.reset();
    for (const Slot& slot : _slots) {
        // A packed slot borrows its page's texture. Pages are destroyed once, below, and not once
        // for each picture on them.
        if (slot.texture != nullptr && !slot.place) {
            SDL_DestroyTexture(slot.texture);
        }
    }
    for (SDL_Texture* page : _pages) {
        SDL_DestroyTexture(page);
    }
}

std::optional<TextureAtlas::Place> SdlRenderer::Pack(const Image& image) {
    if (image.Width() > LARGEST_PACKED || image.Height() > LARGEST_PACKED) {
        return std::nullopt;
    }
    const std::optional<TextureAtlas::Place> place = _atlas.Add(image.Width(), image.Height());
    if (!place) {
        return std::nullopt;
    }
    // Pages are made when a place first needs them, up to and including its page number: with one
    // page made and a place on page 2, two more follow. The index in _pages therefore stays equal
    // to the atlas's page number.
    while (static_cast<int>(_pages.size()) <= place->page) {
        SDL_Texture* page =
            SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                              _atlas.PageSize(), _atlas.PageSize());
        if (page == nullptr) {
            // Gives the place back, so the atlas does not count space on a page that was never
            // made. CreateTexture then falls back to a texture of the picture's own.
            _atlas.Remove(*place);
            return std::nullopt;
        }
        SDL_SetTextureBlendMode(page, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(page, SDL_ScaleModeLinear);
        _pages.push_back(page);
    }
    return place;
}

void SdlRenderer::Upload(const Slot& slot, const Image& image) {
    if (!slot.place) {
        SDL_UpdateTexture(slot.texture, nullptr, image.Pixels().data(), image.Width() * 4);
        return;
    }
    const Image bordered = Bordered(image);
    // The place's rect is the picture alone, so the upload starts one border further up and left.
    // A 30 × 20 picture placed at (101, 51) writes 32 × 22 texels from (100, 50).
    const SDL_Rect area{slot.place->rect.x - ATLAS_BORDER, slot.place->rect.y - ATLAS_BORDER,
                        bordered.Width(), bordered.Height()};
    SDL_UpdateTexture(slot.texture, &area, bordered.Pixels().data(), bordered.Width() * 4);
}

TextureHandle SdlRenderer::CreateTexture(const Image& image) {
    if (image.Empty()) {
        return {};
    }
    // Waiting draws may use the page about to be written, so they go out before the upload.
    Flush();
    // The pixels are copied into the slot only when tinted copies may be made from them later;
    // otherwise it holds an empty image.
    Slot slot{nullptr,    image.Width(), image.Height(), Opaque(image), _tints ? image : Image(),
              Pack(image)};
    if (slot.place) {
        slot.texture = _pages[static_cast<std::size_t>(slot.place->page)];
    } else {
        slot.texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32,
                                         SDL_TEXTUREACCESS_STATIC, image.Width(), image.Height());
        if (slot.texture == nullptr) {
            return {};
        }
        SDL_SetTextureBlendMode(slot.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(slot.texture, SDL_ScaleModeLinear);
    }
    Upload(slot, image);
    // A released id is reused before the list grows. Ids are the slot index plus one, which leaves
    // 0 to mean no texture.
    if (!_free.empty()) {
        const std::uint32_t id = _free.back();
        _free.pop_back();
        _slots[id - 1] = std::move(slot);
        return {id};
    }
    _slots.push_back(std::move(slot));
    return {static_cast<std::uint32_t>(_slots.size())};
}

bool SdlRenderer::UpdateTexture(TextureHandle texture, const Image& image) {
    const Slot* found = Find(texture);
    // The size must match, because the texture or atlas place was made for exactly that many
    // texels. A mismatch returns false and leaves the old picture in use.
    if (found == nullptr || found->width != image.Width() || found->height != image.Height()) {
        return false;
    }
    Flush();
    Slot& slot = _slots[texture.id - 1];
    // New pixels can change whether blending is needed, and they outdate copies made from the old
    // ones, so the flag is worked out again and both caches forget the texture.
    slot.opaque = Opaque(image);
    if (_tints) {
        slot.picture = image;
        _tints->Forget(texture.id);
        _covers->Forget(slot.texture);
    }
    Upload(slot, image);
    return true;
}

void SdlRenderer::DestroyTexture(TextureHandle texture) {
    if (Find(texture) == nullptr) {
        return;
    }
    // Waiting triangles still refer to this texture or its place on a page, so they must be drawn
    // before it is released.
    Flush();
    Slot& slot = _slots[texture.id - 1];
    if (_tints) {
        _tints->Forget(texture.id);
        _covers->Forget(slot.texture);
    }
    if (slot.place) {
        _atlas.Remove(*slot.place);
    } else {
        SDL_DestroyTexture(slot.texture);
    }
    // An empty slot has a null texture, so Find rejects the id until it is handed out again. The
    // free list must hold each empty slot once, as LiveTextures subtracts its length.
    slot = Slot{};
    _free.push_back(texture.id);
}

void SdlRenderer::TextureSize(TextureHandle texture, int& width, int& height) const {
    const Slot* slot = Find(texture);
    width = slot != nullptr ? slot->width : 0;
    height = slot != nullptr ? slot->height : 0;
}

bool SdlRenderer::SetFrameSize(int width, int height) {
    Flush();
    // A change of target leaves SDL's clip behind; the frame starts unclipped either way.
    _clip.reset();
    SDL_RenderSetClipRect(_renderer, nullptr);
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
    // The new frame is bound before the old one is destroyed, so a failure can still go back to
    // the old target. A null _frame there means the renderer's own output.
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
    // Draws queued earlier belong beneath the clear; sent afterwards, they would show on top of
    // it.
    Flush();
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
    // Blending can be skipped only if the picture and every vertex are fully opaque. Without a
    // texture this stays false.
    bool opaque = slot != nullptr && slot->opaque;
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        opaque = opaque && v.color.a == 255;
        SDL_Vertex& out = _scratch[static_cast<std::size_t>(i)];
        out.position = {v.position.x, v.position.y};
        out.color = {v.color.r, v.color.g, v.color.b, v.color.a};
        out.tex_coord = {v.uv.x, v.uv.y};
    }
    Loosen(slot, indices, indexCount);
    // Loosen may have dropped triangles and appended vertices, so the counts and indices are taken
    // afresh. The pointer to _scratch is taken only after this, because growing can move its
    // storage.
    vertexCount = static_cast<int>(_scratch.size());
    indices = _indices.data();
    indexCount = static_cast<int>(_indices.size());
    if (indexCount == 0) {
        return;
    }
    const SDL_Vertex* drawn = _scratch.data();
    if (slot != nullptr && slot->place) {
        // The picture's coordinates onto its place on the page (kept inside the picture: past
        // its border lie its neighbours).
        const RectInt& rect = slot->place->rect;
        const auto page = static_cast<float>(_atlas.PageSize());
        // Example: on a 2048 page, a picture at x 100 and 50 wide maps 0.5 to (100 + 25) / 2048,
        // about 0.061.
        const auto onPage = [page](float at, int offset, int length) {
            return (static_cast<float>(offset) +
                    std::clamp(at, 0.0f, 1.0f) * static_cast<float>(length)) /
                   page;
        };
        // Mapped into a copy, since DrawTinted still needs _scratch with coordinates over the
        // picture alone. Both arrays keep the same order, so one index list serves either.
        _mapped = _scratch;
        for (SDL_Vertex& vertex : _mapped) {
            vertex.tex_coord = {onPage(vertex.tex_coord.x, rect.x, rect.width),
                                onPage(vertex.tex_coord.y, rect.y, rect.height)};
        }
        drawn = _mapped.data();
    }
    SDL_Texture* native = slot != nullptr ? slot->texture : nullptr;
    const bool kept = slot != nullptr && !slot->place;
    if (slot != nullptr && _tints) {
        DrawTinted(texture.id, *slot, drawn, vertexCount, indices, indexCount);
        return;
    }
    Queue(native, opaque, kept, false, drawn, vertexCount, indices, indexCount);
}

void SdlRenderer::Loosen(const Slot* slot, const int* indices, int indexCount) {
    _indices.clear();
    // Indices go in threes, and an incomplete triple at the end is dropped: 7 indices make two
    // triangles.
    for (int first = 0; first + 2 < indexCount; first += 3) {
        const int corners[3] = {indices[first], indices[first + 1], indices[first + 2]};
        const SDL_Vertex& a = _scratch[static_cast<std::size_t>(corners[0])];
        const SDL_Vertex& b = _scratch[static_cast<std::size_t>(corners[1])];
        const SDL_Vertex& c = _scratch[static_cast<std::size_t>(corners[2])];
        // Twice the signed area. Corners (0, 0), (4, 0) and (8, 0) give 4 × 0 − 0 × 8 = 0. Only
        // zero is tested for, so either winding is kept.
        const float area = (b.position.x - a.position.x) * (c.position.y - a.position.y) -
                           (b.position.y - a.position.y) * (c.position.x - a.position.x);
        if (area == 0.0f) {
            continue;  // covers no pixel, though SDL would fill it a pixel thick
        }
        // Across less than a texel of the picture where it is some pixels wide (or high).
        const auto thinAlong = [&a, &b, &c](float SDL_FPoint::*axis, int texels) {
            return Extent(a.position.*axis, b.position.*axis, c.position.*axis) > 0.0f &&
                   Extent(a.tex_coord.*axis, b.tex_coord.*axis, c.tex_coord.*axis) *
                           static_cast<float>(texels) <
                       1.0f;
        };
        // On a picture 32 texels wide, a coordinate spread of 0.01 covers 0.32 of a texel and is
        // thin; 0.05 covers 1.6 and is not. This is settled before any vertex is appended, as
        // appending may move the vertices that a, b and c refer to.
        const bool thin = slot != nullptr && (thinAlong(&SDL_FPoint::x, slot->width) ||
                                              thinAlong(&SDL_FPoint::y, slot->height));
        for (const int corner : corners) {
            if (thin) {
                // Corners of its own: no neighbour pairs with it into a rectangle.
                _indices.push_back(static_cast<int>(_scratch.size()));
                _scratch.push_back(_scratch[static_cast<std::size_t>(corner)]);
            } else {
                _indices.push_back(corner);
            }
        }
    }
}

void SdlRenderer::Queue(SDL_Texture* texture, bool opaque, bool kept, bool white,
                        const SDL_Vertex* vertices, int vertexCount, const int* indices,
                        int count) {
    // The cover cache draws at once, outside the batch, so earlier draws are flushed first and the
    // blend mode is set here. If it declines, the triangles join the now empty batch as usual.
    if (opaque && kept && !white && _covers) {
        Flush();
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        if (_covers->Draw(texture, vertices, vertexCount, indices, count, _frame, OutputWidth(),
                          OutputHeight())) {
            return;
        }
    }
    // One geometry call has one texture and one blend mode. Pictures on the same page share a
    // texture, so their draws can join.
    if (!_batch.indices.empty() && (texture != _batch.texture || opaque != _batch.opaque)) {
        Flush();
    }
    _batch.texture = texture;
    _batch.opaque = opaque;
    // Only the vertices the triangles use, each once, their sharing kept (the software
    // renderer draws two triangles that share an edge as one rectangle).
    if (_batchSlot.size() < static_cast<std::size_t>(vertexCount)) {
        _batchSlot.resize(static_cast<std::size_t>(vertexCount), -1);
    }
    // Indices 10, 11, 12, 10, 12, 13 put four vertices into an empty batch and become 0, 1, 2, 0,
    // 2, 3.
    for (int i = 0; i < count; ++i) {
        int& place = _batchSlot[static_cast<std::size_t>(indices[i])];
        if (place < 0) {
            place = static_cast<int>(_batch.vertices.size());
            _batch.vertices.push_back(vertices[indices[i]]);
            if (white) {
                _batch.vertices.back().color = {255, 255, 255, 255};
            }
        }
        _batch.indices.push_back(place);
    }
    // Puts back -1 just where this call wrote, so the map is clean for the next call without
    // sweeping all its entries.
    for (int i = 0; i < count; ++i) {
        _batchSlot[static_cast<std::size_t>(indices[i])] = -1;
    }
}

// Const so that ReadPixels can call it; the batch and call counter are mutable for that. An empty
// batch sends nothing and is not counted.
void SdlRenderer::Flush() const {
    if (_batch.indices.empty()) {
        return;
    }
    if (_batch.texture != nullptr) {
        // Blending an opaque picture changes nothing but costs the software renderer about
        // half its fill time.
        SDL_SetTextureBlendMode(_batch.texture,
                                _batch.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    SDL_RenderGeometry(_renderer, _batch.texture, _batch.vertices.data(),
                       static_cast<int>(_batch.vertices.size()), _batch.indices.data(),
                       static_cast<int>(_batch.indices.size()));
    ++_calls;
    _batch.vertices.clear();
    _batch.indices.clear();
}

void SdlRenderer::DrawTinted(std::uint32_t id, const Slot& slot, const SDL_Vertex* drawn,
                             int vertexCount, const int* indices, int indexCount) {
    const auto color = [this, indices](int index) -> const SDL_Color& {
        return _scratch[static_cast<std::size_t>(indices[index])].color;
    };
    // A triangle is of one colour when its three corners are; a run is consecutive triangles
    // of one colour, or of mixed ones.
    const auto uniform = [&color](int first) {
        return SameColor(color(first), color(first + 1)) &&
               SameColor(color(first), color(first + 2));
    };
    // Triangles coloured red, red, blue, mixed, mixed make three runs, of two, one and two. Runs
    // are queued in order, so overlapping triangles keep their layering.
    int start = 0;
    while (start + 2 < indexCount) {
        const bool single = uniform(start);
        int end = start + 3;
        while (end + 2 < indexCount && uniform(end) == single &&
               (!single || SameColor(color(end), color(start)))) {
            end += 3;
        }
        SDL_Texture* tinted = nullptr;
        // A run of mixed colours, or a plain white one, leaves tinted null and is drawn from the
        // slot's own texture with its vertex colours, as is a run for which the cache returns no
        // copy.
        if (single && NotWhite(color(start))) {
            tinted = _tints->Find(
                id, {color(start).r, color(start).g, color(start).b, color(start).a}, slot.picture);
        }
        if (tinted != nullptr) {
            // The copy spans the picture alone, drawn white: the colour is in its texels.
            Queue(tinted, slot.opaque && color(start).a == 255, false, true, _scratch.data(),
                  vertexCount, indices + start, end - start);
        } else {
            // Worked out for each run, so one translucent run does not make the others blend.
            bool opaque = slot.opaque;
            for (int i = start; i < end; ++i) {
                opaque = opaque && color(i).a == 255;
            }
            Queue(slot.texture, opaque, !slot.place, false, drawn, vertexCount, indices + start,
                  end - start);
        }
        start = end;
    }
}

void SdlRenderer::SetClipRect(const RectInt* rect) {
    const std::optional<RectInt> wanted = rect != nullptr ? std::optional(*rect) : std::nullopt;
    if (wanted == _clip) {
        return;  // the waiting batch goes on
    }
    // The batch was queued under the old clip, and SDL applies the clip in force when the geometry
    // is sent.
    Flush();
    _clip = wanted;
    if (rect == nullptr) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    const SDL_Rect clip{rect->x, rect->y, rect->width, rect->height};
    SDL_RenderSetClipRect(_renderer, &clip);
}

Image SdlRenderer::ReadPixels() const {
    Flush();
    Image image(OutputWidth(), OutputHeight());
    // An empty image is the answer both for an output without pixels and for a failed read, so
    // callers need check only that.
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
    Flush();
    SDL_RenderPresent(_renderer);
}

int SdlRenderer::LiveTextures() const {
    return static_cast<int>(_slots.size() - _free.size());
}

const SdlRenderer::Slot* SdlRenderer::Find(TextureHandle texture) const {
    // Rejects id 0, ids past the list and released slots. The pointer returned is into _slots, so
    // it holds only until CreateTexture next grows the list.
    if (texture.id == 0 || texture.id > _slots.size()) {
        return nullptr;
    }
    const Slot& slot = _slots[texture.id - 1];
    return slot.texture != nullptr ? &slot : nullptr;
}

}  // namespace Engine
