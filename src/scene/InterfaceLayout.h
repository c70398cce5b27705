// Where everything over the world sits, named once for every builder of the interface. Canvas
// units (1080 wide, y up); each place is relative to the safe area of the screen (clear of
// notches and the navigation bar) and given as anchor, pivot, position from the anchor, size.
// docs/interface.md draws the map: no element covers another, nor what a tutorial step asks
// the player to touch (planet 0 straight above the main ship, planet 1 below it to the left).
#pragma once

#include "engine/ui/Widgets.h"
#include "ui/DataPanelView.h"

namespace Scene::InterfaceLayout {

// The points of a rectangle that an element anchors to in its parent and pivots on in itself
// ((0, 0) the bottom left, y up); a builder takes them with `using namespace`.
namespace Anchors {
inline constexpr Engine::Vector2 TOP_LEFT{0.0f, 1.0f};
inline constexpr Engine::Vector2 TOP{0.5f, 1.0f};
inline constexpr Engine::Vector2 TOP_RIGHT{1.0f, 1.0f};
inline constexpr Engine::Vector2 LEFT{0.0f, 0.5f};
inline constexpr Engine::Vector2 CENTRE{0.5f, 0.5f};
inline constexpr Engine::Vector2 RIGHT{1.0f, 0.5f};
inline constexpr Engine::Vector2 BOTTOM_LEFT{0.0f, 0.0f};
inline constexpr Engine::Vector2 BOTTOM{0.5f, 0.0f};
inline constexpr Engine::Vector2 BOTTOM_RIGHT{1.0f, 0.0f};
}  // namespace Anchors

inline constexpr float EDGE = 36.0f;  // from the sides and the top of the safe area
inline constexpr float GAP = 24.0f;   // between neighbouring elements

// The panel bar along the bottom and the data panel standing on it.
inline constexpr float BAR_HEIGHT = 200.0f;
inline constexpr float BAR_BUTTON_WIDTH = 196.0f;
inline constexpr float BAR_BUTTON_HEIGHT = 172.0f;
inline constexpr float BAR_ICON_SIZE = 96.0f;
inline constexpr float BAR_CAPTION_SIZE = 30.0f;
inline constexpr float HEADER_HEIGHT = 130.0f;
inline constexpr float HEADER_TITLE_SIZE = 60.0f;
inline constexpr float CLOSE_SIZE = 100.0f;  // every close control, header and windows
// The panel's highest reach, from the bottom of the safe area.
inline constexpr float PANEL_TOP =
    BAR_HEIGHT + HEADER_HEIGHT + Views::DataPanelView::CONTENT_HEIGHT;
// The tabbed pages (resources, benches): a strip of tabs along the page's top, each tab as wide
// as its page wants, the selected one marked under its label; the page's list under the strip.
inline constexpr float TAB_TOP = 16.0f;
inline constexpr float TAB_HEIGHT = 96.0f;
inline constexpr float TAB_TEXT_SIZE = 42.0f;
inline constexpr float TAB_MARK_HEIGHT = 10.0f;
inline constexpr float UNDER_TABS = 128.0f;  // the list's top, from the page's top

// The overlay's places, top of the screen: the counters (OverlayBuilder) top left, the
// settings gear top right, the boost timers in a column under the gear, the tutorial window in
// the band under the counters, left of the timers and above planet 0's tap circle (on a 9:16
// phone it reaches 288 from the top; taller phones show more above it).
inline constexpr Engine::UI::Placement SETTINGS_GEAR{
    Anchors::TOP_RIGHT, Anchors::TOP_RIGHT, {-EDGE, -48.0f}, {96.0f, 96.0f}};
// Three timers of 96, gaps of 24.
inline constexpr Engine::UI::Placement BOOST_TIMERS{
    Anchors::TOP_RIGHT, Anchors::TOP_RIGHT, {-EDGE, -168.0f}, {96.0f, 336.0f}};
inline constexpr Engine::UI::Placement TUTORIAL_WINDOW{
    Anchors::TOP_LEFT, Anchors::TOP_LEFT, {EDGE, -156.0f}, {888.0f, 128.0f}};
// Bottom of the screen, just above the bar: the task button at the right, where a thumb
// reaches it, and the choose-a-planet banner left of it, right of planet 1's tap circle (it
// reaches 158 from the left on every portrait phone: the world's width is always shown).
inline constexpr Engine::UI::Placement TASK_BUTTON{
    Anchors::BOTTOM_RIGHT, Anchors::BOTTOM_RIGHT, {-EDGE, BAR_HEIGHT + GAP}, {300.0f, 180.0f}};
inline constexpr Engine::UI::Placement CHOOSE_PLANET_BANNER{
    Anchors::BOTTOM_LEFT, Anchors::BOTTOM_LEFT, {190.0f, BAR_HEIGHT + GAP}, {530.0f, 140.0f}};

// Windows: a framed body over a dimmed backdrop, in the middle of the space under the
// tutorial window's band (the tutorial may speak about an open window).
inline constexpr float WINDOW_TOP =
    -TUTORIAL_WINDOW.position.y + TUTORIAL_WINDOW.size.y + GAP;  // from the top
inline constexpr float WINDOW_BOTTOM = EDGE;
inline constexpr float WINDOW_TITLE_HEIGHT = 120.0f;
inline constexpr float WINDOW_TITLE_SIZE = 56.0f;
inline constexpr float WINDOW_PADDING = 32.0f;  // around the content inside the frame
// The width of a window's content area, in a body `bodyWidth` wide.
constexpr float WindowContentWidth(float bodyWidth) {
    return bodyWidth - 2.0f * WINDOW_PADDING;
}

}  // namespace Scene::InterfaceLayout
