// A texture the renderer holds, named by a small number; 0 is "no texture" (drawn as a
// plain colour).
#pragma once

#include <cstdint>

namespace Engine {

struct TextureHandle {
    std::uint32_t id = 0;

    explicit operator bool() const { return id != 0; }
    bool operator==(const TextureHandle&) const = default;
};

}  // namespace Engine
