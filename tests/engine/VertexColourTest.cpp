// Colours as vertex bytes: rounded, clamped to [0, 1], and a NaN channel (a tween gone wrong)
// drawn as nothing rather than as whatever the conversion happens to give.
#include <gtest/gtest.h>

#include <limits>

#include "engine/Vertex.h"

namespace {

using Engine::Color;
using Engine::Rgba;

TEST(VertexColour, ChannelsAreRoundedAndClampedAndANaNIsNothing) {
    constexpr float NAN_CHANNEL = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        Color color;
        Rgba bytes;
    };
    const Case cases[] = {
        {"whole channels", {1.0f, 0.0f, 1.0f, 1.0f}, {255, 0, 255, 255}},
        {"halves round up", {0.5f, 0.2f, 0.8f, 0.5f}, {128, 51, 204, 128}},
        {"out of range is clamped", {1.7f, -0.3f, 2.0f, -1.0f}, {255, 0, 255, 0}},
        {"a NaN channel is 0", {NAN_CHANNEL, 0.5f, NAN_CHANNEL, NAN_CHANNEL}, {0, 128, 0, 0}},
    };
    for (const Case& c : cases) {
        const Rgba got = Engine::ToRgba(c.color);
        EXPECT_TRUE(got == c.bytes) << c.what << ": got " << int{got.r} << ' ' << int{got.g} << ' '
                                    << int{got.b} << ' ' << int{got.a};
    }
}

}  // namespace
