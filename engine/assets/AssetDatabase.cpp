/*
 * Finds the assets folder and turns its JSON files into cached config objects. A load goes through
 * the cache, the name check and the file read, then ParseInto lets the asset read itself and
 * stores it only if that succeeds. An asset may load others while it reads, so ParseInto can be
 * re-entered, and the set of keys in progress stops reference loops. All state is one static
 * object used without locking, so calls must not overlap across threads.
 */
#include "engine/assets/AssetDatabase.h"

#include <cstdlib>
#include <set>
#include <unistd.h>

#include "engine/assets/AssetReader.h"
#include "engine/assets/JsonTextParser.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace engine {

namespace {
struct DatabaseState {
    std::filesystem::path root;
    // Callers keep plain references to these objects. They survive growth of the map, but end when
    // Clear runs or the same key is stored again.
    std::map<std::string, std::unique_ptr<ConfigAsset>> cache;
    std::set<std::string> loading;
};
DatabaseState& State() {
    static DatabaseState s;
    return s;
}
std::string KeyOf(const std::string& folder, const std::string& name) {
    return folder + "/" + name;
}

// Tries a non-empty environment variable, then "assets" beside the executable, then the path built
// in at compile time or, without one, "assets" under the working directory.
std::filesystem::path DefaultRoot() {
    if (const char* env = std::getenv("SHATTERLANE_ASSETS_DIR"); env && *env) return env;
    char buf[4096];
    // readlink adds no terminator, so one byte is kept free for it. On failure it returns -1 and
    // the search moves on.
    ssize_t n = readlink("/proc/self/exe", buf, sizeof(buf) - 1);
    if (n > 0) {
        buf[n] = 0;
        auto beside = std::filesystem::path(buf).parent_path() / "assets";
        // Requiring "config" inside keeps an unrelated folder named "assets" from being picked.
        if (std::filesystem::is_directory(beside / "config")) return beside;
    }
#ifdef SHATTERLANE_ASSETS_DIR
    return SHATTERLANE_ASSETS_DIR;
#else
    return "assets";
#endif
}
// Asset names come from config files, so they must stay inside their folder: plain names, or sub-folders
// such as "scenes/GameScene", never absolute, never "..", "." or empty parts, never a backslash.
std::string NameProblem(const std::string& name) {
    if (name.empty()) return "is not an asset name: it is empty";
    if (name.find('\\') != std::string::npos || name.find('\0') != std::string::npos)
        return "is not an asset name: \"" + name + "\" holds a backslash or a NUL";
    std::size_t start = 0;
    // The test is <= so that a trailing slash is caught: for "a/" the second pass starts at 2, the
    // size, and finds an empty part. A leading slash gives an empty first part, which rules out
    // absolute paths.
    while (start <= name.size()) {
        const std::size_t slash = std::min(name.find('/', start), name.size());
        const std::string part = name.substr(start, slash - start);
        if (part.empty() || part == "." || part == "..")
            return "is not an asset name: \"" + name +
                   "\" must be a name or a path of names inside the folder";
        start = slash + 1;
    }
    return "";
}
} // namespace

void AssetDatabase::SetRoot(std::filesystem::path root) {
    State().root = std::move(root);
}

std::filesystem::path AssetDatabase::Root() {
    auto& s = State();
    // Resolved on first use and then kept, so later changes to the environment have no effect
    // unless SetRoot is given an empty path.
    if (s.root.empty()) s.root = DefaultRoot();
    return s.root;
}

std::filesystem::path AssetDatabase::FileOf(const std::string& folder, const std::string& name) {
    return Root() / folder / (name + ".json");
}

ConfigAsset* AssetDatabase::Cached(const std::string& folder, const std::string& name) {
    auto& c = State().cache;
    auto it = c.find(KeyOf(folder, name));
    return it == c.end() ? nullptr : it->second.get();
}

ConfigAsset& AssetDatabase::LoadAny(const std::string& folder, const std::string& name, Factory make) {
    // The cache is asked first, so an asset stored by LoadFromText or as a fallback is served
    // without touching the disk.
    if (ConfigAsset* a = Cached(folder, name)) return *a;
    if (const std::string problem = NameProblem(name); !problem.empty())
        throw AssetError((Root() / folder).string(), "", problem);
    // The file as it lies under the assets folder in use, so the message leads to it.
    const std::string label = FileOf(folder, name).string();
    auto text = Files::ReadAll(FileOf(folder, name));
    if (!text) throw AssetError(label, "", "cannot be read: " + text.error());
    return ParseInto(folder, name, *text, label, make());
}

ConfigAsset& AssetDatabase::ParseInto(const std::string& folder, const std::string& name,
                                      const std::string& text, const std::string& label,
                                      std::unique_ptr<ConfigAsset> asset) {
    auto& s = State();
    const std::string key = KeyOf(folder, name);
    // If A reads B and B refers back to A, A is in the loading set but not yet cached, so the
    // second request arrives here and throws instead of recursing forever.
    if (s.loading.count(key)) throw AssetError(label, "", "refers to itself through other assets");
    auto parsed = JsonTextParser::Parse(text);
    if (!parsed.json) throw AssetError(label, parsed.key, "is not valid JSON: " + parsed.problem);
    const nlohmann::json& json = *parsed.json;
    if (!json.is_object()) throw AssetError(label, "", "must hold a JSON object");
    // Marked only after the checks above, so their throws have nothing to undo. From here each way
    // out must erase the key, or later loads of this asset would be reported as a loop.
    s.loading.insert(key);
    try {
        asset->_assetName = name;
        AssetReader reader(json, label);
        asset->Read(reader);
        reader.Finish();
        asset->OnLoaded(reader);
    } catch (const AssetError&) {
        s.loading.erase(key);
        throw;
    } catch (const nlohmann::json::exception& e) {
        // The reader checks types before it converts; anything the library still refuses is this file's.
        s.loading.erase(key);
        // Converted because Get and LoadReferenced catch only AssetError.
        throw AssetError(label, "", std::string("cannot be read: ") + e.what());
    } catch (...) {
        s.loading.erase(key);
        throw;
    }
    s.loading.erase(key);
    auto& slot = s.cache[key];
    slot = std::move(asset);
    return *slot;
}

// An asset that is cached, for instance under another type, or still loading does not count as
// broken, so LoadReferenced passes those errors on.
bool AssetDatabase::IsBrokenFile(const std::string& name) {
    const std::string key = KeyOf("config", name);
    return !Cached("config", name) && !State().loading.count(key) && NameProblem(name).empty() &&
           std::filesystem::is_regular_file(FileOf("config", name));
}

void AssetDatabase::ReportAndSubstitute(const std::string& folder, const std::string& name,
                                        const AssetError& e, std::unique_ptr<ConfigAsset> fallback) {
    Log::Error(std::string("Config asset error: ") + e.what() + " (using defaults)");
    fallback->_assetName = name;
    // Caching the defaults means later requests find them and neither read the file nor log the
    // error again. Read and OnLoaded are not run on them.
    State().cache[KeyOf(folder, name)] = std::move(fallback);
}

// The root stays as it is; references handed out earlier become invalid.
void AssetDatabase::Clear() {
    State().cache.clear();
    State().loading.clear();
}

} // namespace engine
