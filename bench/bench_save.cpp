// The save file's speed: writing and reading the largest record the game's content allows
// (every planet with both pockets, all eleven benches with their paid inputs, every resource
// in the pocket, every ability, one active task per branch), against the .NET peer (Mono's
// BinaryFormatter, tests/interop/NrbfPeer.cs) serializing and deserializing its own graph of
// the same record, measured in the same run. Each case also reports its heap allocations.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "CountedAllocations.h"
#include "entities/GlobalSave.h"
#include "services/GlobalSaveGraph.h"
#include "settings/SettingsService.h"

namespace {

constexpr int WORKSHOPS = 6;
constexpr int RECYCLERS = 5;
constexpr int PEER_RUNS = 3000;  // the peer's timed serializations and deserializations

const Settings::SettingsService& GameSettings() {
    // Loaded on the first call and kept until the program ends, so references into the settings
    // stay valid for all callers.
    static const Settings::SettingsService settings(std::string(OH_SOURCE_DIR) + "/assets/config");
    return settings;
}

// Gives each id in turn an amount 1.37 times the one before, so the values differ: with scale 2
// the first three are 3.0, 4.11 and about 5.63.
Data::Pocket::ItemMap Amounts(const std::vector<std::string>& ids, float scale) {
    Data::Pocket::ItemMap items;
    float amount = 1.5f;
    for (const std::string& id : ids) {
        items.TryAdd(id, amount * scale);
        amount *= 1.37f;
    }
    return items;
}

std::unique_ptr<Entities::GlobalSave> LargestRecord() {
    const Settings::SettingsService& settings = GameSettings();
    auto save = Entities::GlobalSave::CreateNewGame();
    float amount = 1'000'000.25f;
    for (const auto& [id, resource] : settings.GameResources()) {
        save->PlayerPocket.AddResource(id, amount);
        amount *= 0.77f;
    }
    for (const Settings::PlanetSettings& config : settings.Planets().PlanetsList()) {
        std::vector<std::string> ids;
        for (const Settings::PlanetResource& resource : config.Resources) {
            ids.push_back(resource.Id);
        }
        // The planet takes its state straight from stored members and gets no settings or
        // services, because this record is only written out and never advanced.
        Entities::Planet::StoredMembers stored;
        stored.PlanetPocket = Amounts(ids, 40.0f);
        stored.SpaceShipPocket = Amounts(ids, 3.0f);
        stored.Progress = 0.37f;
        stored.MineSpeedLevel = 40;
        stored.ShipSpeedLevel = 38;
        stored.CapacityLevel = 35;
        stored.IsOpen = true;
        stored.Id = config.Id;
        auto planet = std::make_unique<Entities::Planet>();
        planet->RestoreStoredMembers(std::move(stored));
        save->Planets.TryAdd(config.Id, std::move(planet));
    }
    for (const Settings::Ability& ability : settings.AbilitiesTree().Abilities()) {
        save->UnlockedAbilities.push_back(ability.Id);
    }
    for (const Settings::TaskBranchSettings& branch :
         settings.TasksConfig().TaskBranchSettingsList()) {
        save->Tasks.push_back({branch.Id(), 3, 17});
    }
    // Slots take the recipes in turn and wrap round: with four recipes, slots 0 to 5 get recipes
    // 0, 1, 2, 3, 0, 1. The list must not be empty, since its size is the divisor. Each bench's
    // pocket is filled with the ids its own recipe demands, so the two agree.
    const auto addBenches = [](std::vector<std::unique_ptr<Entities::Bench>>& benches,
                               std::int32_t kind, int count,
                               const std::vector<Settings::RecipeSettings>& recipes) {
        for (int slot = 0; slot < count; ++slot) {
            const Settings::RecipeSettings& recipe =
                recipes[static_cast<std::size_t>(slot) % recipes.size()];
            std::vector<std::string> inputs;
            for (const Data::ResourceDemand& demand : recipe.Demands) {
                inputs.push_back(demand.Id);
            }
            auto bench = std::make_unique<Entities::Bench>(kind, slot);
            bench->RestoreStoredMembers(
                {kind, slot, recipe.Id, Amounts(inputs, 2.0f), 1.25f, true});
            benches.push_back(std::move(bench));
        }
    };
    addBenches(save->Workshops, 0, WORKSHOPS, GameSettings().Recipes().FirstBenchRecipes());
    addBenches(save->Recyclings, 1, RECYCLERS, GameSettings().Recipes().SecondBenchRecipes());
    // These lie 3,600, 7,200 and 10,800 above LastUpdatedTime, so all three are later than the
    // record's own time.
    save->Boosts = {1'767'003'600, 1'767'007'200, 1'767'010'800};
    save->BoostPlanetId = 4;
    save->TutorialStep = 11;
    save->LastUpdatedTime = 1'767'000'000;
    return save;
}

// Built once, on the first call. Both benchmarks and the file given to the peer use this same
// object, which is what makes their figures comparable.
const Entities::GlobalSave& Record() {
    static const std::unique_ptr<Entities::GlobalSave> record = LargestRecord();
    return *record;
}

// The peer's figures for the record, or none when Mono is not installed.
struct PeerFigures {
    // Stays false unless the peer exits with 0 and both timings are positive; otherwise the note
    // carries the reason and becomes the benchmark's label.
    bool measured = false;
    double serializeMicros = 0;
    double deserializeMicros = 0;
    std::string note;
};

// Runs the command through the shell and returns what it printed. The status is the exit code, or
// -1 when the pipe cannot be opened or the child did not exit normally, so callers need only
// compare it with 0.
std::string Run(const std::string& command, int& status) {
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        status = -1;
        return out;
    }
    char buffer[1024];
    std::size_t got = 0;
    // Reads to the end of the output before closing the pipe, so the child can finish writing.
    // Appending by length handles a last, partly filled buffer.
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        out.append(buffer, got);
    }
    // pclose waits for the child and returns a wait status, not an exit code, so it has to be
    // unpacked by the macros.
    const int result = ::pclose(pipe);
    status = WIFEXITED(result) ? WEXITSTATUS(result) : -1;
    return out;
}

// Builds the peer with mcs in a scratch folder, hands it the record as our file, and reads
// back its timings of its own serializer on that record.
PeerFigures MeasurePeer() {
    PeerFigures figures;
    // The process id in the name gives benchmark programs running at the same time separate
    // folders, so one does not remove the other's files.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("oh-bench-save-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string peer = (folder / "NrbfPeer.exe").string();
    const std::string file = (folder / "largest.save").string();
    {
        const std::vector<std::uint8_t> bytes = Services::GlobalSaveGraph().Write(Record());
        // The stream is a temporary, destroyed at the end of this statement; that flushes and
        // closes the file before the peer opens it.
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    int status = 0;
    // The compiler's messages go into the pipe and are dropped, which keeps them out of the
    // benchmark report; only the status matters here.
    Run("mcs -nologo -out:'" + peer + "' '" + std::string(OH_SOURCE_DIR) +
            "/tests/interop/NrbfPeer.cs' 2>&1",
        status);
    if (status != 0) {
        figures.note = "mcs is missing or failed: the peer was not measured";
        std::filesystem::remove_all(folder);
        return figures;
    }
    const std::string out =
        Run("mono '" + peer + "' bench-file '" + file + "' " + std::to_string(PEER_RUNS) + " 2>&1",
            status);
    // The peer has exited by now and its output is in memory, so the folder can go whether or not
    // the run succeeded.
    std::filesystem::remove_all(folder);
    std::istringstream lines(out);
    std::string key;
    double value = 0;
    // Takes pairs of a word and a number in any order and skips unknown keys. It stops at the
    // first pair whose second part is not a number, so other text ends the parsing.
    while (lines >> key >> value) {
        if (key == "serialize_us") {
            figures.serializeMicros = value;
        } else if (key == "deserialize_us") {
            figures.deserializeMicros = value;
        }
    }
    // A timing that was never printed is still 0, so the positive checks also catch incomplete
    // output from a peer that exited with 0.
    figures.measured = status == 0 && figures.serializeMicros > 0 && figures.deserializeMicros > 0;
    if (!figures.measured) {
        figures.note = "the peer failed: " + out;
    }
    return figures;
}

// The library may call a benchmark function several times while it settles the iteration count;
// the static keeps the peer's build and run to a single time.
const PeerFigures& Peer() {
    static const PeerFigures figures = MeasurePeer();
    return figures;
}

// Runs `body` for the benchmark's iterations and reports, beside the time, the peer's time
// for the same work, how many times faster ours is, and our heap allocations each time.
template <typename Body>
void Measure(benchmark::State& state, double peerMicros, Body body) {
    // The allocation counter covers the whole program, so setup must be done before this call;
    // whatever is allocated between the two reads is charged to the body.
    const long long allocationsBefore = CountedAllocations::count.load();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        body();
    }
    state.counters["allocs"] =
        static_cast<double>(CountedAllocations::count.load() - allocationsBefore) /
        static_cast<double>(state.iterations());
    // Taken from a clock of its own because the ratio below needs the mean time per iteration, in
    // the peer's unit, while still inside this function.
    const double micros =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
            .count() /
        static_cast<double>(state.iterations());
    if (Peer().measured) {
        state.counters["peer_us"] = peerMicros;
        // Above 1 means ours is faster: a peer time of 300 against 60 here gives 5.
        state.counters["times_faster"] = peerMicros / micros;
    } else {
        state.SetLabel(Peer().note);
    }
}

void BM_WriteLargestSave(benchmark::State& state) {
    const Entities::GlobalSave& record = Record();
    const Services::GlobalSaveGraph format;
    std::size_t bytes = 0;
    // The argument is evaluated before Measure begins, so a first call that builds and runs the
    // peer stays out of both the time and the allocation count.
    Measure(state, Peer().serializeMicros, [&] {
        const std::vector<std::uint8_t> written = format.Write(record);
        bytes = written.size();
        benchmark::DoNotOptimize(written.data());
    });
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WriteLargestSave)->Unit(benchmark::kMicrosecond);

void BM_ReadLargestSave(benchmark::State& state) {
    const Services::GlobalSaveGraph format;
    // Written once, outside the measured body, so only reading is timed.
    const std::vector<std::uint8_t> bytes = format.Write(Record());
    Measure(state, Peer().deserializeMicros, [&] {
        // The result is destroyed at the end of each pass, so freeing the record it read is
        // included in the time.
        Services::GlobalSaveGraph::ReadResult read = format.Read(bytes);
        benchmark::DoNotOptimize(read.Save.get());
    });
}
BENCHMARK(BM_ReadLargestSave)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
