// Builds the away window in the shared window frame: what a catch-up brought while the player was
// away. The window starts hidden; the away view shows it when the away service has a summary,
// and the interface service closes it with the others.
//
//   UI/Windows/Away                      AwayWindowView; Backdrop, Body (Title, Close, Content)
//   .../Content/Away                     how long the player was away
//   .../Content/Cap                      shown when the cap cut the catch-up
//   .../Content/List/Content/KIND        a kind's heading ("Currency", "Ores", "Alloys", "Items")
//   .../Content/List/Content/KIND Row N  a credited resource: Icon, Name, Amount
//   .../Content/Nothing                  shown when nothing was credited
//   .../Content/Made, Used               what the benches made, and what they paid for it
//   .../Content/Collect                  the button that collects and closes
//   UI/Bursts/Away Reward                the burst Collect plays into the counter
#pragma once

#include "engine/Vector2.h"

namespace Engine {
class GameObject;
}
namespace Views {
class AwayWindowView;
}

namespace Scene {

class InterfaceKit;

class AwayWindowBuilder {
public:
    // Canvas units.
    static constexpr float BODY_WIDTH = 960.0f;
    static constexpr Engine::Vector2 BODY_SIZE{BODY_WIDTH, 1200.0f};
    static constexpr float AWAY_HEIGHT = 64.0f;
    static constexpr float AWAY_SIZE = 46.0f;
    static constexpr float CAP_HEIGHT = 80.0f;
    static constexpr float NOTE_SIZE = 34.0f;
    static constexpr float HEADING_HEIGHT = 60.0f;
    static constexpr float HEADING_SIZE = 36.0f;
    static constexpr float ROW_HEIGHT = 84.0f;
    static constexpr float ROW_ICON = 64.0f;
    static constexpr float ROW_TEXT_SIZE = 40.0f;
    static constexpr float MADE_HEIGHT = 92.0f;  // what the benches made, and used below it
    static constexpr Engine::Vector2 COLLECT_SIZE{420.0f, 120.0f};

    explicit AwayWindowBuilder(InterfaceKit& kit);

    // `windows` hangs from the interface's canvas, which holds the counters, the bar and the
    // bursts layer the Collect burst uses.
    Views::AwayWindowView& Build(Engine::GameObject& windows) const;

private:
    InterfaceKit& _kit;
};

}  // namespace Scene
