// RecipesWindowView: the window for one bench.
#include "ui/RecipesWindowView.h"

namespace Views {

void RecipesWindowView::Show(std::int32_t benchId) {
    _benchId = benchId;
    WindowView::Show();
}

}  // namespace Views
