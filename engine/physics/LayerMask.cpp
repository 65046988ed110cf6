/*
 * Turns layer names into numbers and masks by asking the project's PhysicsSettings at each call;
 * no result is kept here.
 */
#include "engine/physics/LayerMask.h"

#include "engine/core/Log.h"
#include "engine/physics/PhysicsSettings.h"

namespace engine {

int LayerMask::NameToLayer(std::string_view name) {
    return PhysicsSettings::Project().LayerOf(name);
}

std::string LayerMask::LayerToName(int layer) {
    return PhysicsSettings::Project().NameOf(layer);
}

LayerMask LayerMask::MaskOfNames(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        if (layer < 0)
            Log::Error("LayerMask: no layer is named \"" + std::string(name) + "\" in " +
                       PhysicsSettings::kAssetName);
        else
            mask = mask | Of(layer);
    }
    // If none of the names is known this is still the empty mask, and a query given it hits
    // nothing.
    return mask;
}

} // namespace engine
