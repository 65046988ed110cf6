#pragma once
// What a scene without its own world shows: the main camera over the pale sky and a centred title with a
// line under it. The boot splash uses it while the publisher layer starts.

#include <string>

namespace engine {
class Scene;
}

class SceneBackdrop {
public:
    static void Build(engine::Scene& scene, const std::string& title, const std::string& subtitle);
};
