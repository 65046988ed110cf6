#pragma once
// How the preview stages look (assets/config/PreviewLook.json): for the ball and the bottle stage the
// picture's size, where the camera stands and looks relative to the spawn point, its field of view, reach and
// background (transparent, so an interface image shows only the model), and where the stages stand: far below
// every scene's own objects and apart from each other, so no camera sees another's stage.

#include "engine/assets/AssetReader.h"
#include "engine/assets/ConfigAsset.h"
#include "engine/core/Math.h"

class PreviewLook : public engine::ConfigAsset {
public:
    static constexpr const char* kAssetName = "PreviewLook";

    struct Stage {
        int width = 256;
        int height = 256;
        /// The camera's place and the point it looks at, both relative to the spawn point.
        engine::Vec3 cameraOffset{0, 0.4f, -3.4f};
        engine::Vec3 lookAt{0, 0, 0};
        float fieldOfView = 30.0f;
        /// The camera sees nothing farther than this, however near another stage stands.
        float farClip = 8.0f;
        engine::Color background{1, 1, 1, 0};
        void Read(engine::AssetReader& r);
    };

    PreviewLook();

    const Stage& Ball() const { return _ball; }
    const Stage& Bottle() const { return _bottle; }
    /// Where stage number `slot` (0, 1, ...) of a scene stands.
    engine::Vec3 StagePosition(int slot) const;

    void Read(engine::AssetReader& reader) override;
    void OnLoaded(engine::AssetReader& reader) override;

private:
    Stage _ball;
    Stage _bottle;
    engine::Vec3 _stageOrigin{0, -500, 0};
    float _stageSpacing = 25.0f;
};
