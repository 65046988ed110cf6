#pragma once
// Reads the fields of a configuration asset from its JSON object, strictly: a field missing from the file
// keeps its constructor default, while an unknown key, a value of the wrong type or a reference to a
// template or asset that does not exist raises an AssetError naming the file and the key.
//
//   void Read(engine::AssetReader& r) override {
//       r.Field("_speed", _speed);
//       r.Field("_prefab", _prefab);          // engine::PrefabRef, checked against the registry
//       r.Field("_levels", _levels);          // std::vector<LevelData>, LevelData has Read(AssetReader&)
//   }
//
// Nested records (any type with `void Read(AssetReader&)`) and vectors of them read recursively.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetError.h"
#include "engine/core/Math.h"

namespace engine {

class Prefab;
class AssetReader;

template <class T>
concept ReadableRecord = requires(T& t, AssetReader& r) {
    t.Read(r);
};

/// A template named in an asset; the name is checked at load.
struct PrefabRef {
    std::string name;
    const Prefab* Get() const;
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const PrefabRef&) const = default;
};

/// Another config asset named in an asset; loaded (and checked) when the referring asset loads.
template <class T>
struct AssetRef {
    std::string name;
    T* asset = nullptr;
    T* Get() const { return asset; }
    T* operator->() const { return asset; }
    explicit operator bool() const { return asset != nullptr; }
};

class AssetReader {
public:
    AssetReader(const nlohmann::json& object, std::string file, std::string path = {});

    const std::string& File() const { return _file; }
    const std::string& Path() const { return _path; }
    bool Has(const std::string& key) const { return _json.is_object() && _json.contains(key); }
    const nlohmann::json& Json() const { return _json; }

    template <class T>
    void Field(const std::string& key, T& out) {
        _known.insert(key);
        if (!Has(key)) return;
        Value(_json.at(key), KeyPath(key), out);
    }

    /// Accepts a key without reading it (kept for editor-only data).
    void Ignore(const std::string& key) { _known.insert(key); }

    /// Throws for every key of the object that no Field named.
    void Finish() const;

    [[noreturn]] void Fail(const std::string& key, const std::string& problem) const {
        throw AssetError(_file, KeyPath(key), problem);
    }

    /// Maps enum names to values for enum fields given as text (a number is accepted too).
    template <class E>
    static void SetEnumNames(std::map<std::string, int> names) {
        EnumNames(typeid(E).name()) = std::move(names);
    }

private:
    std::string KeyPath(const std::string& key) const { return _path.empty() ? key : _path + "." + key; }
    [[noreturn]] void Throw(const std::string& keyPath, const std::string& problem) const {
        throw AssetError(_file, keyPath, problem);
    }
    static std::map<std::string, int>& EnumNames(const char* type);
    static const char* TypeName(const nlohmann::json& j);

    void Value(const nlohmann::json& j, const std::string& kp, bool& out) const;
    void Value(const nlohmann::json& j, const std::string& kp, int& out) const;
    void Value(const nlohmann::json& j, const std::string& kp, std::int64_t& out) const;
    void Value(const nlohmann::json& j, const std::string& kp, float& out) const;
    void Value(const nlohmann::json& j, const std::string& kp, double& out) const;
    void Value(const nlohmann::json& j, const std::string& kp, std::string& out) const;
    void Value(const nlohmann::json& j, const std::string& kp, Vec2& out) const;
    void Value(const nlohmann::json& j, const std::string& kp, Vec3& out) const;
    void Value(const nlohmann::json& j, const std::string& kp, Vec4& out) const;
    void Value(const nlohmann::json& j, const std::string& kp, Color& out) const;
    void Value(const nlohmann::json& j, const std::string& kp, PrefabRef& out) const;
    void FloatArray(const nlohmann::json& j, const std::string& kp, float* out, int n) const;

    template <class E>
    requires std::is_enum_v<E>
    void Value(const nlohmann::json& j, const std::string& kp, E& out) const {
        if (j.is_number_integer()) {
            out = static_cast<E>(j.get<int>());
        } else if (j.is_string()) {
            auto& names = EnumNames(typeid(E).name());
            auto it = names.find(j.get<std::string>());
            if (it == names.end()) Throw(kp, "unknown value \"" + j.get<std::string>() + "\"");
            out = static_cast<E>(it->second);
        } else {
            Throw(kp, std::string("expected an enumeration value, found ") + TypeName(j));
        }
    }

    template <ReadableRecord R>
    void Value(const nlohmann::json& j, const std::string& kp, R& out) const {
        if (!j.is_object()) Throw(kp, std::string("expected an object, found ") + TypeName(j));
        AssetReader sub(j, _file, kp);
        out.Read(sub);
        sub.Finish();
    }

    template <class T>
    void Value(const nlohmann::json& j, const std::string& kp, std::vector<T>& out) const {
        if (!j.is_array()) Throw(kp, std::string("expected an array, found ") + TypeName(j));
        out.clear();
        out.resize(j.size());
        for (std::size_t i = 0; i < j.size(); ++i)
            Value(j[i], kp + "[" + std::to_string(i) + "]", out[i]);
    }

    template <class T>
    void Value(const nlohmann::json& j, const std::string& kp, AssetRef<T>& out) const;

    const nlohmann::json& _json;
    std::string _file;
    std::string _path;
    std::set<std::string> _known;
};

} // namespace engine

#include "engine/assets/AssetDatabase.h"

template <class T>
void engine::AssetReader::Value(const nlohmann::json& j, const std::string& kp, AssetRef<T>& out) const {
    if (j.is_null()) {
        out = {};
        return;
    }
    if (!j.is_string()) Throw(kp, std::string("expected an asset name, found ") + TypeName(j));
    out.name = j.get<std::string>();
    try {
        out.asset = &AssetDatabase::LoadReferenced<T>(out.name);
    } catch (const AssetError& e) {
        Throw(kp, "the asset \"" + out.name + "\" cannot be loaded: " + e.what());
    }
}
