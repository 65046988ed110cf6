#pragma once
// Places the children side by side from the left with a spacing between them. With control of the width
// and forced expansion the children share the padded width equally; otherwise they keep their widths and
// forced expansion spreads the spare width between their slots. Heights likewise: controlled and expanded
// children fill the padded height, others keep theirs and are aligned by the child alignment.

#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

class HorizontalLayoutGroup final : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    void SetLayout() override;
};

} // namespace engine::ui
