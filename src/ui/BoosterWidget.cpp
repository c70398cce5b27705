// BoosterWidget: a running boost's icon and the fill of its time left.
#include "ui/BoosterWidget.h"

#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "services/BoostService.h"

namespace Views {

// Polls the boost service every frame and sets the icon and the ring from the same answer, so the
// two always agree. Before Init the boost counts as not running.
BoosterWidget::BoosterWidget(const Parts& parts) : _parts(parts) {
    if (_parts.image == nullptr || _parts.icon == nullptr) {
        throw std::invalid_argument("BoosterWidget: a part is missing");
    }
    if (_parts.boostType == Settings::BoostType::SoftBoost) {
        throw std::invalid_argument("BoosterWidget: the soft boost has no time");
    }
}

void BoosterWidget::Init(const Services::BoostService& boostService) {
    _boostService = &boostService;
}

void BoosterWidget::Update() {
    const bool running = _boostService != nullptr && _boostService->IsActive(Type());
    _parts.icon->SetActive(running);
    // The ratio is read only while running, which also keeps the null service untouched before
    // Init.
    _parts.image->SetFillAmount(running ? _boostService->GetBoostRatio(Type()) : 0.0f);
}

}  // namespace Views
