// The sound device through SDL2_mixer when there is none: one line says the game runs silent,
// and nothing of the audio libraries' own reaches stderr.
#include "engine/sdl/SdlMixerBackend.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/ScopedEnvironment.h"
#include "engine/TempFolder.h"

namespace {

TEST(SdlMixerBackend, NoSoundCardIsOneLineAndNothingOnStderr) {
    TempFolder folder;
    // ALSA with a card that no machine has: the device cannot open.
    const ScopedEnvironment driver("SDL_AUDIODRIVER", "alsa");
    const ScopedEnvironment device("AUDIODEV", "hw:97");
    const std::string captured = (folder.Path() / "stderr.txt").string();
    std::fflush(stderr);
    const int saved = ::dup(STDERR_FILENO);
    std::FILE* file = std::fopen(captured.c_str(), "w");
    ASSERT_NE(file, nullptr);
    ::dup2(::fileno(file), STDERR_FILENO);
    std::vector<std::string> lines;
    {
        Engine::SdlMixerBackend backend([&](const std::string& line) { lines.push_back(line); });
        EXPECT_FALSE(backend.HasDevice());
    }
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    std::fclose(file);

    std::stringstream text;
    text << std::ifstream(captured).rdbuf();
    EXPECT_EQ(text.str(), "");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("the game runs silent"), std::string::npos) << lines[0];
}

}  // namespace
