#pragma once
// The finish across the track; the chests stand `chestOffsetZ` behind it along +Z.

#include "engine/core/Component.h"

class Finish : public engine::Component {
public:
    struct Config {
        float chestOffsetZ = 0;
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    /// World Z where the chests stand: the finish's own Z plus the chest offset.
    float GetZPosition() const;

private:
    Config _config;
};
