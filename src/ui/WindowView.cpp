// WindowView: a window appears and disappears by its root object.
#include "ui/WindowView.h"

#include "engine/GameObject.h"

namespace Views {

void WindowView::Show() {
    GetGameObject().SetActive(true);
}

void WindowView::Close() {
    GetGameObject().SetActive(false);
}

bool WindowView::IsOpen() const {
    return GetGameObject().ActiveSelf();
}

}  // namespace Views
