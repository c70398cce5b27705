// PNG files of our images (screenshots; tests read them back), through stb's header-only
// writer and reader.
#pragma once

#include <string>

#include "engine/Image.h"

namespace Engine {

class PngFile {
public:
    // False when the image is empty or the file cannot be written.
    static bool Write(const Image& image, const std::string& path);
    // The image in the file as RGBA; an empty image when it cannot be read or decoded.
    static Image Read(const std::string& path);
};

}  // namespace Engine
