/*
 * Turns the asset's layer entries and ignored pairs into the name table and collision matrix that
 * lookups use. Read only takes in the raw fields; OnLoaded needs them filled, then checks and
 * converts them. Names come before pairs, because pairs are resolved through LayerOf, which
 * searches the finished name table.
 */
#include "engine/physics/PhysicsSettings.h"

#include <algorithm>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetReader.h"

namespace engine {

PhysicsSettings::PhysicsSettings() {
    _names[0] = "Default";
}

const PhysicsSettings& PhysicsSettings::Project() {
    return AssetDatabase::Get<PhysicsSettings>(kAssetName);
}

void PhysicsSettings::Layer::Read(AssetReader& r) {
    r.Field("_index", _index);
    r.Field("_name", _name);
}

void PhysicsSettings::Read(AssetReader& r) {
    r.Field("_layers", _layers);
    r.Field("_ignoredCollisions", _ignoredCollisions);
}

void PhysicsSettings::OnLoaded(AssetReader& r) {
    auto layerKey = [](int entry) { return "_layers[" + std::to_string(entry) + "]"; };
    // Maps a layer to its entry in _layers, -1 while it has none; this reveals repeated indices
    // and lets errors point at the right entry.
    std::array<int, 32> entryOf;
    entryOf.fill(-1);
    for (int i = 0; i < static_cast<int>(_layers.size()); ++i) {
        const Layer& l = _layers[i];
        // The code below counts on Fail not returning: it uses the index directly as an array
        // position.
        if (l._index < 0 || l._index > 31)
            r.Fail(layerKey(i) + "._index", "layer " + std::to_string(l._index) + " is outside 0-31");
        if (entryOf[l._index] >= 0)
            r.Fail(layerKey(i) + "._index", "layer " + std::to_string(l._index) + " is named twice");
        if (l._name.empty()) r.Fail(layerKey(i) + "._name", "a layer needs a name");
        entryOf[l._index] = i;
        _names[l._index] = l._name;
    }
    // The built-in "Default" takes part too. If entry 2 gives that name to layer 5 and layer 0 has
    // no entry, max(-1, 2) blames entry 2.
    for (int a = 0; a < 32; ++a)
        for (int b = a + 1; b < 32; ++b)
            if (!_names[a].empty() && _names[a] == _names[b])
                r.Fail(layerKey(std::max(entryOf[a], entryOf[b])) + "._name",
                       "\"" + _names[b] + "\" names both layer " + std::to_string(a) + " and layer " +
                           std::to_string(b));
    for (std::size_t i = 0; i < _ignoredCollisions.size(); ++i) {
        const auto& pair = _ignoredCollisions[i];
        const std::string key = "_ignoredCollisions[" + std::to_string(i) + "]";
        if (pair.size() != 2)
            r.Fail(key, "expected two layer names, found " + std::to_string(pair.size()) + " values");
        int layers[2];
        for (int side = 0; side < 2; ++side) {
            layers[side] = LayerOf(pair[side]);
            if (layers[side] < 0)
                r.Fail(key + "[" + std::to_string(side) + "]", "unknown layer \"" + pair[side] + "\"");
        }
        _matrix.SetCollides(layers[0], layers[1], false);
    }
}

int PhysicsSettings::LayerOf(std::string_view name) const {
    // Unnamed layers hold empty strings, so without this an empty name would match the first of
    // them.
    if (name.empty()) return -1;
    for (int i = 0; i < 32; ++i)
        if (_names[i] == name) return i;
    return -1;
}

const std::string& PhysicsSettings::NameOf(int layer) const {
    // Static, so the returned reference stays valid after the call.
    static const std::string none;
    return layer >= 0 && layer < 32 ? _names[layer] : none;
}

} // namespace engine
