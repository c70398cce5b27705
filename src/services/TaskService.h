// The task chains: the active tasks, their progress counted from game events, the claim that
// pays a finished task and activates its successor, the branches that open when a named task
// becomes active, and the copy of the active tasks kept in the save record.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Event.h"
#include "core/Subscription.h"
#include "entities/GameTask.h"
#include "services/ActiveTask.h"
#include "services/ICurrencySound.h"
#include "services/ITaskSaveWriter.h"

namespace Settings {
class SettingsService;
}  // namespace Settings

namespace Services {

class PlayerSavesService;
class PlayerPocketService;
class AbilityService;
class TutorialService;

class TaskService final : public ITaskSaveWriter {
public:
    // Registers with the save service (for the copy before each write) and follows the save
    // service's OnSaveLoaded, the ability service's OnAddedAbility and the wallet's
    // OnResourceAdded.
    TaskService(PlayerSavesService& savesService, const Settings::SettingsService& settingsService,
                PlayerPocketService& playerPocketService, AbilityService& abilityService,
                ICurrencySound& soundService, TutorialService& tutorialService);
    TaskService(const TaskService&) = delete;
    TaskService& operator=(const TaskService&) = delete;

    // The active tasks in activation order (saved order after a load). The tasks stay at their
    // addresses while active; a claim removes one.
    const std::vector<std::unique_ptr<ActiveTask>>& CurrentTasks() const { return _currentTasks; }

    // Activates task 0 of branch 0, opening a branch if one waits for it, then raises
    // OnCurrentTasksStatusUpdated. Called once, on a first launch.
    void AddStartTask();
    // Activates task `taskId` of branch `branchId`: false when the branch has no such task
    // (the end of its chain). An Unlock task counts the open planets at once, a ResearchAbility
    // task for a researched ability starts at 1. Raises nothing itself.
    bool TryAddTask(int32_t branchId, int32_t taskId, bool canOpenNewBranch);
    // Activates task 0 of the first branch, in configured order, that is not IsOpen and whose
    // condition is this branch and task. At most one branch opens.
    bool TryOpenNewBranch(int32_t branchCondition, int32_t taskCondition);

    // The claim: when the task is active and finished, tells the tutorial, then closes it.
    // Anything else (not active, not finished, already being closed) does nothing.
    void GetReward(int32_t branchId, int32_t taskId);
    // The count a task's progress fills to: 1 for a research task (its Count names the
    // ability) and for a task of no count, else its Count.
    static int32_t Target(const Settings::TaskSettings& settings);
    // Finds the active task (`active`, null when none) and tells whether it is finished.
    bool CheckIfCanClose(int32_t branchId, int32_t taskId, ActiveTask*& active) const;
    // Pays the reward, plays the currency sound, removes the task, raises OnTaskCompleted,
    // activates the successor and raises OnCurrentTasksStatusUpdated. A task that is no longer
    // active, or is being closed already, is left alone.
    void CloseTask(ActiveTask& active);

    // Progress inputs. Each changes every matching task and raises OnCurrentTasksStatusUpdated
    // once at the end when one changed.
    void OnResourceAdded(const std::string& resource, float count);  // credits above 0 only
    void OnAbilityResearch(int32_t ability);
    void OnAsteroidDestroyed();
    void OnPlanetUpgrade();
    // Sets every Unlock task to the number of open planets; raises whenever one exists.
    void UpdatePlanetTaskStatus();

    // Rebuilds the list from the save record's tasks, in saved order (on save loaded). A
    // saved task the configuration no longer has is dropped.
    void Setup();
    // Replaces the record's tasks with the active ones and their shown counts.
    void WriteCurrenTaskToSave() override;
    void Dispose();  // stops following the three events

    Core::Event<> OnCurrentTasksStatusUpdated;       // the list or a progress changed
    Core::Event<const ActiveTask&> OnTaskCompleted;  // a claimed task was closed

private:
    bool IsFinished(const ActiveTask& task) const;
    bool IsClosing(const ActiveTask* task) const;
    // Raises OnCurrentTasksStatusUpdated when a counting pass changed something.
    void RaiseIfUpdated();

    PlayerSavesService& _savesService;
    const Settings::SettingsService& _settingsService;
    PlayerPocketService& _playerPocketService;
    AbilityService& _abilityService;
    ICurrencySound& _soundService;
    TutorialService& _tutorialService;

    std::vector<std::unique_ptr<ActiveTask>> _currentTasks;
    std::vector<Entities::GameTask> _unknownTasks;  // saved tasks the configuration lacks
    std::vector<const ActiveTask*> _closing;  // claims in progress (a reward pays re-entrantly)
    bool _wasUpdated = false;

    Core::Subscription _saveLoadedSubscription;
    Core::Subscription _abilitySubscription;
    Core::Subscription _resourceSubscription;
};

}  // namespace Services
