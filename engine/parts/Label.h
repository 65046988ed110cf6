#pragma once
// A label part: a child object carrying camera-facing world text (see WorldText), placed at a local
// position under its parent. A ball's number is a label at the ball's centre lifted by its radius.

#include <string>

#include "engine/core/Math.h"
#include "engine/render/WorldText.h"

namespace engine {

class Transform;

class Label {
public:
    static WorldText& Add(Transform& parent, const WorldText::Config& text, const Vec3& position = {0, 0, 0},
                          std::string name = "Label");
};

} // namespace engine
