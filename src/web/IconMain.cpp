// orbital-haul-icons: draws the web app's icons with the game's art library, as PNG files.
// Usage: orbital-haul-icons FOLDER SIZE... (writes FOLDER/icon-SIZE.png for each size).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "art/AppIconArt.h"
#include "art/SpriteLibrary.h"
#include "engine/headless/PngFile.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: orbital-haul-icons FOLDER SIZE...\n", stderr);
        return 2;
    }
    Art::SpriteLibrary sprites;
    const std::string folder = argv[1];
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size < 16 || size > 2048) {
            std::fprintf(stderr, "orbital-haul-icons: not an icon size: %s\n", argv[i]);
            return 2;
        }
        const std::string path = folder + "/icon-" + std::to_string(size) + ".png";
        if (!Engine::PngFile::Write(Art::AppIconArt::Draw(sprites, size), path)) {
            std::fprintf(stderr, "orbital-haul-icons: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
