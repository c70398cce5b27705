// Tween: a handle that forwards to its manager, inert once the tween is gone.
#include "engine/Tween.h"

#include <utility>

#include "engine/TweenManager.h"

namespace Engine {

// The generation tells apart tweens that use the same slot in turn: once slot 3 is freed its
// generation goes up by one, and older handles no longer match it.
Tween::Tween(std::shared_ptr<TweenManager* const> manager, std::uint32_t slot,
             std::uint32_t generation)
    : _manager(std::move(manager)), _slot(slot), _generation(generation) {}

TweenManager* Tween::Manager() const {
    // There are two ways to get null: a default handle has no shared pointer at all, while a
    // handle whose manager was destroyed points at a cleared one.
    return _manager ? *_manager : nullptr;
}

bool Tween::IsAlive() const {
    return Manager() != nullptr && Manager()->Find(*this) != nullptr;
}

bool Tween::IsPlaying() const {
    TweenManager* manager = Manager();
    const auto* node = manager != nullptr ? manager->Find(*this) : nullptr;
    // Reads the tween's own flags. One still waiting out its delay counts as playing, and one
    // placed in a sequence does not show that the sequence is paused.
    return node != nullptr && node->playing && !node->complete;
}

bool Tween::IsComplete() const {
    TweenManager* manager = Manager();
    const auto* node = manager != nullptr ? manager->Find(*this) : nullptr;
    return node != nullptr && node->complete;
}

float Tween::Duration() const {
    TweenManager* manager = Manager();
    const auto* node = manager != nullptr ? manager->Find(*this) : nullptr;
    // For a sequence this grows as items and intervals are added.
    return node != nullptr ? static_cast<float>(node->duration) : 0.0f;
}

float Tween::Elapsed() const {
    TweenManager* manager = Manager();
    const auto* node = manager != nullptr ? manager->Find(*this) : nullptr;
    // Not clamped for a standalone tween: with a duration of 1, a step of 0.02 from 0.99 leaves
    // 1.01 here, though the value written is the one at 1.
    return node != nullptr ? static_cast<float>(node->elapsed) : 0.0f;
}

Tween& Tween::SetEase(Ease ease) {
    if (TweenManager* manager = Manager()) {
        manager->SetEase(*this, ease);
    }
    // Returned even when the handle is dead, so a chain of setters needs no checks between its
    // calls.
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (TweenManager* manager = Manager()) {
        // Has to come before the tween is placed in a sequence, because placing it is what turns
        // the delay into a later start.
        manager->SetDelay(*this, seconds);
    }
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (TweenManager* manager = Manager()) {
        manager->SetAutoKill(*this, autoKill);
    }
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    if (TweenManager* manager = Manager()) {
        manager->SetTarget(*this, target);
    }
    return *this;
}

Tween& Tween::SetLink(const GameObject& object) {
    if (TweenManager* manager = Manager()) {
        manager->SetLink(*this, object);
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> action) {
    if (TweenManager* manager = Manager()) {
        // There is one action per tween, so a second call replaces the first.
        manager->OnComplete(*this, std::move(action));
    }
    return *this;
}

Tween& Tween::Append(Tween tween) {
    if (TweenManager* manager = Manager()) {
        // The 0.0 is a filler: for Append and Join the manager works out the start from the
        // sequence itself.
        manager->Insert(*this, tween, TweenManager::Placement::Append, 0.0);
    }
    return *this;
}

Tween& Tween::Join(Tween tween) {
    if (TweenManager* manager = Manager()) {
        manager->Insert(*this, tween, TweenManager::Placement::Join, 0.0);
    }
    return *this;
}

Tween& Tween::Insert(float atSeconds, Tween tween) {
    if (TweenManager* manager = Manager()) {
        // The comparison is false for NaN as well as for negative times, so both land at the start
        // of the sequence.
        manager->Insert(*this, tween, TweenManager::Placement::At,
                        atSeconds > 0.0f ? static_cast<double>(atSeconds) : 0.0);
    }
    return *this;
}

Tween& Tween::AppendInterval(float seconds) {
    if (TweenManager* manager = Manager()) {
        manager->AppendInterval(*this, seconds);
    }
    return *this;
}

Tween& Tween::AppendCallback(std::function<void()> action) {
    if (TweenManager* manager = Manager()) {
        manager->InsertCallback(*this, TweenManager::Placement::Append, 0.0, std::move(action));
    }
    return *this;
}

Tween& Tween::InsertCallback(float atSeconds, std::function<void()> action) {
    if (TweenManager* manager = Manager()) {
        manager->InsertCallback(*this, TweenManager::Placement::At,
                                atSeconds > 0.0f ? static_cast<double>(atSeconds) : 0.0,
                                std::move(action));
    }
    return *this;
}

void Tween::Play() {
    if (TweenManager* manager = Manager()) {
        // Play, Pause, Restart and Kill have no effect on a tween inside a sequence; the manager
        // accepts them for the outermost one only.
        manager->SetPlaying(*this, true);
    }
}

void Tween::Pause() {
    if (TweenManager* manager = Manager()) {
        manager->SetPlaying(*this, false);
    }
}

void Tween::Restart() {
    if (TweenManager* manager = Manager()) {
        manager->Restart(*this);
    }
}

void Tween::Kill() {
    if (TweenManager* manager = Manager()) {
        manager->Kill(*this);
    }
}

}  // namespace Engine
