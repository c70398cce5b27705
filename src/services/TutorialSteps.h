// The tutorial's steps, each named by what the game waits for while it lasts. The step only
// grows; steps up to CLAIM_TASK_REWARD are the guided part with its window, the later ones
// only drive the pointers to the benches.
#pragma once

#include <cstdint>

namespace Services::TutorialSteps {

inline constexpr int32_t SHIP_ARRIVAL = 0;          // the main ship's opening effect, then 2 s
inline constexpr int32_t BUY_FIRST_PLANET = 1;      // a tap on planet 0 the player can pay for
inline constexpr int32_t UPGRADE_PLANET = 2;        // a bought planet upgrade
inline constexpr int32_t SELL_RESOURCES = 3;        // a completed sale
inline constexpr int32_t BUY_SECOND_PLANET = 4;     // a tap on planet 1 the player can pay for
inline constexpr int32_t CLAIM_TASK_REWARD = 5;     // a claimed task: the last guided step
inline constexpr int32_t RESEARCH_WORKSHOP = 6;     // the workshop benches' ability
inline constexpr int32_t OPEN_WORKSHOP_PANEL = 7;   // a main-panel button
inline constexpr int32_t RESEARCH_RECYCLING = 8;    // the recycling benches' ability
inline constexpr int32_t OPEN_RECYCLING_PANEL = 9;  // a main-panel button
inline constexpr int32_t LEAVE_WORKSHOP_TAB = 10;   // the benches panel leaves its workshop tab
inline constexpr int32_t BENCHES_SHOWN = 11;        // the last step: nothing more to wait for

}  // namespace Services::TutorialSteps
