#pragma once
// Colours each of its renderers, on its first frame, with a colour drawn from its list (the renderer's own
// material, so objects of one template differ).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"

class RandomColorGenerator : public engine::Component {
public:
    struct Config {
        std::vector<engine::Color> colors{};
        std::vector<engine::Ref<engine::MeshRenderer>> objects{};
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

protected:
    void Start() override;

private:
    Config _config;
};
