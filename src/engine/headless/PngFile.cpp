// PngFile: the one translation unit that compiles stb's image writer and reader.
#include "engine/headless/PngFile.h"

#include <cstring>

#include "engine/ThirdPartyWarnings.h"

THIRD_PARTY_WARNINGS_OFF
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO_FILE_OPEN_CHECK
#include <stb_image.h>
THIRD_PARTY_WARNINGS_ON

namespace Engine {

namespace {

// A screenshot is at most a phone screen; anything larger is not one of ours.
constexpr int MAX_SIDE = 16384;

}  // namespace

bool PngFile::Write(const Image& image, const std::string& path) {
    if (image.Empty() || path.empty()) {
        return false;
    }
    return stbi_write_png(path.c_str(), image.Width(), image.Height(), 4, image.Pixels().data(),
                          image.Width() * 4) != 0;
}

Image PngFile::Read(const std::string& path) {
    int width = 0;
    int height = 0;
    int channels = 0;
    if (stbi_info(path.c_str(), &width, &height, &channels) == 0 || width <= 0 || height <= 0 ||
        width > MAX_SIDE || height > MAX_SIDE) {
        return Image();
    }
    unsigned char* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (pixels == nullptr) {
        return Image();
    }
    Image image(width, height);
    std::memcpy(image.Pixels().data(), pixels, image.Pixels().size());
    stbi_image_free(pixels);
    return image;
}

}  // namespace Engine
