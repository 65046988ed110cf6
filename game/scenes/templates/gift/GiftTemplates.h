#pragma once
// The gift's model, `GiftModel`: a wrapped box with a ribbon around it both ways and a bow on top, as
// the GiftLook asset describes it; and the track's breakable gift, `Gift`: that model as a DestructibleObject
// that opens into its walls and bow when a ball breaks it.

namespace engine {
class SceneObject;
}
class GiftLook;
class ShatterConfig;

class GiftTemplates {
public:
    static constexpr const char* kModelName = "GiftModel";
    static constexpr const char* kTrackGiftName = "Gift";

    /// Reads the GiftLook asset (a bad file is logged, its defaults stand in) and registers the model.
    static void Register();
    static void BuildModel(engine::SceneObject& root, const GiftLook& look);
    /// The lid that pops off a gift opened on the board: a shallow box with the ribbon's cross and the bow,
    /// standing on its origin at the model's size.
    static void BuildLid(engine::SceneObject& root, const GiftLook& look);
    static void BuildBreakable(engine::SceneObject& root, const GiftLook& look, const ShatterConfig& shatter);

private:
    static void AddBow(engine::SceneObject& root, const GiftLook& look, float top);
};
