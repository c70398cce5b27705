// Screen: single look-ups on the running scene, and the reading of shown counts.
#include "runner/Screen.h"

#include <cctype>
#include <cstdlib>

#include "engine/GameObject.h"
#include "engine/ITextSource.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "runner/HeadlessRunner.h"

namespace Runner {

namespace {

// The unaffordable price is a strong red; the affordable one is white.
constexpr float RED_AT_LEAST = 0.8f;
// The green limit is what separates the two colours, since white also passes the red one: (1, 1)
// fails on green, while (0.9, 0.3) passes both.
constexpr float GREEN_AT_MOST = 0.6f;

// Takes the first component that implements the text interface, in component order, or null when
// there is none. The pointer belongs to the object and is only good while that object lives.
const Engine::ITextSource* TextOf(const Engine::GameObject& object) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        if (const auto* source = dynamic_cast<const Engine::ITextSource*>(&object.ComponentAt(i))) {
            return source;
        }
    }
    return nullptr;
}

// Walks depth first, a parent before its children, and starts with the given object itself. A
// match does not stop the descent, so matches nested in one another are all collected, inactive
// objects included.
void CollectBelow(const Engine::GameObject& object, std::string_view prefix,
                  std::vector<std::string>& out) {
    if (object.Name().compare(0, prefix.size(), prefix) == 0) {
        out.push_back(object.Path());
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        CollectBelow(object.Child(i), prefix, out);
    }
}

}  // namespace

// Searches the scene afresh on every call and keeps no pointer, so a reading cannot refer to an
// object destroyed since the last one. The readings below turn a null into their own neutral
// answer.
const Engine::GameObject* Screen::Find(std::string_view path) const {
    return _runner.Game().Engine().GetScene().Find(path);
}

bool Screen::Shown(std::string_view path) const {
    const Engine::GameObject* object = Find(path);
    return object != nullptr && object->ActiveInHierarchy();
}

bool Screen::Drawn(std::string_view path) const {
    const Engine::GameObject* object = Find(path);
    if (object == nullptr || !object->ActiveInHierarchy()) {
        return false;
    }
    const auto* picture = object->GetComponent<Engine::SpriteRenderer>();
    // An active object without a sprite renderer counts as drawn; only a disabled renderer hides
    // it.
    return picture == nullptr || picture->Enabled();
}

// Does not test whether the object is active, so a hidden label still gives its text. A caller
// that cares asks Shown as well.
std::string Screen::Text(std::string_view path) const {
    const Engine::GameObject* object = Find(path);
    const Engine::ITextSource* source = object != nullptr ? TextOf(*object) : nullptr;
    return source != nullptr ? source->DisplayText() : std::string();
}

bool Screen::LooksUnaffordable(std::string_view path) const {
    const Engine::GameObject* object = Find(path);
    const Engine::ITextSource* source = object != nullptr ? TextOf(*object) : nullptr;
    // Casts across from the text interface to the graphic that carries the colour. A null source
    // stays null through the cast, so a missing label reads as affordable.
    const auto* graphic = dynamic_cast<const Engine::UI::Graphic*>(source);
    return graphic != nullptr && IsUnaffordableRed(graphic->GetColor().r, graphic->GetColor().g);
}

bool Screen::IsUnaffordableRed(float red, float green) {
    return red >= RED_AT_LEAST && green <= GREEN_AT_MOST;
}

std::string Screen::Picture(std::string_view path) const {
    const Engine::GameObject* object = Find(path);
    const auto* image = object != nullptr ? object->GetComponent<Engine::UI::Image>() : nullptr;
    if (image == nullptr || !image->GetSprite().texture) {
        return {};
    }
    const Engine::Sprite& sprite = image->GetSprite();
    // Sprites cut from one sheet share a texture, so the corners of the cut are part of the key.
    // Texture 3 shown whole gives "3:0.000000,0.000000,1.000000,1.000000".
    return std::to_string(sprite.texture.id) + ":" + std::to_string(sprite.uvMin.x) + "," +
           std::to_string(sprite.uvMin.y) + "," + std::to_string(sprite.uvMax.x) + "," +
           std::to_string(sprite.uvMax.y);
}

Engine::UI::Rect Screen::Place(std::string_view path) const {
    const Engine::GameObject* object = Find(path);
    const auto* rect =
        object != nullptr ? object->GetComponent<Engine::UI::RectTransform>() : nullptr;
    const Engine::UI::Canvas* canvas = rect != nullptr ? rect->GetCanvas() : nullptr;
    // The element's rectangle is in canvas units, and its canvas converts it to pixels. Without a
    // canvas the result is empty, which WhollyInside then refuses for its zero width.
    return canvas != nullptr ? canvas->CanvasToScreen(rect->CanvasRect()) : Engine::UI::Rect{};
}

float Screen::Alpha(std::string_view path) const {
    const Engine::GameObject* object = Find(path);
    const auto* group =
        object != nullptr ? object->GetComponent<Engine::UI::CanvasGroup>() : nullptr;
    return group != nullptr ? group->Alpha() : 1.0f;
}

std::vector<std::string> Screen::Children(std::string_view parent, std::string_view prefix) const {
    std::vector<std::string> paths;
    const Engine::GameObject* object = Find(parent);
    if (object == nullptr) {
        return paths;
    }
    // The space belongs to the match, so the prefix "Row" does not take in "Rows 1".
    const std::string start = std::string(prefix) + " ";
    for (std::size_t i = 0; i < object->ChildCount(); ++i) {
        const std::string& name = object->Child(i).Name();
        // The name must be longer than the prefix and its space, so at least one digit follows:
        // "Row 12" passes, "Row " and "Row 1a" do not. Hidden children are listed too.
        if (name.size() > start.size() && name.compare(0, start.size(), start) == 0 &&
            name.find_first_not_of("0123456789", start.size()) == std::string::npos) {
            paths.push_back(std::string(parent) + "/" + name);
        }
    }
    return paths;
}

std::vector<std::string> Screen::Below(std::string_view root, std::string_view prefix) const {
    std::vector<std::string> paths;
    if (const Engine::GameObject* object = Find(root)) {
        CollectBelow(*object, prefix, paths);
    }
    return paths;
}

bool Screen::WhollyInside(const Engine::UI::Rect& row, const Engine::UI::Rect& view) {
    // Only the vertical extent is compared, and touching edges count as inside: in a view from 0
    // to 150, a row at 100 of height 50 passes and one at 101 does not.
    return row.width > 0.0f && row.y >= view.y && row.y + row.height <= view.y + view.height;
}

std::optional<double> Screen::Count(std::string_view text) {
    std::string plain;
    bool inTag = false;
    // Tags are dropped first, or the digit inside a sprite tag would be taken for the count.
    for (char c : text) {
        if (c == '<') {
            inTag = true;
        } else if (c == '>') {
            inTag = false;
        } else if (!inTag) {
            plain += c;
        }
    }
    std::size_t start = 0;
    // Everything before the first digit is skipped, a minus sign included, so the result is never
    // negative. The cast is needed because isdigit is undefined for negative char values.
    while (start < plain.size() && std::isdigit(static_cast<unsigned char>(plain[start])) == 0) {
        ++start;
    }
    if (start == plain.size()) {
        return std::nullopt;
    }
    char* end = nullptr;
    // Parsing stops at the first character that cannot belong to the number, and only that
    // character is tried as a suffix: "3.4M / 5M" stops at M and gives 3400000, while "3 K" stops
    // at the space and stays 3. At the end of the text it is the terminator, which leaves the
    // value unscaled.
    double value = std::strtod(plain.c_str() + start, &end);
    switch (*end) {
        case 'K':
            value *= 1e3;
            break;
        case 'M':
            value *= 1e6;
            break;
        case 'B':
            value *= 1e9;
            break;
        default:
            break;
    }
    return value;
}

}  // namespace Runner
