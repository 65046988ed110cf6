#include "game/catalogues/BottleConfig.h"

#include <cmath>
#include <limits>
#include <string>

namespace {
int Lots(float weight) {
    return weight > 0 ? static_cast<int>(std::ceil(weight)) : 0;
}
} // namespace

void BottleConfig::Read(engine::AssetReader& r) {
    r.Field("Model", _model);
    r.Field("ModelScale", _modelScale);
    r.Field("Bottles", _bottles);
}

void BottleConfig::OnLoaded(engine::AssetReader& r) {
    if (!_model) r.Fail("Model", "must name the bottle's preview model template");
    double total = 0;
    for (std::size_t i = 0; i < _bottles.size(); ++i) {
        const std::string key = "Bottles[" + std::to_string(i) + "]";
        if (!(_bottles[i].Weight >= 0)) r.Fail(key + ".Weight", "must be at least 0");
        if (_bottles[i].Weight > 0 && !_bottles[i].Bottle)
            r.Fail(key + ".Bottle", "must name a breakable template");
        total += _bottles[i].Weight > 0 ? std::ceil(static_cast<double>(_bottles[i].Weight)) : 0;
    }
    // The draw needs at least one lot; it is a whole number of lots, so it must stay countable.
    if (total <= 0) r.Fail("Bottles", "needs at least one entry with a weight above 0");
    if (total > std::numeric_limits<int>::max()) r.Fail("Bottles", "weights add up to more than 2147483647");
}

int BottleConfig::TotalWeight() const {
    long long total = 0;
    for (const auto& pair : _bottles)
        total += Lots(pair.Weight);
    return total > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                   : static_cast<int>(total);
}

const engine::PrefabRef& BottleConfig::BottleForLot(int lot) const {
    // Walks the lots instead of building the list of them: the same draw without allocating a pool.
    for (const auto& pair : _bottles) {
        const int lots = Lots(pair.Weight);
        if (lot < lots) return pair.Bottle;
        lot -= lots;
    }
    static const engine::PrefabRef none;
    return none;
}
