#pragma once
// The gift's model, `GiftModel`: a wrapped box with a ribbon around it both ways and a bow on top, as
// the GiftLook asset describes it.

namespace engine {
class SceneObject;
}
class GiftLook;

class GiftTemplates {
public:
    static constexpr const char* kModelName = "GiftModel";

    /// Reads the GiftLook asset (a bad file is logged, its defaults stand in) and registers the model.
    static void Register();
    static void BuildModel(engine::SceneObject& root, const GiftLook& look);
};
