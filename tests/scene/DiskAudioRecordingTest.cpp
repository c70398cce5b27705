// The desktop build's real sound path, heard through SDL's disk audio driver (it writes what
// the device plays to a file): the game starts on the SDL backend, a player buys planet 0, and
// the recording of the first minute is the shipped music at the sources' volume, looping into
// itself, with the planet-open clip laid over it where the purchase's frame fell. The game's
// frames follow the device's clock (the driver runs faster than real time), and the device is
// held still while a frame runs, so each frame, and the one that buys the planet, has an exact
// place in the recording. The device starts writing before the test can listen to the mixer
// (silence, while it opens; more of it the busier the machine), so the recording is placed by
// finding in it exactly what the mixer handed the device.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/ManualClock.h"
#include "core/StderrLogSink.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/ScopedEnvironment.h"
#include "engine/TempFolder.h"
#include "engine/headless/HeadlessLoop.h"
#include "engine/sdl/SdlMixerBackend.h"
#include "runner/Gestures.h"
#include "scene/Game.h"
#include "scene/SoundLibrary.h"
#include "services/MemorySaveStorage.h"
#include "services/SoundService.h"
#include "views/MainShipView.h"

namespace {

constexpr int RATE = 44100;
constexpr int FRAMES_PER_STEP = RATE / 60;    // audio frames in one game frame
constexpr int BUFFER = 1024;                  // the backend's device buffer, in frames
constexpr double RECORD_SECONDS = 61.5;       // the first minute and the loop's join
constexpr const char* BUFFER_DELAY_MS = "2";  // per 23 ms buffer: about ten times real time
constexpr int LEVEL_SLACK = 2;                // rounding of the mixer's volume, in sample steps

std::atomic<long long> mixedFrames{0};
std::vector<std::int16_t> mixedLeft;  // the left channel of every frame counted

void CountMixed(void*, Uint8* stream, int bytes) {
    const int frames = bytes / 4;  // 16-bit stereo
    const auto* samples = reinterpret_cast<const std::int16_t*>(stream);
    for (int i = 0; i < frames; ++i) {
        mixedLeft.push_back(samples[2 * i]);
    }
    mixedFrames += frames;
}

// The sources' volume as SDL_mixer applies it: a channel volume out of 128, truncating.
int AtSourceVolume(int sample) {
    const int volume =
        static_cast<int>(Services::SoundService::SOURCE_VOLUME * MIX_MAX_VOLUME + 0.5f);
    return sample * volume / MIX_MAX_VOLUME;
}

// The one device open in this process (SDL_mixer keeps its id to itself).
SDL_AudioDeviceID OpenDevice() {
    constexpr SDL_AudioDeviceID MOST = 16;
    for (SDL_AudioDeviceID id = 1; id < MOST; ++id) {
        if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING) {
            return id;
        }
    }
    return 0;
}

// Holds the device's mixing still for as long as it lives.
class DeviceHeld {
public:
    explicit DeviceHeld(SDL_AudioDeviceID device) : _device(device) {
        SDL_LockAudioDevice(_device);
    }
    ~DeviceHeld() { SDL_UnlockAudioDevice(_device); }
    DeviceHeld(const DeviceHeld&) = delete;
    DeviceHeld& operator=(const DeviceHeld&) = delete;

private:
    SDL_AudioDeviceID _device;
};

std::vector<std::int16_t> LeftChannel(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::int16_t> left;
    std::int16_t frame[2];
    while (in.read(reinterpret_cast<char*>(frame), sizeof frame)) {
        left.push_back(frame[0]);
    }
    return left;
}

}  // namespace

TEST(DiskAudio, TheFirstMinuteIsTheShippedMusicWithThePlanetOpenClipAtThePurchasesFrame) {
    TempFolder folder;
    const std::filesystem::path recording = folder.Path() / "recording.raw";
    const ScopedEnvironment driver("SDL_AUDIODRIVER", "disk");
    const ScopedEnvironment file("SDL_DISKAUDIOFILE", recording.string());
    const ScopedEnvironment delay("SDL_DISKAUDIODELAY", BUFFER_DELAY_MS);

    std::vector<std::int16_t> left;
    long long musicStart = 0;     // device frames when the game started (its music with it)
    long long purchaseFrame = 0;  // device frames when the purchase's frame began
    {
        Core::ManualClock clock(1'767'000'000);
        Core::StderrLogSink sink;
        Services::MemorySaveStorage saves;
        Engine::SdlMixerBackend audio([](const std::string& line) { ADD_FAILURE() << line; });
        ASSERT_TRUE(audio.HasDevice());
        const SDL_AudioDeviceID device = OpenDevice();
        ASSERT_NE(device, 0u);
        mixedLeft.clear();
        mixedLeft.reserve(static_cast<std::size_t>((RECORD_SECONDS + 1.0) * RATE));
        Mix_SetPostMix(CountMixed, nullptr);

        Scene::GameOptions options;
        options.configDir = std::filesystem::path(OH_TEST_DATA_DIR) / "config";
        options.dataDir = folder.Path() / "data";
        options.soundsDir = OH_TEST_SOUNDS_DIR;
        std::filesystem::create_directories(options.dataDir);
        std::optional<DeviceHeld> held(device);
        musicStart = mixedFrames;
        Scene::Game game(options, {clock, sink, audio, saves});
        held.reset();
        Engine::HeadlessLoop loop(game);
        long long steps = 0;
        long long frameStart = 0;  // device frames when the last frame ran
        auto frame = [&] {
            // Wait for the device to reach this frame's time, then run the frame.
            while (mixedFrames < musicStart + steps * FRAMES_PER_STEP) {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
            const DeviceHeld still(device);
            frameStart = mixedFrames;
            clock.Advance(loop.StepSeconds());
            loop.Step();
            ++steps;
        };
        Runner::Gestures gestures([&](const Engine::InputEvent& e) { loop.Push(e); }, frame,
                                  loop.StepSeconds());
        auto planetOpen = [&] {
            return game.Services().Saves().GlobalSave()->Planets.at(0)->IsOpen();
        };

        const int arrival = static_cast<int>((Views::MainShipView::ARRIVAL_SECONDS + 2.5f) * 60);
        for (int i = 0; i < arrival; ++i) {
            frame();
        }
        Engine::Camera* camera = Engine::Camera::FindMain(game.Engine().GetScene());
        ASSERT_NE(camera, nullptr);
        camera->SetScreenSize(1080, 1920);
        const Engine::Vector3 at = camera->WorldToScreenPoint(
            game.Engine().GetScene().Find("World/Planets/Planet 0")->GetTransform().Position());
        gestures.Tap({at.x, at.y});
        while (!planetOpen() && steps < 60 * 20) {
            frame();
        }
        purchaseFrame = frameStart;
        ASSERT_TRUE(planetOpen());
        while (mixedFrames < musicStart + static_cast<long long>(RECORD_SECONDS * RATE)) {
            frame();
        }
        Mix_SetPostMix(nullptr, nullptr);
    }  // the device closes and the file is complete
    left = LeftChannel(recording);

    Core::StderrLogSink sink;
    Core::Log log(sink);
    const Scene::SoundLibrary sounds = Scene::SoundLibrary::Load(OH_TEST_SOUNDS_DIR, log);
    const std::vector<std::int16_t>& music = sounds.Music()->Samples();
    const std::vector<std::int16_t>& open = sounds.Clips().planetOpen->Samples();

    // The recording is the silence the device wrote before the test listened, then exactly what
    // the mixer handed it from there on.
    const auto heard = std::search(left.begin(), left.end(), mixedLeft.begin(), mixedLeft.end());
    ASSERT_NE(heard, left.end()) << "the recording is not what the mixer handed the device";
    const auto lead = static_cast<std::size_t>(heard - left.begin());

    // Silence until the first buffer the device mixed after the game started; from there every
    // sample is the music's.
    const std::size_t onset = lead + static_cast<std::size_t>(musicStart);
    ASSERT_GE(left.size(), onset + static_cast<std::size_t>(RECORD_SECONDS * RATE) - 2 * BUFFER);
    EXPECT_TRUE(std::all_of(left.begin(), left.begin() + static_cast<std::ptrdiff_t>(onset),
                            [](std::int16_t s) { return s == 0; }));
    const std::size_t end = onset + static_cast<std::size_t>((RECORD_SECONDS - 0.1) * RATE);
    std::vector<int> rest(end - onset);  // what the music does not explain
    for (std::size_t n = onset; n < end; ++n) {
        rest[n - onset] = left[n] - AtSourceVolume(music[(n - onset) % music.size()]);
    }

    // The clip's start, searched near where the purchase's frame fell.
    const long long expected = purchaseFrame - musicStart;
    long long found = -1;
    long long bestError = -1;
    constexpr int PROBE = 2048;
    for (long long at = std::max(0LL, expected - 4 * BUFFER); at < expected + 4 * BUFFER; ++at) {
        long long error = 0;
        for (int k = 0; k < PROBE; ++k) {
            error += std::abs(rest[static_cast<std::size_t>(at + k)] - AtSourceVolume(open[k]));
        }
        if (bestError < 0 || error < bestError) {
            bestError = error;
            found = at;
        }
    }
    EXPECT_EQ(found, expected);  // the first sound the device mixed after the purchase's frame

    long long unexplained = 0;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const long long k = static_cast<long long>(i) - found;
        const int clip = k >= 0 && k < static_cast<long long>(open.size())
                             ? AtSourceVolume(open[static_cast<std::size_t>(k)])
                             : 0;
        if (std::abs(rest[i] - clip) > LEVEL_SLACK) {
            ++unexplained;
        }
    }
    EXPECT_EQ(unexplained, 0) << "samples that are neither the music nor the clip";
}
