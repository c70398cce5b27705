// Text through SDL2_ttf: one TrueType file for regular and one for bold, opened once per
// pixel size. Our typeface is DejaVu Sans, which the build places in the game's fonts folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/ITextRasterizer.h"

typedef struct _TTF_Font TTF_Font;

namespace Engine {

class SdlTextRasterizer : public ITextRasterizer {
public:
    // The typeface's two files in the fonts folder.
    static constexpr const char* REGULAR_FILE = "DejaVuSans.ttf";
    static constexpr const char* BOLD_FILE = "DejaVuSans-Bold.ttf";

    // Starts SDL2_ttf; `regular` and `bold` are font files (the bold one may be empty, then
    // bold text uses the regular file with the font engine's emboldening).
    SdlTextRasterizer(std::string regular, std::string bold);
    // The typeface's regular and bold files in `fontsFolder`.
    explicit SdlTextRasterizer(const std::filesystem::path& fontsFolder);
    ~SdlTextRasterizer() override;
    SdlTextRasterizer(const SdlTextRasterizer&) = delete;
    SdlTextRasterizer& operator=(const SdlTextRasterizer&) = delete;

    // False when the font engine did not start or the regular font cannot be opened.
    bool Ready();

    Image Rasterize(std::string_view utf8, const FontStyle& style) override;
    int MeasureWidth(std::string_view utf8, const FontStyle& style) override;
    LineMetrics Metrics(const FontStyle& style) override;

private:
    struct Opened {
        FontStyle style;
        TTF_Font* font;
    };

    TTF_Font* FontFor(const FontStyle& style);

    std::string _regular;
    std::string _bold;
    bool _started = false;
    std::vector<Opened> _fonts;
};

}  // namespace Engine
