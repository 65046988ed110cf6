#pragma once
// Runs the layout groups of a branch of the interface at once, parents before children, instead of
// waiting for the frame's interface pass: code that reads child positions right after adding children.

namespace engine::ui {

class RectTransform;

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& root);
};

} // namespace engine::ui
