/*
 * Turns JSON values into typed C++ values. Field, in the header, records a key as known and lets
 * the target's type pick a Value overload; the overloads check the JSON type and then store the
 * result or throw an AssetError with the key path. Narrow numbers are read through wider ones,
 * vectors and colour arrays through FloatArray. Finish compares the object's keys with the
 * recorded ones, so it has to run after the Field and Ignore calls.
 */
#include "engine/assets/AssetReader.h"

#include <cmath>
#include <limits>

#include "engine/di/Prefab.h"

namespace engine {

// Looks the name up on each call and keeps no pointer; an empty name stands for no template and
// gives null.
const Prefab* PrefabRef::Get() const {
    return name.empty() ? nullptr : PrefabRegistry::Find(name);
}

// Keeps the JSON by reference, so the object must outlive the reader. The path prefixes reported
// keys: with "_levels[2]", the key "name" is reported as "_levels[2].name".
AssetReader::AssetReader(const nlohmann::json& object, std::string file, std::string path)
    : _json(object), _file(std::move(file)), _path(std::move(path)) {}

void AssetReader::Finish() const {
    if (!_json.is_object()) return;
    for (auto it = _json.begin(); it != _json.end(); ++it) {
        if (!_known.count(it.key())) Throw(KeyPath(it.key()), "unknown key");
    }
}

std::map<std::string, int>& AssetReader::EnumNames(const char* type) {
    // An enum without registered names gets an empty table here, so any text value for it is then
    // refused as unknown.
    static std::map<std::string, std::map<std::string, int>> tables;
    return tables[type];
}

const char* AssetReader::TypeName(const nlohmann::json& j) {
    switch (j.type()) {
    case nlohmann::json::value_t::null:
        return "null";
    case nlohmann::json::value_t::object:
        return "an object";
    case nlohmann::json::value_t::array:
        return "an array";
    case nlohmann::json::value_t::string:
        return "a string";
    case nlohmann::json::value_t::boolean:
        return "a boolean";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
        return "an integer";
    case nlohmann::json::value_t::number_float:
        return "a number";
    default:
        return "an unsupported value";
    }
}

void AssetReader::Value(const nlohmann::json& j, const std::string& kp, bool& out) const {
    if (!j.is_boolean()) Throw(kp, std::string("expected true or false, found ") + TypeName(j));
    out = j.get<bool>();
}

void AssetReader::Value(const nlohmann::json& j, const std::string& kp, std::int64_t& out) const {
    if (j.is_number_integer()) {
        // The parser stores non-negative integers as unsigned; without this check
        // 9223372036854775808 would come out negative from the conversion below.
        if (j.is_number_unsigned() && j.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
            Throw(kp, "integer out of range");
        out = j.get<std::int64_t>();
        return;
    }
    // A whole number written with a fraction part ("3.0") is accepted.
    if (j.is_number_float()) {
        double d = j.get<double>();
        // The bound stays below 2^63 (about 9.22e18), where the cast would be undefined. 3.5 fails
        // the trunc test and ends at the Throw below.
        if (std::trunc(d) == d && std::abs(d) < 9.2e18) {
            out = static_cast<std::int64_t>(d);
            return;
        }
    }
    Throw(kp, std::string("expected an integer, found ") + TypeName(j));
}

void AssetReader::Value(const nlohmann::json& j, const std::string& kp, int& out) const {
    std::int64_t v = 0;
    // Reading 64 bits first lets 3000000000 be refused rather than wrapped, and 3.0 be accepted
    // here too.
    Value(j, kp, v);
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        Throw(kp, "integer out of range");
    out = static_cast<int>(v);
}

void AssetReader::Value(const nlohmann::json& j, const std::string& kp, double& out) const {
    if (!j.is_number()) Throw(kp, std::string("expected a number, found ") + TypeName(j));
    out = j.get<double>();
}

void AssetReader::Value(const nlohmann::json& j, const std::string& kp, float& out) const {
    double d = 0;
    Value(j, kp, d);
    // 1e39 fits a double but not a float, and casting it would be undefined.
    if (std::abs(d) > std::numeric_limits<float>::max()) Throw(kp, "number out of range");
    out = static_cast<float>(d);
}

void AssetReader::Value(const nlohmann::json& j, const std::string& kp, std::string& out) const {
    if (!j.is_string()) Throw(kp, std::string("expected a string, found ") + TypeName(j));
    out = j.get<std::string>();
}

// `out` must have room for n floats. Items are written as they are read, so a bad item 1 leaves
// item 0 already stored.
void AssetReader::FloatArray(const nlohmann::json& j, const std::string& kp, float* out, int n) const {
    if (!j.is_array() || static_cast<int>(j.size()) != n)
        Throw(kp, "expected an array of " + std::to_string(n) + " numbers");
    for (int i = 0; i < n; ++i) {
        if (!j[i].is_number()) Throw(kp + "[" + std::to_string(i) + "]", "expected a number");
        Value(j[i], kp + "[" + std::to_string(i) + "]", out[i]);
    }
}

// Relies on the components being consecutive floats starting at x, since FloatArray indexes from
// that address.
void AssetReader::Value(const nlohmann::json& j, const std::string& kp, Vec2& out) const {
    FloatArray(j, kp, &out.x, 2);
}
void AssetReader::Value(const nlohmann::json& j, const std::string& kp, Vec3& out) const {
    FloatArray(j, kp, &out.x, 3);
}
void AssetReader::Value(const nlohmann::json& j, const std::string& kp, Vec4& out) const {
    FloatArray(j, kp, &out.x, 4);
}

void AssetReader::Value(const nlohmann::json& j, const std::string& kp, Color& out) const {
    // "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] in 0-1.
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#';
        unsigned long v = 0;
        if (ok) {
            try {
                std::size_t used = 0;
                v = std::stoul(s.substr(1), &used, 16);
                // stoul stops quietly at the first non-hex character: "#12G456" uses 2 of 6
                // characters and is refused.
                ok = used == s.size() - 1;
            } catch (...) {
                ok = false;
            }
        }
        if (!ok) Throw(kp, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        if (s.size() == 7) {
            out = Color::FromHex(static_cast<unsigned>(v));
        } else {
            // The lowest byte is alpha: "#FF000080" gives the colour 0xFF0000 and alpha 128/255,
            // about 0.5.
            out = Color::FromHex(static_cast<unsigned>(v >> 8), (v & 0xFF) / 255.0f);
        }
        return;
    }
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        // Alpha starts at 1, so a three-item array is opaque. Components outside 0-1 are not
        // refused.
        float c[4] = {1, 1, 1, 1};
        FloatArray(j, kp, c, static_cast<int>(j.size()));
        out = {c[0], c[1], c[2], c[3]};
        return;
    }
    Throw(kp, std::string("expected a colour, found ") + TypeName(j));
}

void AssetReader::Value(const nlohmann::json& j, const std::string& kp, PrefabRef& out) const {
    if (j.is_null()) {
        out = {};
        return;
    }
    if (!j.is_string()) Throw(kp, std::string("expected a template name, found ") + TypeName(j));
    out.name = j.get<std::string>();
    // The template must be registered before the asset is read. An empty name passes and behaves
    // like null.
    if (!out.name.empty() && !PrefabRegistry::Contains(out.name))
        Throw(kp, "no template is named \"" + out.name + "\"");
}

} // namespace engine
