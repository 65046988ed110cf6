#pragma once
// Loads configuration assets once per name. Config assets live in <assets>/config/<Name>.json, built-in
// resources in <assets>/Resources/<Name>.json. Errors (missing file, invalid JSON, unknown key, wrong type,
// bad reference) are AssetErrors raised when the asset loads, never later.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/assets/AssetError.h"
#include "engine/assets/ConfigAsset.h"

namespace engine {

class AssetDatabase {
public:
    /// The assets folder: set explicitly, else $SHATTERLANE_ASSETS_DIR, else "assets" beside the executable,
    /// else the source tree's.
    static void SetRoot(std::filesystem::path root);
    static std::filesystem::path Root();

    /// The config asset `name`, loading it on first use; throws AssetError.
    template <class T>
    static T& Load(const std::string& name) {
        return Typed<T>(LoadAny("config", name, [] { return std::unique_ptr<ConfigAsset>(new T()); }), name);
    }
    /// Like Load, but a failure is logged and a default-constructed asset stands in, so the game keeps
    /// running.
    template <class T>
    static T& Get(const std::string& name) {
        try {
            return Load<T>(name);
        } catch (const AssetError& e) {
            ReportAndSubstitute("config", name, e, std::unique_ptr<ConfigAsset>(new T()));
            return Typed<T>(*Cached("config", name), name);
        }
    }
    /// The config asset `name` as another asset refers to it. A file that exists but cannot be loaded is
    /// its own fault: its error is logged with its file and key and its defaults stand in (as Get does), so
    /// one broken entry does not take the asset that lists it, and all it holds, to defaults as well (in a
    /// loop of references, the asset that closes it is the broken one). A name that names no file, or a
    /// reference to an asset still loading, throws AssetError as Load does.
    template <class T>
    static T& LoadReferenced(const std::string& name) {
        try {
            return Load<T>(name);
        } catch (const AssetError& e) {
            if (!IsBrokenFile(name)) throw;
            ReportAndSubstitute("config", name, e, std::unique_ptr<ConfigAsset>(new T()));
            return Typed<T>(*Cached("config", name), name);
        }
    }
    /// A built-in resource, or nullptr when there is no such file; a malformed one throws AssetError.
    template <class T>
    static T* LoadResource(const std::string& name) {
        if (!Cached("Resources", name) && !std::filesystem::exists(FileOf("Resources", name))) return nullptr;
        return &Typed<T>(LoadAny("Resources", name, [] { return std::unique_ptr<ConfigAsset>(new T()); }),
                         name);
    }
    /// Loads an asset from text (tests, tools) and caches it under `name`; throws AssetError.
    template <class T>
    static T& LoadFromText(const std::string& name, const std::string& json) {
        return Typed<T>(
            ParseInto("config", name, json, "<text " + name + ">", std::unique_ptr<ConfigAsset>(new T())),
            name);
    }

    static bool IsLoaded(const std::string& name) { return Cached("config", name) != nullptr; }
    /// Forgets every loaded asset (tests).
    static void Clear();

    static std::filesystem::path FileOf(const std::string& folder, const std::string& name);

private:
    using Factory = std::unique_ptr<ConfigAsset> (*)();
    static ConfigAsset& LoadAny(const std::string& folder, const std::string& name, Factory make);
    static ConfigAsset& ParseInto(const std::string& folder, const std::string& name, const std::string& text,
                                  const std::string& label, std::unique_ptr<ConfigAsset> asset);
    static ConfigAsset* Cached(const std::string& folder, const std::string& name);
    /// Whether the config asset `name` has a file but is neither loaded nor loading (its load failed).
    static bool IsBrokenFile(const std::string& name);
    static void ReportAndSubstitute(const std::string& folder, const std::string& name, const AssetError& e,
                                    std::unique_ptr<ConfigAsset> fallback);

    template <class T>
    static T& Typed(ConfigAsset& a, const std::string& name) {
        static_assert(std::is_base_of_v<ConfigAsset, T>);
        if (auto* t = dynamic_cast<T*>(&a)) return *t;
        throw AssetError(name, "", "the asset was already loaded as a different type");
    }
};

} // namespace engine
