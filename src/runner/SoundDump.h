// The sound for "dump state": both switches, the two sources' volumes, each mixer's "Volume"
// in decibels, and the clips the recording device was asked to play from `from` on.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/headless/RecordingAudioBackend.h"
#include "runner/DumpJson.h"

namespace Scene {
class SoundRig;
}
namespace Services {
class SoundService;
}

namespace Runner {

class SoundDump {
public:
    static DumpJson Of(const Scene::SoundRig& rig, const Services::SoundService& sound,
                       const std::vector<Engine::RecordingAudioBackend::Played>& played,
                       std::size_t from);
};

}  // namespace Runner
