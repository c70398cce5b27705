// UiGallery: a top bar with currencies, a window with buttons, a slider, switches, bars,
// timers, wrapped text, a half-transparent card and a scrolling two-column grid of cards.
#include "UiGallery.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "art/SpriteNames.h"
#include "engine/GameObject.h"
#include "engine/IRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeAreaFitter.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ShapeImages.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace UiTest {

using Engine::Color;
using Engine::Vector2;
using Engine::UI::Placement;
using Engine::UI::Text;

namespace {

// The vertical axis points up: y = 1 is the top edge, which is why positions measured from the top
// are negative.
constexpr Vector2 TOP_LEFT{0.0f, 1.0f};
constexpr Vector2 TOP{0.5f, 1.0f};
constexpr Vector2 CENTER{0.5f, 0.5f};
constexpr float WINDOW_WIDTH = 1000.0f;
constexpr float ROW = 130.0f;             // one row of controls in the window
// The window's top sits 170 below its parent's top, which leaves 60 of these 230 units under it.
constexpr float WINDOW_MARGINS = 230.0f;  // above the window and below it

}  // namespace

// The widgets are built on the skin, so _skin has to stay declared before _widgets in the class.
// The renderer is kept by reference and must outlive the gallery.
UiGallery::UiGallery(Engine::EngineContext& context, Engine::IRenderer& renderer)
    : _renderer(renderer), _skin(renderer), _widgets(_skin) {
    // The order of adding fixes the numbers used in the text tags: sheet 0 is "<sprite=0>" and
    // sheet 1 is "<sprite=1>".
    for (int index = 0; index < 2; ++index) {
        _icons.Add(Upload(Art::SpriteNames::Sheet(index)));
    }

    _root = &context.GetScene().CreateObject("UI");
    auto& canvas = _root->AddComponent<Engine::UI::Canvas>();
    canvas.SetScreenSize(renderer.OutputWidth(), renderer.OutputHeight());
    // Everything visible hangs below this child, so lookups by path start with "UI/Safe/".
    auto& safe = _root->CreateChild("Safe");
    safe.AddComponent<Engine::UI::RectTransform>();
    safe.AddComponent<Engine::UI::SafeAreaFitter>();
    BuildTopBar(safe);
    BuildWindow(safe);
}

// Only the textures are released here. The objects stay in the scene with sprites that name them,
// so no frame should be drawn from those objects afterwards.
UiGallery::~UiGallery() {
    for (const Engine::TextureHandle texture : _textures) {
        _renderer.DestroyTexture(texture);
    }
}

// Each call makes a new texture, even for a name used before, and records its handle so that the
// destructor can release it.
Engine::Sprite UiGallery::Upload(const std::string& name) {
    Engine::Sprite sprite;
    sprite.texture = _renderer.CreateTexture(_art.Get(name));
    _textures.push_back(sprite.texture);
    return sprite;
}

void UiGallery::BuildTopBar(Engine::GameObject& canvas) {
    const auto& style = _widgets.Style();
    const Color pill{0.05f, 0.07f, 0.15f, 0.85f};
    struct Counter {
        const char* name;
        const char* text;
        float x;
    };
    // The first pill covers x from 30 to 360 and the second starts at 390, a gap of 30.
    for (const Counter& c :
         {Counter{"Soft", "<sprite=0>1.5K", 30}, Counter{"Hard", "<sprite=1>250", 390}}) {
        auto& back =
            _widgets.Panel(canvas, c.name, {TOP_LEFT, TOP_LEFT, {c.x, -30}, {330, 96}}, pill);
        back.SetSprite(_skin.Pill().sprite);
        // 48 is half the pill's height of 96, so its ends can be full half circles.
        back.SetSliced(_skin.Pill().border, 48);
        _widgets
            .Label(back.GetGameObject(), "Count", {{0, 0.5f}, {0, 0.5f}, {22, 0}, {230, 96}},
                   c.text, 52, Text::HorizontalAlignment::Left)
            .SetBold(true);
        auto& plus =
            _widgets.MakeButton(back.GetGameObject(), "Add",
                                {{1, 0.5f}, {1, 0.5f}, {-14, 0}, {68, 68}}, "+", style.confirm);
        // The path has to match the children that MakeButton creates, as the result is used
        // without a null check.
        plus.GetGameObject().FindChild("Face/Label")->GetComponent<Text>()->SetFontSize(48);
    }
    _widgets.MakeButton(canvas, "Settings", {{1, 1}, {1, 1}, {-30, -30}, {96, 96}}, "\u2699",
                        style.card);
}

void UiGallery::BuildWindow(Engine::GameObject& canvas) {
    const auto& style = _widgets.Style();
    // The height of 1000 is provisional: the loop below replaces it with one that follows the
    // parent.
    auto& window = _widgets.Panel(canvas, "Window", {TOP, TOP, {0, -170}, {WINDOW_WIDTH, 1000}},
                                  style.window, true);
    Engine::GameObject& body = window.GetGameObject();
    // The window runs down to just above the screen's bottom: a taller phone shows more grid.
    for (Engine::GameObject* part : {canvas.FindChild("Window Shadow"), &body}) {
        auto* rect = part->GetComponent<Engine::UI::RectTransform>();
        const float extra = rect->SizeDelta().x - WINDOW_WIDTH;
        rect->SetAnchorMin({0.5f, 0.0f});
        rect->SetAnchorMax({0.5f, 1.0f});
        rect->SetSizeDelta({rect->SizeDelta().x, -WINDOW_MARGINS + extra});
    }
    auto& header =
        _widgets.Panel(body, "Header", {TOP, TOP, {0, 0}, {WINDOW_WIDTH, 130}}, style.card);
    _widgets
        .Label(header.GetGameObject(), "Title", {CENTER, CENTER, {0, 0}, {700, 120}}, "UI Kit", 60,
               Text::HorizontalAlignment::Center)
        .SetBold(true);
    _widgets.MakeButton(header.GetGameObject(), "Close", {{1, 0.5f}, {1, 0.5f}, {-24, 4}, {90, 90}},
                        "\u2715", Color{0.90f, 0.30f, 0.32f, 1});
    // The controls begin 30 below the header, which is 130 high. They end at -1020, so the grid's
    // title at -1040 clears them by 20. Both offsets are fixed: a taller block of controls needs
    // the second one moved too.
    BuildControls(body, -160);
    BuildGrid(body, -1040);
}

// `top` is a negative offset from the window's top. Each block derives its own offset from the
// block above, so a change to one row shifts all that follow. The blocks with two columns place
// the second at left + 470.
void UiGallery::BuildControls(Engine::GameObject& window, float top) {
    const auto& style = _widgets.Style();
    const float left = 40.0f;
    // Buttons: a price with its icon, a claim, a disabled one.
    _widgets.MakeButton(window, "Upgrade", {TOP_LEFT, TOP_LEFT, {left, top}, {440, 120}},
                        "Upgrade <sprite=0>1.5K", style.primary);
    _widgets.MakeButton(window, "Claim", {TOP_LEFT, TOP_LEFT, {left + 470, top}, {230, 120}},
                        "Claim", style.confirm);
    _widgets
        .MakeButton(window, "Locked", {TOP_LEFT, TOP_LEFT, {left + 730, top}, {190, 120}}, "Lock",
                    style.warning)
        .SetInteractable(false);

    // The share to sell: a label, a slider and its value.
    const float sliderTop = top - ROW - 20;
    _widgets.Label(window, "Sell Label", {TOP_LEFT, TOP_LEFT, {left, sliderTop}, {200, 80}}, "Sell",
                   style.labelSize, Text::HorizontalAlignment::Left, style.mutedText);
    // The starting value is set without calling listeners. The value label beside it is fixed
    // text, half of the 1.5K shown on the upgrade button.
    _widgets.MakeSlider(window, "Share", {TOP_LEFT, TOP_LEFT, {left + 130, sliderTop}, {580, 80}})
        .SetValueWithoutNotify(0.5f);
    _widgets
        .Label(window, "Share Value", {TOP_LEFT, TOP_LEFT, {left + 730, sliderTop}, {190, 80}},
               "<sprite=0>750", style.labelSize, Text::HorizontalAlignment::Right)
        .SetBold(true);

    // Two switches.
    const float switchTop = sliderTop - ROW + 20;
    struct Switch {
        const char* name;
        bool on;
        float x;
    };
    for (const Switch& s : {Switch{"Music", true, left}, Switch{"Sounds", false, left + 470}}) {
        _widgets.Label(window, std::string(s.name) + " Label",
                       {TOP_LEFT, TOP_LEFT, {s.x, switchTop}, {240, 90}}, s.name, style.labelSize);
        // The switch starts 250 after its label's left edge and ends at 420, so the first pair
        // stops at 460, before the second column at 510.
        _widgets.MakeSwitch(window, s.name, {TOP_LEFT, TOP_LEFT, {s.x + 250, switchTop}, {170, 90}})
            .SetIsOnWithoutNotify(s.on);
    }

    // Progress bars with their share written on them, and boost timers beside them.
    const float barTop = switchTop - ROW;
    struct Bar {
        const char* name;
        float amount;
        Color color;
    };
    // Each bar moves this down by 80, which is 56 of bar and 24 of gap. After two bars it has gone
    // from -550 to -710, and the note card is placed from there.
    float barY = barTop;
    for (const Bar& b : {Bar{"Progress", 0.35f, style.primary}, Bar{"Task", 0.8f, style.confirm}}) {
        _widgets.ProgressBar(window, b.name, {TOP_LEFT, TOP_LEFT, {left, barY}, {620, 56}},
                             b.amount, b.color);
        // The bar is looked up by the name it was just given, so it must be created first. As its
        // child, the label centres on the bar. Rounding keeps a product such as 34.99 from being
        // cut to 34%.
        _widgets
            .Label(*window.FindChild(b.name), "Percent", {CENTER, CENTER, {0, 0}, {620, 56}},
                   std::to_string(static_cast<int>(std::lround(b.amount * 100))) + "%", 34,
                   Text::HorizontalAlignment::Center)
            .SetBold(true);
        barY -= 80;
    }
    // The bars end at 660. The timers are 120 wide and 128 apart, so they cover 712 to 832 and 840
    // to 960, ending level with the buttons above.
    float timerX = left + 672;
    for (const float amount : {0.75f, 0.3f}) {
        _widgets.RadialTimer(window, "Timer " + std::to_string(std::lround(amount * 100)),
                             {TOP_LEFT, TOP_LEFT, {timerX, barTop + 2}, {120, 120}}, amount,
                             amount > 0.5f ? style.warning : style.primary);
        timerX += 128;
    }

    // Wrapped text with an icon inside a sentence, and one card plain and in a
    // half-transparent group.
    const float textTop = barY - 20;
    auto& card = _widgets.Panel(
        window, "Note Card", {TOP_LEFT, TOP_LEFT, {left, textTop}, {WINDOW_WIDTH - 2 * left, 170}},
        style.card);
    // The text box is 860 wide in a card of 920, so wrapped lines keep 30 units from either edge.
    _widgets
        .Label(card.GetGameObject(), "Note", {CENTER, CENTER, {0, 0}, {860, 160}},
               "Finish the task to earn <sprite=1>25 and unlock the next planet. Long texts "
               "wrap at the card's edge.",
               38)
        .SetWrap(true);
    const float groupTop = textTop - 200;
    struct Group {
        const char* name;
        const char* text;
        float alpha;
        float x;
    };
    for (const Group& g : {Group{"Opaque", "Group alpha 1", 1.0f, left},
                           Group{"Half Transparent", "Group alpha 0.5", 0.5f, left + 470}}) {
        auto& panel = _widgets.Panel(
            window, g.name, {TOP_LEFT, TOP_LEFT, {g.x, groupTop}, {450, 90}}, style.primary);
        // Both panels get a group, so alpha is the only thing that differs in how they are drawn.
        // The label is a child of the panel and fades with it.
        panel.GetGameObject().AddComponent<Engine::UI::CanvasGroup>().SetAlpha(g.alpha);
        _widgets.Label(panel.GetGameObject(), "Label", {CENTER, CENTER, {0, 0}, {430, 90}},
                       std::string("<sprite=0>") + g.text, 36, Text::HorizontalAlignment::Center);
    }
}

void UiGallery::BuildGrid(Engine::GameObject& window, float top) {
    const auto& style = _widgets.Style();
    _widgets
        .Label(window, "Grid Title", {TOP_LEFT, TOP_LEFT, {40, top}, {600, 70}}, "Resources", 46)
        .SetBold(true);
    struct Card {
        const char* name;
        const char* sprite;
        const char* count;
        int icon;
    };
    // The order matters to UiGalleryTest, which expects "Plasmagun" to lie below the visible part
    // of the scroll view. The last column picks the inline icon by its number in the sheet.
    const Card cards[] = {{"Wood", "res_wood", "12.5K", 0},
                          {"Metals", "res_metals", "980", 0},
                          {"Minerals", "res_minerals", "44", 1},
                          {"Organic", "res_organic", "1.25M", 0},
                          {"Coal", "res_coal", "7", 1},
                          {"Ingots", "res_ingots", "3.2B", 0},
                          {"Chemicals", "res_chemicals", "260", 0},
                          {"Computer", "res_computer", "18", 1},
                          {"Precious Stones", "res_precious_stones", "5.5K", 0},
                          {"Armor", "res_armor", "71", 0},
                          {"Medicines", "res_medicines", "3", 1},
                          {"Robot", "res_robot", "640K", 0},
                          {"Plasmagun", "res_plasmagun", "1.1K", 0},
                          {"Mutant", "res_mutant", "9", 1}};
    constexpr int COLUMNS = 2;
    constexpr float CELL_HEIGHT = 150.0f;
    constexpr float SPACING = 30.0f;
    // Rounds up so that an odd last card gets a row: 14 cards give 15 / 2 = 7 rows, and 15 cards
    // would give 8.
    const int rows = (static_cast<int>(std::size(cards)) + COLUMNS - 1) / COLUMNS;
    // Seven rows and six gaps make 20 + 1050 + 180 = 1250. The 20 is the grid's padding of 10 and
    // 10 set below, and the two must change together or the scroll range no longer fits the cards.
    const float contentHeight =
        20.0f + static_cast<float>(rows) * CELL_HEIGHT + static_cast<float>(rows - 1) * SPACING;
    auto& scroll = _widgets.ScrollView(
        window, "Scroll", {TOP, TOP, {0, top - 80}, {WINDOW_WIDTH, 600}}, contentHeight);
    // The view runs down to the window's bottom edge.
    auto* view = window.FindChild("Scroll")->GetComponent<Engine::UI::RectTransform>();
    view->SetAnchorMin({0.5f, 0.0f});
    view->SetAnchorMax({0.5f, 1.0f});
    // The view starts 1120 below the window's top and stops 30 above its bottom, so its height is
    // the window's less 1150. A window of 1690 leaves 540, well short of the content, so the grid
    // scrolls.
    view->SetSizeDelta({WINDOW_WIDTH, top - 80 - 30});
    auto& content = *scroll.Content();
    auto& grid = content.GetGameObject().AddComponent<Engine::UI::GridLayoutGroup>();
    grid.SetColumnCount(COLUMNS);
    // Two cells and one gap take 930 of the 1000 units, which leaves 35 on either side when
    // centred.
    grid.SetCellSize({450, CELL_HEIGHT});
    grid.SetSpacing({SPACING, SPACING});
    grid.SetChildAlignment(Engine::UI::LayoutGroup::UPPER_CENTER);
    grid.SetPadding({0, 0, 10, 10});
    for (const Card& c : cards) {
        // The placement is left empty because the grid group sets the position and size of its
        // children.
        Engine::GameObject& cell =
            _widgets.Panel(content.GetGameObject(), c.name, {}, style.card).GetGameObject();
        // The badge covers 20 to 130 of the cell. The texts start at 150 and are 280 wide, so they
        // end 20 before the cell's right edge.
        auto& badge =
            _widgets.Panel(cell, "Badge", {{0, 0.5f}, {0, 0.5f}, {20, 0}, {110, 110}}, style.inset);
        auto& picture =
            _widgets.Element(badge.GetGameObject(), "Icon", {CENTER, CENTER, {0, 0}, {92, 92}});
        auto& icon = picture.GetGameObject().AddComponent<Engine::UI::Image>(Upload(c.sprite));
        // The picture is decoration and must not catch touches meant for what lies beneath it.
        icon.SetRaycastTarget(false);
        icon.SetPreserveAspect(true);
        auto& title =
            _widgets.Label(cell, "Name", {TOP_LEFT, TOP_LEFT, {150, -18}, {280, 56}}, c.name, 40);
        title.SetBold(true);
        title.SetAutoSizeMin(26);  // a long name shrinks to fit its card
        // Anchored to the bottom, 18 up, mirroring the name's 18 down from the top. Two boxes of
        // 56 then fit the height of 150 with 2 units between them.
        _widgets.Label(cell, "Count", {{0, 0}, {0, 0}, {150, 18}, {280, 56}},
                       std::string("<sprite=") + std::to_string(c.icon) + ">" + c.count, 40,
                       Text::HorizontalAlignment::Left, style.mutedText);
    }
}

}  // namespace UiTest
