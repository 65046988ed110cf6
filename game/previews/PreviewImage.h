#pragma once
// Shows, in the raw image on its object, the picture of the bottle preview bound in the context under an
// identifier (the menu's bottles take theirs this way, whichever is created first).

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class BottlePreview;

class PreviewImage : public engine::Component {
public:
    struct Config {
        std::string bottlePreviewId{};
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

protected:
    void Inject(engine::Context& context) override;
    void OnCreate() override;

private:
    Config _config;
    engine::Ref<BottlePreview> _preview;
};
