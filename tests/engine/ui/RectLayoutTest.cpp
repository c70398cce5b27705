// Rect layout: anchored children follow a resized parent, grids place cells row by row, and a
// forced rebuild makes a new size count in the same frame.
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/EngineContext.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/StackLayoutGroup.h"

namespace {

using Engine::Vector2;
using Engine::UI::Rect;
using Engine::UI::RectTransform;

// Compares field by field with a small float tolerance and carries on after a mismatch, so one run
// shows every wrong field. Failures are reported at these lines, so callers in loops add a
// SCOPED_TRACE to tell the cases apart.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.width, expected.width);
    EXPECT_FLOAT_EQ(actual.height, expected.height);
}

TEST(RectLayout, AnchoredChildrenFollowTheirResizedParent) {
    UiTest::UiTestScene ui;
    // A parent whose bottom-left corner sits at (100, 200).
    RectTransform& parent = ui.Element("Parent", nullptr, {0, 0}, {0, 0}, {100, 200}, {400, 300});
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
        Rect small;  // in a 400 × 300 parent
        Rect large;  // in an 800 × 600 parent
    };
    // The size is the anchor span plus sizeDelta, and the pivot is placed at the anchor point plus
    // the position. In the first case 400 - 20 = 380 wide, centred, gives x = 100 + 10 = 110. In
    // the second the parent's corner is (500, 500), the pivot lands on (495, 495), and a 50 by 40
    // element hangs from it at (445, 455).
    const Case cases[] = {
        {"stretched with 10-unit insets",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -20},
         {110, 210, 380, 280},
         {110, 210, 780, 580}},
        {"top-right corner, pivot on its corner",
         {1, 1},
         {1, 1},
         {1, 1},
         {-5, -5},
         {50, 40},
         {445, 455, 50, 40},
         {845, 755, 50, 40}},
        {"centred, pivot at its middle",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 30},
         {60, 20},
         {270, 370, 60, 20},
         {470, 520, 60, 20}},
        {"bar along the bottom",
         {0, 0},
         {1, 0},
         {0.5f, 0},
         {0, 8},
         {0, 24},
         {100, 208, 400, 24},
         {100, 208, 800, 24}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& child = parent.GetGameObject().CreateChild(c.name).AddComponent<RectTransform>();
        child.SetAnchorMin(c.anchorMin);
        child.SetAnchorMax(c.anchorMax);
        child.SetPivot(c.pivot);
        child.SetAnchoredPosition(c.position);
        child.SetSizeDelta(c.sizeDelta);
        // The previous case left the parent at 800 by 600, so the small size has to be set again.
        // The rectangles are read without running a frame, so a resize must count immediately.
        parent.SetSizeDelta({400, 300});
        ExpectRect(child.CanvasRect(), c.small);
        parent.SetSizeDelta({800, 600});
        ExpectRect(child.CanvasRect(), c.large);
    }
}

TEST(RectLayout, ScaleShrinksAnElementAndItsChildrenAboutThePivot) {
    UiTest::UiTestScene ui;
    RectTransform& parent =
        ui.Element("Parent", nullptr, {0, 0}, {0.5f, 0.5f}, {500, 500}, {200, 100});
    RectTransform& child = ui.Element("Child", &parent.GetGameObject(), {0, 0}, {0, 0}, {0, 0},
                                      {50, 50});  // the parent's bottom-left quarter
    // The pivot is the parent's middle and stays at (500, 500), while 200 by 100 becomes 100 by
    // 50, so the corner moves to (450, 475). The child keeps to that corner and shrinks from 50 to
    // 25 units a side.
    parent.GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    ExpectRect(parent.CanvasRect(), {450, 475, 100, 50});
    ExpectRect(child.CanvasRect(), {450, 475, 25, 25});
}

TEST(RectLayout, TwoColumnGridPlacesActiveChildrenRowByRow) {
    UiTest::UiTestScene ui;
    // Content 1080 wide, its top at canvas y 1800.
    RectTransform& content =
        ui.Element("Content", nullptr, {0, 0}, {0, 1}, {0, 1800}, {1080, 1000});
    auto& grid = content.GetGameObject().AddComponent<Engine::UI::GridLayoutGroup>();
    grid.SetCellSize({500, 300});
    grid.SetSpacing({20, 30});
    grid.SetColumnCount(2);
    // The third value is the top padding: the first row starts at 1800 - 10 = 1790, so its cells
    // have their bottom at 1490. Each further row is 300 + 30 units lower, at 1160 and 830.
    grid.SetPadding({0, 0, 10, 0});
    grid.SetChildAlignment(Engine::UI::LayoutGroup::UPPER_CENTER);
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 6; ++i) {
        // These anchors and the 10 by 10 size are placeholders; the grid must replace them with
        // its own cell places and size.
        cells.push_back(&ui.Element("Cell " + std::to_string(i), &content.GetGameObject(),
                                    {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10}));
    }
    // Cell 3 therefore takes the first place of the second row, and cell 5 is alone in the third.
    // That lone cell starts at x 30 like the others, because the block of columns is centred, not
    // each row.
    cells[2]->GetGameObject().SetActive(false);  // a hidden card leaves no gap
    Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    // Two 500-unit columns and a 20-unit gap are 1020 wide: 30 units free on each side.
    const Rect expected[] = {
        {30, 1490, 500, 300}, {550, 1490, 500, 300}, {},  // hidden
        {30, 1160, 500, 300}, {550, 1160, 500, 300}, {30, 830, 500, 300},
    };
    // The hidden cell is skipped because the grid gives it no place, and its entry in expected is
    // just a filler that keeps the indices aligned.
    for (int i = 0; i < 6; ++i) {
        if (i == 2) {
            continue;
        }
        SCOPED_TRACE(i);
        ExpectRect(cells[static_cast<std::size_t>(i)]->CanvasRect(),
                   expected[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(grid.ColumnsFor(1080), 2);
}

TEST(RectLayout, ForcedRebuildAppliesANewSizeInTheSameFrame) {
    UiTest::UiTestScene ui;
    // A column of a header and a content area, stacked from the canvas top.
    RectTransform& column = ui.Element("Column", nullptr, {0, 0}, {0, 0}, {0, 0}, {1080, 1920});
    // The children are created with zero width and expected at 1080, so the stack sets their
    // width, while each child's own height decides how much room it takes.
    auto& stack = column.GetGameObject().AddComponent<Engine::UI::StackLayoutGroup>();
    stack.SetSpacing(10);
    RectTransform& header =
        ui.Element("Header", &column.GetGameObject(), {0, 0}, {0.5f, 0.5f}, {0, 0}, {0, 120});
    RectTransform& content =
        ui.Element("Content", &column.GetGameObject(), {0, 0}, {0.5f, 0.5f}, {0, 0}, {0, 1100});
    RectTransform& footer =
        ui.Element("Footer", &column.GetGameObject(), {0, 0}, {0.5f, 0.5f}, {0, 0}, {0, 50});
    Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(column);
    // From the top, the header takes 1920 down to 1800, the content 1790 down to 690, and the
    // footer 680 down to 630.
    ExpectRect(header.CanvasRect(), {0, 1800, 1080, 120});
    ExpectRect(footer.CanvasRect(), {0, 630, 1080, 50});
    // The content loses 200 units of height, so the footer must rise by the same amount, from 630
    // to 830, as soon as the second rebuild returns.
    content.SetSizeDelta({1080, 900});
    Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(column);
    ExpectRect(content.CanvasRect(), {0, 890, 1080, 900});
    ExpectRect(footer.CanvasRect(), {0, 830, 1080, 50});
}

// Builds its own context instead of using UiTestScene, because the root has to be inactive before
// the canvas and the layout group are added.
TEST(RectLayout, ElementsBuiltUnderAHiddenCanvasAlreadyHaveTheirPlaces) {
    Engine::EngineContext context;
    auto& root = context.GetScene().CreateObject("UI");
    root.SetActive(false);  // built asleep, woken later
    // Half the reference size on both axes, so the scale is 0.5 and the canvas still measures 1080
    // by 1920 units.
    root.AddComponent<Engine::UI::Canvas>().SetScreenSize(540, 960);
    auto& column = root.CreateChild("Column").AddComponent<RectTransform>();
    column.Stretch();
    column.GetGameObject().AddComponent<Engine::UI::StackLayoutGroup>();
    auto& row = column.GetGameObject().CreateChild("Row").AddComponent<RectTransform>();
    row.SetSizeDelta({0, 200});
    ExpectRect(column.CanvasRect(), {0, 0, 1080, 1920});
    // The column's place follows from its anchors alone and is right even while hidden. The row
    // still has its default centred anchors: its middle is at (540, 960), so its bottom is 960 -
    // 100 = 860 and its width stays 0.
    ExpectRect(row.CanvasRect(), {540, 860, 0, 200});  // not laid out while asleep
    root.SetActive(true);
    // Once awake, the stack can place the row at the top, with its bottom at 1920 - 200 = 1720,
    // and give it the full width.
    Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(column);
    ExpectRect(row.CanvasRect(), {0, 1720, 1080, 200});
}

TEST(RectLayout, TallerScreensShowMoreCanvasAtTheSameWidth) {
    UiTest::UiTestScene ui(720, 1600);  // a 20:9 phone
    // The scale is the smaller of 720 / 1080 = 0.667 and 1600 / 1920 = 0.833, so nothing of the
    // reference area is cut off. The spare height becomes canvas: 1600 / 0.667 = 2400 units.
    EXPECT_FLOAT_EQ(ui.canvas->Scale(), 720.0f / 1080.0f);
    EXPECT_FLOAT_EQ(ui.canvas->CanvasArea().width, 1080.0f);
    EXPECT_FLOAT_EQ(ui.canvas->CanvasArea().height, 2400.0f);
    RectTransform& top = ui.Element("Top", nullptr, {0.5f, 1}, {0.5f, 1}, {0, 0}, {1080, 100});
    // The conversion flips the vertical axis: an element touching the canvas top at 2400 must come
    // out at screen y 0.
    const Rect screen = ui.canvas->CanvasToScreen(top.CanvasRect());
    EXPECT_FLOAT_EQ(screen.y, 0.0f);
    EXPECT_FLOAT_EQ(screen.height, 100.0f * 720.0f / 1080.0f);
}

TEST(RectLayout, WiderScreensShowMoreCanvasAtTheSameHeight) {
    UiTest::UiTestScene ui(1280, 720);  // a landscape desktop window
    // Here the height is the tighter side, 0.375 against 1280 / 1080 = 1.185, so the canvas keeps
    // its 1920 units of height and widens to about 3413.
    EXPECT_FLOAT_EQ(ui.canvas->Scale(), 720.0f / 1920.0f);
    EXPECT_FLOAT_EQ(ui.canvas->CanvasArea().width, 1280.0f * 1920.0f / 720.0f);
    EXPECT_FLOAT_EQ(ui.canvas->CanvasArea().height, 1920.0f);
    RectTransform& corner = ui.Element("Corner", nullptr, {0, 1}, {0, 1}, {0, 0}, {320, 96});
    const Rect screen = ui.canvas->CanvasToScreen(corner.CanvasRect());
    EXPECT_FLOAT_EQ(screen.y, 0.0f);
    // The 96 canvas units become 36 pixels; heights use the same scale as widths, so elements keep
    // their proportions.
    EXPECT_FLOAT_EQ(screen.height, 96.0f * 720.0f / 1920.0f);
}

}  // namespace
