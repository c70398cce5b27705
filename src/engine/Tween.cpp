// Tween: a handle that forwards to its manager, inert once the tween is gone.
#include "engine/Tween.h"

#include <utility>

#include "engine/TweenManager.h"

namespace Engine {

bool Tween::IsAlive() const {
    return _manager != nullptr && _manager->Find(*this) != nullptr;
}

bool Tween::IsPlaying() const {
    const auto* node = _manager != nullptr ? _manager->Find(*this) : nullptr;
    return node != nullptr && node->playing && !node->complete;
}

bool Tween::IsComplete() const {
    const auto* node = _manager != nullptr ? _manager->Find(*this) : nullptr;
    return node != nullptr && node->complete;
}

float Tween::Duration() const {
    const auto* node = _manager != nullptr ? _manager->Find(*this) : nullptr;
    return node != nullptr ? static_cast<float>(node->duration) : 0.0f;
}

float Tween::Elapsed() const {
    const auto* node = _manager != nullptr ? _manager->Find(*this) : nullptr;
    return node != nullptr ? static_cast<float>(node->elapsed) : 0.0f;
}

Tween& Tween::SetEase(Ease ease) {
    if (_manager != nullptr) {
        _manager->SetEase(*this, ease);
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (_manager != nullptr) {
        _manager->SetDelay(*this, seconds);
    }
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (_manager != nullptr) {
        _manager->SetAutoKill(*this, autoKill);
    }
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    if (_manager != nullptr) {
        _manager->SetTarget(*this, target);
    }
    return *this;
}

Tween& Tween::SetLink(const GameObject& object) {
    if (_manager != nullptr) {
        _manager->SetLink(*this, object);
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> action) {
    if (_manager != nullptr) {
        _manager->OnComplete(*this, std::move(action));
    }
    return *this;
}

Tween& Tween::Append(Tween tween) {
    if (_manager != nullptr) {
        _manager->Insert(*this, tween, TweenManager::Placement::Append, 0.0);
    }
    return *this;
}

Tween& Tween::Join(Tween tween) {
    if (_manager != nullptr) {
        _manager->Insert(*this, tween, TweenManager::Placement::Join, 0.0);
    }
    return *this;
}

Tween& Tween::Insert(float atSeconds, Tween tween) {
    if (_manager != nullptr) {
        _manager->Insert(*this, tween, TweenManager::Placement::At,
                         atSeconds > 0.0f ? static_cast<double>(atSeconds) : 0.0);
    }
    return *this;
}

Tween& Tween::AppendInterval(float seconds) {
    if (_manager != nullptr) {
        _manager->AppendInterval(*this, seconds);
    }
    return *this;
}

Tween& Tween::AppendCallback(std::function<void()> action) {
    if (_manager != nullptr) {
        _manager->InsertCallback(*this, TweenManager::Placement::Append, 0.0, std::move(action));
    }
    return *this;
}

Tween& Tween::InsertCallback(float atSeconds, std::function<void()> action) {
    if (_manager != nullptr) {
        _manager->InsertCallback(*this, TweenManager::Placement::At,
                                 atSeconds > 0.0f ? static_cast<double>(atSeconds) : 0.0,
                                 std::move(action));
    }
    return *this;
}

void Tween::Play() {
    if (_manager != nullptr) {
        _manager->SetPlaying(*this, true);
    }
}

void Tween::Pause() {
    if (_manager != nullptr) {
        _manager->SetPlaying(*this, false);
    }
}

void Tween::Restart() {
    if (_manager != nullptr) {
        _manager->Restart(*this);
    }
}

void Tween::Kill() {
    if (_manager != nullptr) {
        _manager->Kill(*this);
    }
}

}  // namespace Engine
