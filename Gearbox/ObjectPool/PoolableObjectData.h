#pragma once
// One kind of pooled object (a floating text, a particle burst): the template its instances are made
// from. Loaded once per name, so the pool can key its queues by the asset itself.

#include "engine/assets/AssetReader.h"
#include "engine/assets/ConfigAsset.h"

namespace Gearbox::ObjectPool {

class PoolableObjectData : public engine::ConfigAsset {
public:
    void Read(engine::AssetReader& reader) override {
        reader.Field("_template", _template);
        // Written as null or "", the key names nothing to pool: refused now, not when the first one is asked
        // for. Left out, the kind simply has no template (Template() is nullptr).
        if (reader.Has("_template") && !_template) reader.Fail("_template", "names no template");
    }

    /// The template, or nullptr when the asset names none.
    const engine::Prefab* Template() const { return _template.Get(); }
    void SetTemplate(std::string prefabName) { _template.name = std::move(prefabName); }

private:
    engine::PrefabRef _template;
};

} // namespace Gearbox::ObjectPool
