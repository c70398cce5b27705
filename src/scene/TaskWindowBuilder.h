// Builds the task window in the shared window frame (every active task with its progress and
// claim button) and the task button on the main screen with its two cards. The window starts
// hidden; the interface service shows it and closes it with the others.
//
//   UI/Windows/Task                         TaskWindowView; Backdrop, Body (Title "Tasks", Close)
//   UI/Windows/Task/Body/Content/Rows       the scroll view of the rows
//   .../Rows/Content/Row N                  TaskRowView: Description, Reward, Bar, Progress,
//                                           Claim (enabled), Waiting (the greyed claim)
//   UI/Task Button/Button                   MainTaskButton, its group; Icon
//   UI/Task Button/Button/Card 0|1          MainSingleTask: Task, Bar, Progress, Claim
#pragma once

#include <cstddef>

#include "engine/Vector2.h"

namespace Engine {
class GameObject;
}
namespace Views {
class MainSingleTask;
class MainTaskButton;
class TaskRowView;
class TaskWindowView;
}  // namespace Views

namespace Scene {

class InterfaceKit;

class TaskWindowBuilder {
public:
    // Canvas units.
    static constexpr Engine::Vector2 BODY_SIZE{1000.0f, 1400.0f};
    static constexpr Engine::Vector2 ROW_SIZE{900.0f, 220.0f};
    static constexpr float ROW_SPACING = 20.0f;
    static constexpr float ROW_TEXT_SIZE = 38.0f;
    static constexpr float ROW_REWARD_SIZE = 44.0f;
    static constexpr Engine::Vector2 ROW_BAR_SIZE{560.0f, 40.0f};
    static constexpr Engine::Vector2 ROW_CLAIM_SIZE{250.0f, 96.0f};
    // A row's parts in from its sides: the description and the reward along its top, the bar
    // and the claim button along its foot.
    static constexpr float ROW_INSET = 28.0f;
    static constexpr float ROW_TEXT_TOP = 16.0f;
    static constexpr Engine::Vector2 ROW_DESCRIPTION_AREA{600.0f, 110.0f};
    static constexpr Engine::Vector2 ROW_REWARD_AREA{240.0f, 70.0f};
    static constexpr float ROW_BAR_BOTTOM = 34.0f;
    static constexpr float ROW_CLAIM_BOTTOM = 20.0f;
    // The task button's card inside its place (InterfaceLayout::TASK_BUTTON).
    static constexpr float CARD_PADDING = 16.0f;
    static constexpr float CARD_TEXT_SIZE = 28.0f;
    static constexpr float CARD_BAR_HEIGHT = 24.0f;
    static constexpr float CARD_CLAIM_HEIGHT = 64.0f;
    static constexpr float BADGE_SIZE = 72.0f;  // the tasks icon on the button's corner

    explicit TaskWindowBuilder(InterfaceKit& kit);

    Views::TaskWindowView& Build(Engine::GameObject& windows) const;
    // The task button in its holder `UI/Task Button`.
    Views::MainTaskButton& BuildButton(Engine::GameObject& holder) const;

    // As many rows as tasks can be active at once: a branch has one active task at a time.
    std::size_t RowCount() const;

private:
    Views::TaskRowView& Row(Engine::GameObject& holder, std::size_t index) const;
    Views::MainSingleTask& Card(Engine::GameObject& button, const char* name) const;

    InterfaceKit& _kit;
};

}  // namespace Scene
