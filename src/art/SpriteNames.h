// The names of the game's sprites: the art draws a sprite under its name here, and the scene
// and the tests ask for it by the same name. Fixed sprites are constants; a family of sprites
// (planets, stars, liveries, frames) is a function of its number. The icons the configuration
// names (abilities, boosts, resources) keep the names written in its files.
#pragma once

#include <string>
#include <string_view>

namespace Art {

class SpriteNames {
public:
    // The world.
    static constexpr const char* MAIN_SHIP_HULL = "ship_main_hull";
    static constexpr const char* MAIN_SHIP_BOOSTERS = "ship_main_boosters";
    static constexpr const char* OPEN_FLASH = "fx_open_flash";  // a planet opens; the ship warps
    static constexpr const char* OPEN_RING = "fx_open_ring";
    static constexpr const char* OPEN_SPARKLE = "fx_open_sparkle";
    static constexpr const char* HALO = "halo_ring";  // the ring of a planet the player can buy
    static constexpr const char* BOOST_AURA = "fx_boost_aura";  // round the boosted planet
    static constexpr const char* BOOST_HOTSPOT = "hotspot_boost";
    static constexpr const char* COMET = "comet";
    static constexpr const char* SHOT = "fx_shot";

    // The interface.
    static constexpr const char* PANEL = "ui_panel";
    static constexpr const char* PANEL_HEADER = "ui_panel_header";
    static constexpr const char* SLOT = "ui_slot";
    static constexpr const char* BUTTON_GREEN = "ui_button_green";
    static constexpr const char* BUTTON_ORANGE = "ui_button_orange";
    static constexpr const char* BUTTON_BLUE = "ui_button_blue";
    static constexpr const char* BUTTON_GREY = "ui_button_grey";
    static constexpr const char* BAR_BACK = "ui_bar_back";
    static constexpr const char* BAR_FILL = "ui_bar_fill";
    static constexpr const char* TAB_PLANETS = "ui_tab_planets";
    static constexpr const char* TAB_RESOURCES = "ui_tab_resources";
    static constexpr const char* TAB_PROJECTS = "ui_tab_projects";
    static constexpr const char* TAB_BOOSTS = "ui_tab_boosts";
    static constexpr const char* TAB_BENCHES = "ui_tab_benches";
    static constexpr const char* TAB_TASKS = "ui_tab_tasks";
    static constexpr const char* CLOSE = "ui_close";
    static constexpr const char* LOCK = "ui_lock";
    static constexpr const char* TICK = "ui_tick";
    static constexpr const char* SOUND = "ui_sound";
    static constexpr const char* GEAR = "ui_gear";
    static constexpr const char* POINTER = "ui_pointer";
    static constexpr const char* ARROW_LEFT = "ui_arrow_left";
    static constexpr const char* ARROW_RIGHT = "ui_arrow_right";

    // "planet_<id>" (the planet, also its panel icon) and "planet_<id>_closed" (greyed).
    static std::string Planet(int id);
    static std::string ClosedPlanet(int id);
    static std::string Star(int kind);         // "star_<kind>"
    static std::string Nebula(int kind);       // "backdrop_nebula_<kind>"
    static std::string CargoShip(int livery);  // "ship_cargo_<livery>"
    static std::string Asteroid(int kind);     // "asteroid_<kind>"
    static std::string Explosion(int frame);   // "fx_explosion_<frame>"
    // "Radioactive Elements" -> "res_radioactive_elements".
    static std::string Resource(std::string_view resourceId);
    // The icon behind the "<sprite=N>" tag: 0 the "Soft" icon, 1 the "Hard" icon; "" otherwise.
    static std::string Sheet(int index);
};

}  // namespace Art
