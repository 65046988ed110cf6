/*
 * Turns the JSON of a liquid configuration into colours and ready-made animation clips. The reader
 * first fills plain records, a clip holding curves and a curve holding keys, and each record
 * checks its own values as it is read. LiquidConfig::Read then builds one AnimationClip per
 * record, so the records live only as long as that call.
 */
#include "LiquidSplashEffect/LiquidConfig.h"

#include <string>

#include "engine/assets/AssetReader.h"
#include "engine/render/AnimationClip.h"

namespace LiquidSplashEffect {

namespace {

using Property = engine::AnimationClip::Property;

struct KeyRecord {
    float time = 0;
    engine::Vec4 value{0};
    void Read(engine::AssetReader& r) {
        r.Field("time", time);
        r.Field("value", value);
    }
};

struct CurveRecord {
    std::string path;
    Property property = Property::LocalScale;
    std::string name;
    std::vector<KeyRecord> keys;
    void Read(engine::AssetReader& r) {
        r.Field("path", path);
        r.Field("property", property);
        r.Field("name", name);
        r.Field("keys", keys);
        if (keys.empty()) r.Fail("keys", "a curve needs at least one key");
    }
};

struct ClipRecord {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<CurveRecord> curves;
    void Read(engine::AssetReader& r) {
        r.Field("name", name);
        r.Field("length", length);
        r.Field("loop", loop);
        r.Field("curves", curves);
        // Written as a negation so that NaN is refused along with zero and negative lengths.
        if (!(length > 0)) r.Fail("length", "a splash animation lasts longer than 0 seconds");
    }
};

// Registers the names by which a curve's "property" may be written in the file. It has to run
// before any CurveRecord is read, which is why LiquidConfig::Read calls it first.
void NameProperties() {
    engine::AssetReader::SetEnumNames<Property>(
        {{"LocalPosition", static_cast<int>(Property::LocalPosition)},
         {"LocalEulerAngles", static_cast<int>(Property::LocalEulerAngles)},
         {"LocalScale", static_cast<int>(Property::LocalScale)},
         {"Active", static_cast<int>(Property::Active)},
         {"SpriteColor", static_cast<int>(Property::SpriteColor)},
         {"MaterialColor", static_cast<int>(Property::MaterialColor)},
         {"MaterialFloat", static_cast<int>(Property::MaterialFloat)}});
}

} // namespace

void LiquidConfig::Read(engine::AssetReader& r) {
    NameProperties();
    r.Field("_availableColors", _availableColors);
    for (std::size_t i = 0; i < _availableColors.size(); ++i) {
        const engine::Color& c = _availableColors[i];
        // The range test is negated too, so a NaN channel fails. The index in the message points
        // at the entry: a bad second colour is reported as _availableColors[1].
        for (float v : {c.r, c.g, c.b, c.a})
            if (!(v >= 0 && v <= 1))
                r.Fail("_availableColors[" + std::to_string(i) + "]", "colour channels must lie in 0-1");
    }
    std::vector<ClipRecord> clips;
    r.Field("_animations", clips);
    // Cleared before the rebuild so that reading the same object again replaces its clips instead
    // of adding to them.
    _animations.clear();
    for (const ClipRecord& c : clips) {
        auto clip = std::make_shared<engine::AnimationClip>(c.name, c.length, c.loop);
        for (const CurveRecord& curve : c.curves) {
            engine::AnimationClip::Curve built{
                .path = curve.path, .property = curve.property, .name = curve.name, .keys = {}};
            for (const KeyRecord& k : curve.keys)
                built.keys.push_back({k.time, k.value});
            // The curve is complete by now; it is moved because its keys are not needed here
            // again.
            clip->AddCurve(std::move(built));
        }
        _animations.push_back(std::move(clip));
    }
}

} // namespace LiquidSplashEffect
