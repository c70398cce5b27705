// The WAVE files our sounds ship in: 16-bit PCM, one or two channels, read into a clip and
// written from one. Reading checks every size against the bytes it has, so a short or odd file
// is refused with a reason rather than read past its end.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/AudioClip.h"

namespace Engine {

class WavFile {
public:
    // The clip in `bytes`, named `name`; null with `error` set when they are not 16-bit PCM WAVE.
    static std::shared_ptr<const AudioClip> Parse(const std::vector<unsigned char>& bytes,
                                                  std::string name, std::string& error);
    // The same from a file.
    static std::shared_ptr<const AudioClip> Read(const std::filesystem::path& file,
                                                 std::string name, std::string& error);
    // The clip as a WAVE file's bytes (little-endian, a "fmt " and a "data" chunk).
    static std::vector<unsigned char> Encode(const AudioClip& clip);
    // Writes Encode(clip) to `file`; false with `error` set when it could not.
    static bool Write(const AudioClip& clip, const std::filesystem::path& file, std::string& error);
};

}  // namespace Engine
