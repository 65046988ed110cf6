#pragma once
// The project's physics settings, a config asset (assets/config/PhysicsSettings.json): the names of the
// layers and which pairs of layers never collide. Every physics layer lookup by name goes through it, and
// its collision matrix is applied when physics starts (the first world of the app).
//
//   { "_layers": [ { "_index": 9, "_name": "Ball" }, ... ],
//     "_ignoredCollisions": [ ["Shard", "Shard"], ["Ball", "Shard"] ] }
//
// Layer 0 is "Default" unless the file names it otherwise. An index outside 0-31, an empty or repeated name,
// a layer named twice, or a pair that is not two known layer names is an error naming the file and the key.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ConfigAsset.h"
#include "engine/physics/LayerCollisionMatrix.h"

namespace engine {

class PhysicsSettings final : public ConfigAsset {
public:
    static constexpr const char* kAssetName = "PhysicsSettings";

    PhysicsSettings();

    /// The project's settings; a missing or broken file is logged and the defaults (every layer colliding,
    /// only "Default" named) stand in, so the game keeps running.
    static const PhysicsSettings& Project();

    void Read(AssetReader& reader) override;
    void OnLoaded(AssetReader& reader) override;

    /// The layer with this name, or -1.
    int LayerOf(std::string_view name) const;
    /// The name of a layer; empty for an unnamed layer or one outside 0-31.
    const std::string& NameOf(int layer) const;
    /// Every pair colliding except the ignored ones.
    const LayerCollisionMatrix& Matrix() const { return _matrix; }

private:
    struct Layer {
        int _index = -1;
        std::string _name;
        void Read(AssetReader& reader);
    };

    std::vector<Layer> _layers;
    std::vector<std::vector<std::string>> _ignoredCollisions;
    std::array<std::string, 32> _names;
    LayerCollisionMatrix _matrix;
};

} // namespace engine
