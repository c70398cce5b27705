// What a player sees, read from the runner's dumps: the interface elements below a path (shown
// or hidden, text, the colour of a label) and the world objects below a path. The bot decides
// from this alone, never from the services.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runner/DumpJson.h"

namespace Runner {

class HeadlessRunner;

class Screen {
public:
    // A snapshot of the interface at and below `path`.
    static Screen Interface(const HeadlessRunner& runner, std::string_view path);
    // A snapshot of the world objects at and below `path`.
    static Screen World(const HeadlessRunner& runner, std::string_view path);

    bool Has(const std::string& path) const { return _index.count(path) != 0; }
    // Present and active in the hierarchy.
    bool Shown(const std::string& path) const;
    // The text shown there, empty for none.
    std::string Text(const std::string& path) const;
    // A label drawn in the price colour the player cannot pay (the red of every page).
    bool LooksUnaffordable(const std::string& path) const;
    // The paths of the direct children named PREFIX N, in dump order.
    std::vector<std::string> Children(const std::string& parent, std::string_view prefix) const;

    // A shown count as a number: "<sprite=0>1.25K" is 1250, "12/50" is 12; none for no digits.
    static std::optional<double> Count(std::string_view text);

private:
    explicit Screen(DumpJson rows);
    const DumpJson* Row(const std::string& path) const;

    DumpJson _rows;
    std::unordered_map<std::string, std::size_t> _index;
};

}  // namespace Runner
