// AwayWindowView: the summary's texts and rows, and its collection.
#include "ui/AwayWindowView.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/AwaySummaryService.h"
#include "services/SoundService.h"
#include "services/UIService.h"
#include "settings/SettingsService.h"
#include "settings/StaticNames.h"
#include "ui/ResourceAnimator.h"
#include "ui/UiUtils.h"

namespace Views {

namespace {

using UIBasics::UiUtils;

// Turns an away summary into texts, grouped rows and an aimed burst, and dismisses it once the
// player has seen it. A ready announcement leads through SummaryReadyHandler to Fill, which lays
// out the groups and ends in AimBurst; then the window is shown. ClickCollect only plays the
// effects and asks for the close, while the dismissal itself is left to WindowVisibilityHandler.
// Amounts are floored before they are shown, so a credit below 1 gets no row.
std::int64_t Whole(double amount) {
    return static_cast<std::int64_t>(std::floor(amount));
}

// Clamps before narrowing to 32 bits: a negative span counts as 0 and one above INT_MAX as
// INT_MAX, instead of wrapping.
std::string Duration(std::int64_t seconds) {
    return UiUtils::GetTime(
        static_cast<std::int32_t>(std::clamp<std::int64_t>(seconds, 0, INT_MAX)));
}

// "The benches made 12 Ingots, 3 Computer": the whole counts above 0, or nothing.
std::string Listing(const char* lead, const Core::OrderedMap<std::string, double>& amounts) {
    std::string text;
    for (const auto& [id, amount] : amounts) {
        // Floored, so 0.9 becomes 0 and is left out, while 3.7 is listed as 3.
        if (Whole(amount) <= 0) {
            continue;
        }
        // An empty text marks the first listed item, so the lead appears once, and not at all when
        // no amount qualifies.
        text += text.empty() ? lead : ", ";
        text += UiUtils::GetCountableValue(Whole(amount), UiUtils::NO_ICON);
        text += ' ';
        text += id;
    }
    return text;
}

}  // namespace

AwayWindowView::AwayWindowView(Parts parts, SpriteSource sprites)
    : _parts(std::move(parts)), _sprites(std::move(sprites)) {}

void AwayWindowView::Init(Services::AwaySummaryService& summaries, Services::UIService& uiService,
                          Services::SoundService& soundService,
                          const Settings::SettingsService& settingsService) {
    _summaries = &summaries;
    _uiService = &uiService;
    _soundService = &soundService;
    _settingsService = &settingsService;
    _parts.collect->OnClick.AddListener([this] { ClickCollect(); });
    _readySubscription = summaries.OnSummaryReady.Subscribe([this] { SummaryReadyHandler(); });
    _visibilitySubscription = uiService.OnWindowVisibilityUpdated.Subscribe(
        [this](bool visible) { WindowVisibilityHandler(visible); });
}

void AwayWindowView::SummaryReadyHandler() {
    if (!_summaries->Pending()) {
        return;
    }
    Fill(*_summaries->Pending());
    _uiService->ShowAwayWindow();
    // Set only after the show call, so that on a first showing a hide announced during that call
    // does not dismiss the new summary.
    _showing = true;
}

// Any close (the close control, the backdrop, the back key, another window's close) is the
// player having seen it.
void AwayWindowView::WindowVisibilityHandler(bool visible) {
    // The event carries a flag but no window, so _showing and IsOpen() tell whether it was this
    // one that closed.
    if (!visible && _showing && !IsOpen()) {
        // Cleared before the call, so a further hide announcement cannot dismiss a second time.
        _showing = false;
        _summaries->Dismiss();
    }
}

void AwayWindowView::ClickCollect() {
    _soundService->PlayCurrencySound();
    // AimBurst leaves the id empty when no credit reaches a whole unit; the window then closes
    // without a burst.
    if (!_burstId.empty() && _parts.burst != nullptr) {
        const auto* button =
            _parts.collect->GetGameObject().GetComponent<Engine::UI::RectTransform>();
        if (const Engine::UI::Canvas* canvas = button->GetCanvas()) {
            _parts.burst->SetImagesHolderPosition(canvas->CanvasToScreen(button->CanvasPosition()));
        }
        _parts.burst->Play();
    }
    _uiService->CloseWindow();
}

void AwayWindowView::Fill(const Services::AwaySummary& summary) {
    std::string away = "You were away ";
    away += Duration(summary.SecondsAway);
    _parts.away->SetText(away);
    std::string cap = "Only ";
    cap += Duration(summary.SecondsCounted);
    cap += " counted: the limit is ";
    cap += Duration(summary.CapSeconds);
    _parts.capNotice->SetText(cap);
    _parts.capNotice->GetGameObject().SetActive(summary.Capped);

    // Running height of the list, shared by all groups. With a heading of 40 and rows of 30, a
    // first group of two rows puts its heading at 0 and its rows at -40 and -70, and the next
    // group starts at -100.
    float top = 0.0f;
    bool any = false;
    for (std::size_t kind = 0; kind < KINDS; ++kind) {
        Group& group = _parts.groups[kind];
        std::size_t used = 0;
        for (const auto& [id, amount] : summary.Credited) {
            const Settings::Resource* resource = _settingsService->FindResource(id);
            // Each pass takes only credits of its own kind. Unknown resources, counts below 1 and
            // credits beyond the group's prepared rows take no space.
            if (resource == nullptr || resource->ResourceType != KIND_ORDER[kind] ||
                Whole(amount) <= 0 || used == group.rows.size()) {
                continue;
            }
            // The first accepted credit places the heading, so a kind without credits adds no
            // height.
            if (used == 0) {
                group.heading->GetComponent<Engine::UI::RectTransform>()->SetAnchoredPosition(
                    {0.0f, -top});
                top += _parts.headingHeight;
            }
            Row& row = group.rows[used++];
            row.root->GetComponent<Engine::UI::RectTransform>()->SetAnchoredPosition({0.0f, -top});
            top += _parts.rowHeight;
            row.root->SetActive(true);
            row.name->SetText(id);
            std::string text = "+";
            text += UiUtils::GetCountableValue(Whole(amount), UiUtils::NO_ICON);
            row.amount->SetText(text);
            // Rows are reused between summaries, so the old icon is hidden until the sprite for
            // this resource arrives.
            row.icon->SetEnabled(false);
            Engine::UI::Image* icon = row.icon;
            Engine::UI::Text* name = row.name;
            // A copy: a structured binding cannot be captured by every compiler we build with.
            const std::string shown = id;
            _sprites(resource->Sprite, [icon, name, shown](const Engine::Sprite& sprite) {
                if (name->GetText() == shown) {  // the row may have moved on meanwhile
                    icon->SetSprite(sprite);
                    icon->SetEnabled(true);
                }
            });
        }
        group.heading->SetActive(used > 0);
        for (std::size_t i = used; i < group.rows.size(); ++i) {
            group.rows[i].root->SetActive(false);
        }
        any = any || used > 0;
    }
    // Only the height follows the rows; the width is kept.
    _parts.list->SetSizeDelta({_parts.list->SizeDelta().x, top});
    _parts.nothing->GetGameObject().SetActive(!any);

    const std::string made = Listing("The benches made ", summary.Made);
    _parts.made->SetText(made);
    _parts.made->GetGameObject().SetActive(!made.empty());
    const std::string used = Listing("and used ", summary.Used);
    _parts.used->SetText(used);
    // This text continues the sentence begun by the made text, so it is shown only together with
    // it.
    _parts.used->GetGameObject().SetActive(!made.empty() && !used.empty());
    AimBurst(summary);
}

// Compares raw amounts across all kinds. The test is strict, so of two equal credits the first one
// in the summary wins. FindResource filters out unknown ids, which lets GetResource be called
// below.
void AwayWindowView::AimBurst(const Services::AwaySummary& summary) {
    _burstId.clear();
    double largest = 0.0;
    for (const auto& [id, amount] : summary.Credited) {
        if (Whole(amount) > 0 && amount > largest && _settingsService->FindResource(id)) {
            largest = amount;
            _burstId = id;
        }
    }
    if (_burstId.empty() || _parts.burst == nullptr) {
        return;
    }
    // The resources button is the default target; only the soft and hard currencies have counters
    // of their own.
    Engine::UI::RectTransform* destination = _parts.resourcesButton;
    if (_burstId == Settings::StaticNames::Soft) {
        destination = _parts.softCounter;
    } else if (_burstId == Settings::StaticNames::Hard) {
        destination = _parts.hardCounter;
    }
    if (destination != nullptr) {
        _parts.burst->SetDestination(*destination);
    }
    // The callback keeps its own copy of the id, so a sprite that arrives after the burst was
    // aimed at another resource is dropped.
    const std::string id = _burstId;
    _sprites(_settingsService->GetResource(id).Sprite, [this, id](const Engine::Sprite& sprite) {
        if (_burstId == id) {
            _parts.burst->SetIcon(sprite);
        }
    });
}

}  // namespace Views
