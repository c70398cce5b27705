// The save record as field-by-field text, exactly as the .NET peer (NrbfPeer.cs) prints it:
// floats as the hex of their bits, strings with every character outside printable ASCII as
// \uXXXX UTF-16 code units. Two records with the same text hold the same stored members.
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "entities/GlobalSave.h"

namespace InteropTest {

// Renders a save record as text that can be compared line by line with another rendering of the
// same record. PeerText walks the GlobalSave member by member in a fixed order, appends to one
// string, and hands pockets and benches to PocketText and BenchesText. Floats go through
// FloatBits, and pocket ids through Quote, which emits UTF-16 units by way of AppendUnit. Member
// order, labels and separators are all part of the result, so changing any of them changes the
// text for every record.
inline std::string FloatBits(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return fmt::format("0x{:08X}", bits);
}

inline void AppendUnit(std::string& out, std::uint32_t unit) {
    if (unit >= 0x20 && unit < 0x7F && unit != '"' && unit != '\\') {
        out += static_cast<char>(unit);
    } else {
        out += fmt::format("\\u{:04X}", unit);
    }
}

// `text` (valid UTF-8) quoted as the peer quotes a .NET string.
inline std::string Quote(const std::string& text) {
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::uint32_t code = lead;
        std::size_t length = 1;
        // The lead byte gives the sequence length and the top bits of the code point. The tests
        // run from the highest threshold down because a lead of 0xF0 or more would also satisfy
        // the lower ones.
        if (lead >= 0xF0) {
            code = lead & 0x07u;
            length = 4;
        } else if (lead >= 0xE0) {
            code = lead & 0x0Fu;
            length = 3;
        } else if (lead >= 0xC0) {
            code = lead & 0x1Fu;
            length = 2;
        }
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k) {
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
        }
        i += length;
        // Code points above 0xFFFF take two UTF-16 units. For U+1F680 the remainder is 0xF680,
        // giving 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x280 = 0xDE80.
        if (code >= 0x10000) {
            code -= 0x10000;
            AppendUnit(out, 0xD800 + (code >> 10));
            AppendUnit(out, 0xDC00 + (code & 0x3FF));
        } else {
            AppendUnit(out, code);
        }
    }
    return out + "\"";
}

inline std::string PocketText(const Data::Pocket::ItemMap& items) {
    std::string out = "{";
    bool first = true;
    // Entries print in the map's own iteration order and are not sorted, so two pockets with equal
    // contents in a different order give different text.
    for (const auto& [id, amount] : items) {
        if (!first) {
            out += ',';
        }
        first = false;
        out += Quote(id) + ":" + FloatBits(amount);
    }
    return out + "}";
}

inline std::string Bool(bool value) {
    return value ? "true" : "false";
}

inline void BenchesText(std::string& out, const char* name,
                        const std::vector<std::unique_ptr<Entities::Bench>>& benches) {
    out += fmt::format("{} {}\n", name, benches.size());
    for (const auto& b : benches) {
        out += fmt::format(
            "Bench _benchId={} _id={} _recipeId={} _secondsPassed={} _isStarted={}\n", b->BenchId(),
            b->Id(), b->RecipeId(), FloatBits(b->SecondsPassed()), Bool(b->IsStarted()));
        out += "_frozenResources " + PocketText(b->FrozenResources().Items()) + "\n";
    }
}

inline std::string PeerText(const Entities::GlobalSave& save) {
    std::string out = "GlobalSave\n";
    out += "PlayerPocket " + PocketText(save.PlayerPocket.Items()) + "\n";
    out += fmt::format("Planets {}\n", save.Planets.size());
    for (const auto& [key, p] : save.Planets) {
        out += fmt::format(
            "Planet key={} _id={} _isOpen={} _progress={} _mineSpeedLevel={} _shipSpeedLevel={} "
            "_capacityLevel={}\n",
            key, p->Id(), Bool(p->IsOpen()), FloatBits(p->Progress()), p->MineSpeedLevel(),
            p->ShipSpeedLevel(), p->CapacityLevel());
        out += "_planetPocket " + PocketText(p->PlanetPocket().Items()) + "\n";
        out += "_spaceShipPocket " + PocketText(p->SpaceShipPocket().Items()) + "\n";
    }
    out += "UnlockedAbilities";
    for (const std::int32_t ability : save.UnlockedAbilities) {
        out += fmt::format(" {}", ability);
    }
    out += fmt::format("\nTasks {}\n", save.Tasks.size());
    for (const Entities::GameTask& task : save.Tasks) {
        out += fmt::format("GameTask BranchId={} Id={} CurrentCount={}\n", task.BranchId, task.Id,
                           task.CurrentCount);
    }
    BenchesText(out, "Workshops", save.Workshops);
    BenchesText(out, "Recyclings", save.Recyclings);
    out += fmt::format("LastFirstBenchUnlockedRecepie {}\n", save.LastFirstBenchUnlockedRecepie);
    out += fmt::format("LastSecondBenchUnlockedRecepie {}\n", save.LastSecondBenchUnlockedRecepie);
    out += fmt::format("Boosts {} {} {}\n", save.Boosts[0], save.Boosts[1], save.Boosts[2]);
    out += fmt::format("BoostPlanetId {}\n", save.BoostPlanetId);
    out += fmt::format("TutorialStep {}\n", save.TutorialStep);
    out += fmt::format("LastUpdatedTime {}\n", save.LastUpdatedTime);
    return out;
}

}  // namespace InteropTest
