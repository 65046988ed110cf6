#pragma once
// A table of one value per value of an enumeration, in the enumeration's integer order, for configuration
// such as one sound per sound place or one template per item type. In an asset's JSON it is written as
// {"_array": [value for 0, value for 1, ...]}.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/assets/AssetReader.h"
#include "engine/core/Log.h"

namespace Quillon::EnumedArray {

template <class TValue, class TEnum>
requires std::is_enum_v<TEnum>
class EnumedArray {
public:
    EnumedArray() = default;
    EnumedArray(std::initializer_list<TValue> values) : _array(values) {}
    explicit EnumedArray(std::vector<TValue> values) : _array(std::move(values)) {}

    /// The value of `enumValue`. The table must hold one for every value used; a missing one is logged and a
    /// default value stands in, so a gap in configuration costs a sound or a look, not the game.
    const TValue& GetValue(TEnum enumValue) const {
        const auto index = static_cast<long long>(enumValue);
        if (index >= 0 && static_cast<std::size_t>(index) < _array.size())
            return _array[static_cast<std::size_t>(index)];
        engine::Log::Error("EnumedArray: no value for enumeration value " + std::to_string(index) +
                           " (the table holds " + std::to_string(_array.size()) + ")");
        static const TValue missing{};
        return missing;
    }

    std::size_t Size() const { return _array.size(); }
    const std::vector<TValue>& Values() const { return _array; }

    void Read(engine::AssetReader& reader) { reader.Field("_array", _array); }

private:
    std::vector<TValue> _array;
};

} // namespace Quillon::EnumedArray
