// SdlTextRasterizer: blended (anti-aliased) white glyphs, coverage copied into alpha.
#include "engine/sdl/SdlTextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace Engine {

namespace {

// A label cannot ask the font engine for a 0 px or a 5000 px font.
FontStyle Clamped(const FontStyle& style) {
    return {std::clamp(style.pixelSize, FontStyle::MIN_PIXEL_SIZE, FontStyle::MAX_PIXEL_SIZE),
            style.bold};
}

}  // namespace

// Only the library is started here. No font file is touched until FontFor needs it, so a wrong
// path shows up later as a null font.
SdlTextRasterizer::SdlTextRasterizer(std::string regular, std::string bold)
    : _regular(std::move(regular)), _bold(std::move(bold)) {
    _started = TTF_Init() == 0;
}

SdlTextRasterizer::SdlTextRasterizer(const std::filesystem::path& fontsFolder)
    : SdlTextRasterizer((fontsFolder / REGULAR_FILE).string(), (fontsFolder / BOLD_FILE).string()) {
}

SdlTextRasterizer::~SdlTextRasterizer() {
    for (const Opened& opened : _fonts) {
        // Failed opens are kept as null entries. Open fonts must be closed before TTF_Quit shuts
        // the library down.
        if (opened.font != nullptr) {
            TTF_CloseFont(opened.font);
        }
    }
    if (_started) {
        TTF_Quit();
    }
}

bool SdlTextRasterizer::Ready() {
    // Opens the default style's font if needed and leaves the result, even a failure, in the list
    // for later calls.
    return FontFor(FontStyle{}) != nullptr;
}

Image SdlTextRasterizer::Rasterize(std::string_view utf8, const FontStyle& style) {
    TTF_Font* font = FontFor(style);
    if (font == nullptr || utf8.empty()) {
        return Image();
    }
    const std::string text(utf8);  // the font engine wants a terminated string
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255});
    if (rendered == nullptr) {
        return Image();
    }
    // RGBA32 is a byte order, alpha last on every platform, so the loop below can read coverage at
    // byte 3 of each pixel.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (rgba == nullptr) {
        return Image();
    }
    Image image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    const auto* source = static_cast<const unsigned char*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are pitch bytes apart, which can be more than width * 4 because of padding.
        const unsigned char* row = source + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            image.Set(x, y, {255, 255, 255, row[x * 4 + 3]});
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

int SdlTextRasterizer::MeasureWidth(std::string_view utf8, const FontStyle& style) {
    TTF_Font* font = FontFor(style);
    if (font == nullptr || utf8.empty()) {
        return 0;
    }
    const std::string text(utf8);
    int width = 0;
    int height = 0;
    return TTF_SizeUTF8(font, text.c_str(), &width, &height) == 0 ? width : 0;
}

ITextRasterizer::LineMetrics SdlTextRasterizer::Metrics(const FontStyle& style) {
    TTF_Font* font = FontFor(style);
    if (font == nullptr) {
        return {};
    }
    // SDL_ttf reports the descent as a negative offset from the baseline, so -5 becomes a depth of
    // 5.
    return {TTF_FontAscent(font), -TTF_FontDescent(font), TTF_FontLineSkip(font)};
}

TTF_Font* SdlTextRasterizer::FontFor(const FontStyle& requested) {
    if (!_started) {
        return nullptr;
    }
    // Clamping comes before the lookup, so sizes beyond a limit share the limit's entry instead of
    // each opening the file again.
    const FontStyle style = Clamped(requested);
    for (const Opened& opened : _fonts) {
        if (opened.style == style) {
            return opened.font;
        }
    }
    const bool ownBold = style.bold && !_bold.empty();
    TTF_Font* font = TTF_OpenFont((ownBold ? _bold : _regular).c_str(), style.pixelSize);
    // The emboldening is set on this handle alone. Regular text of the same size has its own entry
    // and is not affected.
    if (font != nullptr && style.bold && !ownBold) {
        TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    }
    // A failure is remembered too, so a missing file is not retried every frame.
    _fonts.push_back({style, font});
    return font;
}

}  // namespace Engine
