#pragma once
// Base of configuration assets: C++ classes whose fields load from assets/config/<Name>.json (or a built-in
// resource). One instance exists per name for the whole process, so identity comparisons work.

#include <string>

namespace engine {

class AssetReader;

class ConfigAsset {
public:
    virtual ~ConfigAsset() = default;

    /// Reads the asset's fields (see AssetReader).
    virtual void Read(AssetReader& reader) = 0;
    /// After every field is read: checks that need the whole asset; report problems with reader.Fail.
    virtual void OnLoaded(AssetReader&) {}

    /// The name it was loaded under.
    const std::string& AssetName() const { return _assetName; }

private:
    friend class AssetDatabase;
    std::string _assetName;
};

} // namespace engine
