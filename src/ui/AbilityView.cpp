// AbilityView: one node of the ability tree.
#include "ui/AbilityView.h"

#include <stdexcept>
#include <utility>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "settings/SettingsService.h"

namespace Views {

// Shows one ability as a name, an icon and a background colour, and remembers whether it can be
// bought. The constructor checks the parts; Init then loads the record and asks for the picture,
// and must run before CurrentSettings, which dereferences that record. After that, each
// InitAbility call replaces the whole look and both flags.
AbilityView::AbilityView(std::int32_t id, Parts parts, SpriteSource sprites)
    : _id(id), _parts(parts), _sprites(std::move(sprites)) {
    if (_parts.background == nullptr || _parts.icon == nullptr || _parts.nameLabel == nullptr ||
        !_sprites) {
        throw std::invalid_argument("AbilityView: a part is missing");
    }
}

void AbilityView::Init(const Settings::SettingsService& settingsService) {
    // Keeps a pointer to the record, not a copy, so the settings must outlive this node.
    _settings = &settingsService.AbilitiesTree().GetAbility(_id);
    _parts.nameLabel->SetText(_settings->Name);
    // Hidden until its picture comes: a bare image would draw a plain square.
    _parts.icon->SetEnabled(false);
    // The callback captures the image alone, not this view, so the image must still exist when the
    // picture arrives.
    Engine::UI::Image* icon = _parts.icon;
    _sprites(_settings->Sprite, [icon](const Engine::Sprite& sprite) {
        icon->SetSprite(sprite);
        icon->SetEnabled(true);
    });
}

void AbilityView::InitAbility(bool isAvailable, bool isOpened, bool canBuy) {
    _parts.icon->SetColor(!isAvailable && !isOpened ? CLOSED : Engine::Color::White());
    _canBuy = canBuy;
    // A researched node no longer counts as available, even though the panel passes true for both.
    _isAvailable = isAvailable && !isOpened;
    // Tested first, so researched wins over the other states whatever the other two flags say.
    if (isOpened) {
        _parts.background->SetColor(OPENED);
    } else if (!isAvailable) {
        _parts.background->SetColor(UNAVAILABLE);
    } else if (canBuy) {
        _parts.background->SetColor(CAN_BUY);
    } else {
        _parts.background->SetColor(AVAILABLE);
    }
}

const Engine::Color& AbilityView::Background() const {
    return _parts.background->GetColor();
}

}  // namespace Views
