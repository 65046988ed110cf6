#pragma once
// The preview stages: `BallPreview`, `BonusLevelBallPreview` (the bonus level's ball) and `BottlePreview`,
// each a root with its preview component, a spawn
// point and a camera on the Preview layer. The camera draws only that layer, and the scenes' main cameras
// skip it, so a stage neither shows in the scene nor sees it. Framing and picture sizes from the
// PreviewLook asset; a scene places each stage it uses at a slot of its own (PreviewLook::StagePosition).

namespace engine {
class Transform;
}
class BallPreview;
class BonusLevelBallPreview;
class BottlePreview;

class PreviewTemplates {
public:
    static constexpr const char* kBallPreviewName = "BallPreview";
    static constexpr const char* kBonusBallPreviewName = "BonusLevelBallPreview";
    static constexpr const char* kBottlePreviewName = "BottlePreview";

    /// Reads the PreviewLook asset (a bad file is logged, its defaults stand in) and registers them.
    static void Register();

    /// A stage at `slot` under `parent`.
    static BallPreview& PlaceBallPreview(engine::Transform& parent, int slot);
    static BonusLevelBallPreview& PlaceBonusBallPreview(engine::Transform& parent, int slot);
    static BottlePreview& PlaceBottlePreview(engine::Transform& parent, int slot);
};
