#pragma once
// Shipped configuration assets with a designer's edit merged over them, for the tests that check what a
// loader refuses: every refused value is an error naming the key, and the file it came from loads as before.

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetDatabase.h"

namespace testing_support {

inline const std::filesystem::path kShippedAssets = std::filesystem::path(SHATTERLANE_SOURCE_DIR) / "assets";

/// The shipped asset at `file` (relative to the assets folder) as JSON.
inline nlohmann::json ShippedAsset(const std::string& file) {
    std::ifstream in(kShippedAssets / file);
    return nlohmann::json::parse(in);
}

/// `edit` merged over `target` as a designer edits a file: objects key by key, any other value (null
/// included, unlike a JSON merge patch, which would delete the key) in place of what was there.
inline void MergeEdit(nlohmann::json& target, const nlohmann::json& edit) {
    if (!edit.is_object() || !target.is_object()) {
        target = edit;
        return;
    }
    for (auto it = edit.begin(); it != edit.end(); ++it)
        MergeEdit(target[it.key()], it.value());
}

/// The shipped asset at `file` with the edit `patch` merged over it, as text.
inline std::string ShippedAssetWith(const std::string& file, const std::string& patch) {
    auto asset = ShippedAsset(file);
    MergeEdit(asset, nlohmann::json::parse(patch));
    return asset.dump();
}

/// An edit a loader must refuse, and the key its error must name.
struct RefusedEdit {
    const char* patch;
    const char* key;
};

/// Each edit merged over the shipped asset at `file` is refused when loaded as `Config`, its error naming
/// the edit's key.
template <class Config>
void ExpectEachEditRefused(const std::string& file, std::initializer_list<RefusedEdit> edits) {
    for (const RefusedEdit& edit : edits) {
        SCOPED_TRACE(edit.patch);
        try {
            engine::AssetDatabase::LoadFromText<Config>("Edited", ShippedAssetWith(file, edit.patch));
            ADD_FAILURE() << "accepted";
        } catch (const engine::AssetError& e) {
            EXPECT_EQ(e.Key(), edit.key) << e.what();
        }
    }
}

} // namespace testing_support
