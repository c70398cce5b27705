// Task progress, claims, successors and branch opening.
#include "services/TaskService.h"

#include <algorithm>
#include <utility>

#include "entities/GlobalSave.h"
#include "services/AbilityService.h"
#include "services/PlayerPocketService.h"
#include "services/PlayerSavesService.h"
#include "services/TutorialService.h"
#include "settings/SettingsService.h"
#include "settings/StaticNames.h"
#include "settings/TaskType.h"

namespace Services {

namespace {

// Keeps the list of active tasks, advances them from wallet and ability events and from direct
// calls, and on a claim pays the reward and puts the next task of the branch in place. Adding a
// task may also open another branch that waits for it. Progress handlers only mark a change, and
// one shared step turns the mark into a single status event. The list is filled from the record
// when a save is loaded and written back when the save service asks for it before storing.
constexpr int32_t START_BRANCH = 0;
// Ids within a branch must run on from 0 without gaps: CloseTask looks for Id + 1, so a missing id
// ends the branch there.
constexpr int32_t START_TASK = 0;

}  // namespace

TaskService::TaskService(PlayerSavesService& savesService,
                         const Settings::SettingsService& settingsService,
                         PlayerPocketService& playerPocketService, AbilityService& abilityService,
                         ICurrencySound& soundService, TutorialService& tutorialService)
    : _savesService(savesService),
      _settingsService(settingsService),
      _playerPocketService(playerPocketService),
      _abilityService(abilityService),
      _soundService(soundService),
      _tutorialService(tutorialService) {
    _savesService.Register(*this);
    _saveLoadedSubscription = _savesService.OnSaveLoaded.Subscribe([this] { Setup(); });
    _abilitySubscription =
        _abilityService.OnAddedAbility.Subscribe([this](int32_t id) { OnAbilityResearch(id); });
    _resourceSubscription = _playerPocketService.OnResourceAdded.Subscribe(
        [this](const std::string& id, float count) { OnResourceAdded(id, count); });
}

// Neither this method nor TryAddTask looks for a task already in the list, so it must not be
// called when Setup has restored the start task.
void TaskService::AddStartTask() {
    TryAddTask(START_BRANCH, START_TASK, true);
    OnCurrentTasksStatusUpdated.Raise();
}

bool TaskService::TryAddTask(int32_t branchId, int32_t taskId, bool canOpenNewBranch) {
    const Settings::TaskSettings* settings =
        _settingsService.TasksConfig().FindTask(branchId, taskId);
    if (settings == nullptr) {
        return false;  // past the end of the branch
    }
    _currentTasks.push_back(std::make_unique<ActiveTask>(*settings, 0.0f));
    ActiveTask& task = *_currentTasks.back();
    if (settings->TaskType == Settings::TaskType::Unlock) {
        // Planets opened earlier count too: with three open, a task with a Count of 3 is finished
        // as soon as it is added. The recount also raises the status event before this method
        // returns.
        UpdatePlanetTaskStatus();
    }
    if (settings->TaskType == Settings::TaskType::ResearchAbility &&
        _abilityService.HasAbility(settings->Count)) {
        // OnAbilityResearch could not count an ability learned before the task was listed.
        // IsFinished asks HasAbility and does not use this number.
        task.SetIntCount(1);
    }
    if (canOpenNewBranch) {
        TryOpenNewBranch(branchId, taskId);
    }
    return true;
}

// The condition is met when the named task becomes active, not when it is finished: adding task 3
// of branch 0 opens a branch whose conditions are 0 and 3. At most one branch is tried, the first
// match in list order, and passing false keeps its start task from opening further branches.
bool TaskService::TryOpenNewBranch(int32_t branchCondition, int32_t taskCondition) {
    for (const Settings::TaskBranchSettings& branch :
         _settingsService.TasksConfig().TaskBranchSettingsList()) {
        if (branch.IsOpen() || branch.BranchIdOpenCondition() != branchCondition ||
            branch.TaskIdOpenCondition() != taskCondition) {
            continue;
        }
        return TryAddTask(branch.Id(), START_TASK, false);
    }
    return false;
}

void TaskService::GetReward(int32_t branchId, int32_t taskId) {
    ActiveTask* active = nullptr;
    if (!CheckIfCanClose(branchId, taskId, active) || IsClosing(active)) {
        return;
    }
    // The tutorial may pay its own reward here; that credit counts for collecting tasks
    // before this one is closed.
    _tutorialService.GetTaskReward();
    CloseTask(*active);
}

// For a listed but unfinished task the result is false while active still points to it; active is
// null only when no listed task has these ids.
bool TaskService::CheckIfCanClose(int32_t branchId, int32_t taskId, ActiveTask*& active) const {
    active = nullptr;
    for (const std::unique_ptr<ActiveTask>& task : _currentTasks) {
        if (task->Settings().BranchId == branchId && task->Settings().Id == taskId) {
            active = task.get();
            return IsFinished(*task);
        }
    }
    return false;
}

void TaskService::CloseTask(ActiveTask& active) {
    auto isActive = [&active](const std::unique_ptr<ActiveTask>& task) {
        return task.get() == &active;
    };
    // Membership is tested by address alone, so nothing is read from the task until it is known to
    // be listed.
    if (IsClosing(&active) || std::none_of(_currentTasks.begin(), _currentTasks.end(), isActive)) {
        return;
    }
    // Marks the claim as running while the credit's listeners are called; a nested claim of the
    // same task then returns early and the reward is paid once.
    _closing.push_back(&active);
    const Settings::TaskSettings& settings = active.Settings();

    // The credit raises the wallet's events at once: collecting tasks, this one included,
    // count it while the claim is still running.
    _playerPocketService.AddResource(
        settings.IsHardReward ? Settings::StaticNames::Hard : Settings::StaticNames::Soft,
        static_cast<float>(settings.RewardCount));
    _soundService.PlayCurrencySound();

    // Found again: listeners of the credit may have closed other tasks meanwhile.
    auto position = std::find_if(_currentTasks.begin(), _currentTasks.end(), isActive);
    // Cleared before the early return as well, since a later task allocated at the same address
    // would otherwise be taken for one that is closing.
    std::erase(_closing, &active);
    if (position == _currentTasks.end()) {
        return;
    }
    // Ownership moves to a local before the erase, so the task stays alive for the completion
    // listeners and its settings can still name the successor.
    std::unique_ptr<ActiveTask> closed = std::move(*position);
    _currentTasks.erase(position);

    // Listeners run while neither the closed task nor its successor is in the list.
    OnTaskCompleted.Raise(*closed);
    TryAddTask(settings.BranchId, settings.Id + 1, true);
    OnCurrentTasksStatusUpdated.Raise();
}

void TaskService::OnResourceAdded(const std::string& resource, float count) {
    // The wallet announces credits of any sign; only positive ones advance a task, and a negative
    // one takes no progress back.
    if (count <= 0.0f) {
        return;
    }
    for (const std::unique_ptr<ActiveTask>& task : _currentTasks) {
        const Settings::TaskSettings& settings = task->Settings();
        if (settings.TaskType == Settings::TaskType::CollectResource &&
            settings.Value == resource) {
            task->SetFloatCount(task->FloatCount() + count);
            _wasUpdated = true;
        }
    }
    // Raised after the loop, because a listener may claim a task and so change _currentTasks,
    // which would invalidate the iteration. Several matching tasks share one event.
    RaiseIfUpdated();
}

void TaskService::OnAbilityResearch(int32_t ability) {
    for (const std::unique_ptr<ActiveTask>& task : _currentTasks) {
        const Settings::TaskSettings& settings = task->Settings();
        // For a research task Count holds the ability's id, not an amount.
        if (settings.TaskType == Settings::TaskType::ResearchAbility && settings.Count == ability) {
            task->SetIntCount(task->IntCount() + 1);
            _wasUpdated = true;
        }
    }
    RaiseIfUpdated();
}

void TaskService::OnAsteroidDestroyed() {
    for (const std::unique_ptr<ActiveTask>& task : _currentTasks) {
        if (task->Settings().TaskType == Settings::TaskType::Destroy) {
            task->SetIntCount(task->IntCount() + 1);
            _wasUpdated = true;
        }
    }
    RaiseIfUpdated();
}

void TaskService::OnPlanetUpgrade() {
    for (const std::unique_ptr<ActiveTask>& task : _currentTasks) {
        if (task->Settings().TaskType == Settings::TaskType::Upgrade) {
            task->SetIntCount(task->IntCount() + 1);
            _wasUpdated = true;
        }
    }
    RaiseIfUpdated();
}

// The count is assigned from the record, not incremented, so repeated calls give the same progress
// and a later call makes up for a missed one. Without a record it is 0.
void TaskService::UpdatePlanetTaskStatus() {
    int32_t openPlanets = 0;
    if (const Entities::GlobalSave* save = _savesService.GlobalSave()) {
        for (const auto& [id, planet] : save->Planets) {
            openPlanets += planet->IsOpen() ? 1 : 0;
        }
    }
    for (const std::unique_ptr<ActiveTask>& task : _currentTasks) {
        if (task->Settings().TaskType == Settings::TaskType::Unlock) {
            task->SetIntCount(openPlanets);
            _wasUpdated = true;
        }
    }
    RaiseIfUpdated();
}

void TaskService::Setup() {
    const Entities::GlobalSave* save = _savesService.GlobalSave();
    if (save == nullptr) {
        return;
    }
    // Restored tasks bypass TryAddTask, which would start them at 0 and could add the start task
    // of a branch whose own progress is also in the save.
    for (const Entities::GameTask& saved : save->Tasks) {
        const Settings::TaskSettings* settings =
            _settingsService.TasksConfig().FindTask(saved.BranchId, saved.Id);
        if (settings != nullptr) {
            _currentTasks.push_back(
                std::make_unique<ActiveTask>(*settings, static_cast<float>(saved.CurrentCount)));
        } else {
            // The player's progress on a task the configuration no longer has: kept for the
            // save, out of play.
            _unknownTasks.push_back(saved);
        }
    }
}

void TaskService::WriteCurrenTaskToSave() {
    Entities::GlobalSave* save = _savesService.GlobalSave();
    if (save == nullptr) {
        return;
    }
    // Rebuilt from empty at each save, so repeated saves do not pile up entries; tasks unknown to
    // the configuration go last.
    save->Tasks.clear();
    for (const std::unique_ptr<ActiveTask>& task : _currentTasks) {
        save->Tasks.push_back({task->Settings().BranchId, task->Settings().Id, task->Count()});
    }
    save->Tasks.insert(save->Tasks.end(), _unknownTasks.begin(), _unknownTasks.end());
}

// Stops reacting to loads, abilities and credits; direct calls still work on the list.
void TaskService::Dispose() {
    _saveLoadedSubscription.Reset();
    _abilitySubscription.Reset();
    _resourceSubscription.Reset();
}

// The condition groups as (research or Count == 0), then picks 1 or Count. A research task with
// Count 7 has target 1, as 7 is an ability id; for other types 0 gives 1 and 25 gives 25.
int32_t TaskService::Target(const Settings::TaskSettings& settings) {
    const bool research = settings.TaskType == Settings::TaskType::ResearchAbility;
    return research || settings.Count == 0 ? 1 : settings.Count;
}

bool TaskService::IsFinished(const ActiveTask& task) const {
    const Settings::TaskSettings& settings = task.Settings();
    if (settings.TaskType == Settings::TaskType::ResearchAbility) {
        return _abilityService.HasAbility(settings.Count);
    }
    // Compares with Count, not Target, so a Count of 0 is met with no progress at all.
    return task.Count() >= settings.Count;
}

bool TaskService::IsClosing(const ActiveTask* task) const {
    return std::find(_closing.begin(), _closing.end(), task) != _closing.end();
}

void TaskService::RaiseIfUpdated() {
    if (!_wasUpdated) {
        return;
    }
    // Cleared before raising: were it still set, a nested call that changed nothing would raise
    // the event again.
    _wasUpdated = false;
    OnCurrentTasksStatusUpdated.Raise();
}

}  // namespace Services
