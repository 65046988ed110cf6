#pragma once
// The configuration asset that stands for one window: the template its window is created from. The asset's
// name is the window's name (the created object is named after it, error messages quote it). Windows are
// keyed by the asset's identity, one instance per name.

#include "engine/assets/AssetReader.h"
#include "engine/assets/ConfigAsset.h"

namespace Gearbox::UserInterfaceManager {

class WindowData : public engine::ConfigAsset {
public:
    const engine::PrefabRef& WindowTemplate() const { return _windowTemplate; }
    void SetWindowTemplate(engine::PrefabRef t) { _windowTemplate = std::move(t); }

    void Read(engine::AssetReader& reader) override {
        reader.Field("_windowTemplate", _windowTemplate);
        // Written as null or "", the key names no window: refused now, not when the window first opens.
        if (reader.Has("_windowTemplate") && !_windowTemplate)
            reader.Fail("_windowTemplate", "names no template");
    }

private:
    engine::PrefabRef _windowTemplate;
};

} // namespace Gearbox::UserInterfaceManager
