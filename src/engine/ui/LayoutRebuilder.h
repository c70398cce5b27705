// Applies the layouts below an element at once, so sizes set this frame are seen this frame
// (reading a child's rectangle right after resizing its parent).
#pragma once

namespace Engine::UI {

class RectTransform;

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& root);
};

}  // namespace Engine::UI
