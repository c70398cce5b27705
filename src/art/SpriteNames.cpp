// SpriteNames: the numbered families of sprite names.
#include "art/SpriteNames.h"

namespace Art {

// Builds each family member by appending its decimal number to a fixed prefix, with no range
// check, so a number outside the family still yields a name. Resource instead normalises free text
// into a lower-case key, and Sheet gets its two icon names through it.
std::string SpriteNames::Planet(int id) {
    return "planet_" + std::to_string(id);
}

std::string SpriteNames::ClosedPlanet(int id) {
    return Planet(id) + "_closed";
}

std::string SpriteNames::Star(int kind) {
    return "star_" + std::to_string(kind);
}

std::string SpriteNames::Nebula(int kind) {
    return "backdrop_nebula_" + std::to_string(kind);
}

std::string SpriteNames::CargoShip(int livery) {
    return "ship_cargo_" + std::to_string(livery);
}

std::string SpriteNames::Asteroid(int kind) {
    return "asteroid_" + std::to_string(kind);
}

std::string SpriteNames::Explosion(int frame) {
    return "fx_explosion_" + std::to_string(frame);
}

std::string SpriteNames::Resource(std::string_view resourceId) {
    std::string name = "res_";
    bool gap = false;
    for (const char ch : resourceId) {
        if (ch == ' ' || ch == '_' || ch == '-') {
            gap = true;
            continue;
        }
        // The size test, 4 being the length of "res_", drops leading separators. A gap is written
        // only before a following character, so runs collapse and trailing ones vanish: " Soft -
        // Ore " gives "res_soft_ore".
        if (gap && name.size() > 4) {
            name += '_';
        }
        gap = false;
        name += (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch;
    }
    return name;
}

std::string SpriteNames::Sheet(int index) {
    switch (index) {
        case 0:
            return Resource("Soft");
        case 1:
            return Resource("Hard");
        default:
            return "";
    }
}

}  // namespace Art
