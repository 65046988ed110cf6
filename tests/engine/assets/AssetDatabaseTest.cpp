/*
 * Checks how JSON files under a temporary assets folder become typed config objects, and what a
 * caller gets when a file is broken. Each test writes its files, then asks the database for them
 * by name; the database calls the type's Read, which pulls the fields out by key and loads
 * referenced assets on the way. Load throws an AssetError that names the file and key, while Get
 * logs the same trouble and hands back an object with its defaults. The root folder and the cache
 * are static, so the fixture sets the root and empties the cache before a test and empties it
 * again afterwards.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetReader.h"
#include "engine/core/Log.h"
#include "engine/di/Prefab.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {
enum class Kind { Small = 0, Large = 1 };

// A plain value nested in an asset: it has no name or file of its own, and a Read method is enough
// for the reader to fill a vector of them.
struct Level {
    int health = 1;
    std::string formula = "{0}";
    void Read(AssetReader& r) {
        r.Field("health", health);
        r.Field("formula", formula);
    }
};

struct Palette : ConfigAsset {
    Color main = Color::White();
    void Read(AssetReader& r) override { r.Field("main", main); }
};

// Covers the kinds of field the reader handles. The defaults differ from the values the tests
// write, so a kept default can be told from a value that was read. The JSON keys carry an
// underscore that the members lack: the string given to Field is what counts.
struct Catalogue : ConfigAsset {
    float speed = 2.5f;
    int count = 3;
    bool flag = false;
    Kind kind = Kind::Small;
    Vec3 offset{0, 0, 0};
    std::vector<Level> levels;
    std::vector<float> weights;
    PrefabRef prefab;
    AssetRef<Palette> palette;
    void Read(AssetReader& r) override {
        r.Field("_speed", speed);
        r.Field("_count", count);
        r.Field("_flag", flag);
        r.Field("_kind", kind);
        r.Field("_offset", offset);
        r.Field("_levels", levels);
        r.Field("_weights", weights);
        r.Field("_prefab", prefab);
        r.Field("_palette", palette);
    }
};

// Refers to its own type, so two files can point at each other and form a loop.
struct Chain : ConfigAsset {
    AssetRef<Chain> next;
    void Read(AssetReader& r) override { r.Field("next", next); }
};

struct AssetTest : ::testing::Test {
    testing_support::TestApp app;
    std::filesystem::path root;
    void SetUp() override {
        root = app.DataDir() / "assets";
        std::filesystem::create_directories(root / "config");
        AssetDatabase::SetRoot(root);
        AssetDatabase::Clear();
        // The names must be known before a file with "_kind" is read: "Large" is looked up here
        // and becomes 1, which is Kind::Large.
        AssetReader::SetEnumNames<Kind>({{"Small", 0}, {"Large", 1}});
        // An empty template is enough, as the tests only ask whether the name "Bottle" resolves.
        PrefabRegistry::Register("Bottle", [](SceneObject&) {});
    }
    // Runs before the app member is destroyed, so cached assets are dropped while the engine is
    // still up.
    void TearDown() override { AssetDatabase::Clear(); }
    void Write(const std::string& name, const std::string& json) {
        std::ofstream(root / "config" / (name + ".json")) << json;
    }
    // Uses Load rather than Get, since only Load lets the error out to the caller. Exceptions
    // other than AssetError pass through and fail the test.
    std::string ErrorOf(const std::string& name) {
        try {
            AssetDatabase::Load<Catalogue>(name);
        } catch (const AssetError& e) {
            return e.what();
        }
        return "";
    }
};
} // namespace

TEST_F(AssetTest, LoadsFieldsKeepsDefaultsAndReturnsOneInstancePerName) {
    Write("Palette", R"({"main": "#FF8000"})");
    Write("Cat", R"({"_speed": 4, "_kind": "Large", "_offset": [1, 2, 3],
        "_levels": [{"health": 5}, {"formula": "2*{0}"}], "_weights": [0.5, 1],
        "_prefab": "Bottle", "_palette": "Palette"})");
    Catalogue& c = AssetDatabase::Load<Catalogue>("Cat");
    EXPECT_FLOAT_EQ(c.speed, 4.0f);
    EXPECT_EQ(c.count, 3);
    EXPECT_EQ(c.kind, Kind::Large);
    EXPECT_EQ(c.offset, Vec3(1, 2, 3));
    ASSERT_EQ(c.levels.size(), 2u);
    EXPECT_EQ(c.levels[0].health, 5);
    // The first entry gives only its health, so its formula keeps the default; defaults hold for
    // each element, not just for the asset as a whole.
    EXPECT_EQ(c.levels[0].formula, "{0}");
    EXPECT_EQ(c.levels[1].formula, "2*{0}");
    EXPECT_NE(c.prefab.Get(), nullptr);
    ASSERT_TRUE(c.palette);
    // The hex pair 80 is 128, so green is 128 / 255, about 0.502, and not exactly one half.
    EXPECT_FLOAT_EQ(c.palette->main.g, 128.0f / 255.0f);
    // Compares addresses: a second load must return the cached object, because references to it
    // are held elsewhere.
    EXPECT_EQ(&AssetDatabase::Load<Catalogue>("Cat"), &c);
    EXPECT_EQ(c.AssetName(), "Cat");
}

TEST_F(AssetTest, ErrorsNameTheFileAndTheKey) {
    struct Case {
        const char* json;
        const char* fragment;
    };
    // Key paths count array elements from zero, so the second level's bad key is '_levels[1].hp'.
    // The numbers test two limits: 1e400 is beyond a double (about 1.8e308) and fails as JSON
    // text, while 1e300 fits a double but not a float (about 3.4e38) and fails only when the field
    // is read.
    const Case cases[] = {
        {R"({"_sped": 1})", "key '_sped': unknown key"},
        {R"({"_speed": "fast"})", "key '_speed': expected a number, found a string"},
        {R"({"_count": 1.5})", "key '_count': expected an integer"},
        {R"({"_levels": [{"health": 1}, {"hp": 2}]})", "key '_levels[1].hp': unknown key"},
        {R"({"_levels": {"health": 1}})", "key '_levels': expected an array"},
        {R"({"_prefab": "Nope"})", "key '_prefab': no template is named \"Nope\""},
        {R"({"_palette": "Missing"})", "key '_palette': the asset \"Missing\" cannot be loaded"},
        {R"({"_kind": "Huge"})", "key '_kind': unknown value \"Huge\""},
        {R"({"_speed": 1,})", "is not valid JSON"},
        {R"([1, 2])", "must hold a JSON object"},
        // Numbers no double holds, and text errors inside nested values, still name the key.
        {R"({"_count": 1e400})", "key '_count': is not valid JSON: number overflow"},
        {R"({"_speed": -1e400})", "key '_speed': is not valid JSON: number overflow"},
        {R"({"_levels": [{"health": 1}, {"health": 1e999}]})", "key '_levels[1].health': is not valid JSON"},
        {R"({"_weights": [1, 2, nope]})", "key '_weights[2]': is not valid JSON"},
        {R"({"_speed": 1e300})", "key '_speed': number out of range"},
        {R"({"_offset": [0, 1e39, 0]})", "key '_offset[1]': number out of range"},
    };
    for (const Case& c : cases) {
        // Every round rewrites the same Bad.json, so the cache is emptied to have the new text
        // read.
        AssetDatabase::Clear();
        Write("Bad", c.json);
        std::string error = ErrorOf("Bad");
        EXPECT_NE(error.find((root / "config" / "Bad.json").string()), std::string::npos)
            << "the real file under the assets folder: " << error;
        EXPECT_NE(error.find(c.fragment), std::string::npos) << c.json << " -> " << error;
    }
    EXPECT_NE(ErrorOf("Absent").find("cannot be read"), std::string::npos);
}

TEST_F(AssetTest, NamesThatLeaveTheAssetFolderAreRefused) {
    // A file beside the assets folder that a crafted reference would otherwise read.
    std::ofstream(root / "Outside.json") << R"({"main": [1, 0, 0]})";
    std::filesystem::create_directories(root / "config" / "scenes");
    std::ofstream(root / "config" / "scenes" / "Tint.json") << R"({"main": [0, 1, 0]})";
    // Shows that a slash alone is no reason for refusal, so the names below fail for their other
    // parts.
    EXPECT_EQ(AssetDatabase::Load<Palette>("scenes/Tint").main, Color(0, 1, 0, 1)) << "sub-folders are fine";
    for (const char* name : {"../Outside", "scenes/../../Outside", "/etc/passwd", "", "scenes//Tint",
                             "./Tint", "scenes\\Tint"}) {
        try {
            AssetDatabase::Load<Palette>(name);
            ADD_FAILURE() << "loaded \"" << name << "\"";
        } catch (const AssetError& e) {
            // The wording matters: a missing file would also throw, but with another message.
            // "scenes//Tint" leads to a file that exists, so only a check of the name itself can
            // refuse it.
            EXPECT_NE(std::string(e.what()).find("is not an asset name"), std::string::npos) << e.what();
        }
    }
    Write("Pointing", R"({"_palette": "../Outside"})");
    EXPECT_NE(ErrorOf("Pointing").find("key '_palette'"), std::string::npos) << "the referring key is named";
}

TEST_F(AssetTest, GetLogsTheErrorAndKeepsTheGameRunningOnDefaults) {
    Write("Broken", R"({"_speed": true})");
    CaptureLogSink log;
    Catalogue& c = AssetDatabase::Get<Catalogue>("Broken");
    EXPECT_FLOAT_EQ(c.speed, 2.5f);
    EXPECT_TRUE(log.ContainsError("Broken.json: key '_speed'"));
    EXPECT_EQ(&AssetDatabase::Get<Catalogue>("Broken"), &c) << "reported once, then cached";
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

// A broken file that another asset lists is reported with its own file and key and stands in with its
// defaults; the listing asset keeps everything else it holds. A name that names no file is still the
// listing asset's error.
TEST_F(AssetTest, ABrokenReferencedAssetStandsInWithItsDefaultsAndTheReferrerKeepsItsValues) {
    Write("Palette", R"({"main": "blue-ish"})");
    Write("Cat", R"({"_speed": 4, "_palette": "Palette"})");
    CaptureLogSink log;
    Catalogue& c = AssetDatabase::Get<Catalogue>("Cat");
    EXPECT_FLOAT_EQ(c.speed, 4.0f) << "the referring asset kept its own values";
    ASSERT_TRUE(c.palette);
    EXPECT_EQ(c.palette->main, Color::White()) << "the broken palette's defaults";
    EXPECT_TRUE(log.ContainsError("Palette.json: key 'main'"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(&AssetDatabase::Get<Palette>("Palette"), c.palette.Get()) << "one stand-in for every user";

    Write("Lost", R"({"_palette": "Nowhere"})");
    EXPECT_NE(ErrorOf("Lost").find("key '_palette': the asset \"Nowhere\" cannot be loaded"),
              std::string::npos);

    // A loop: the asset that closes it is the broken one, and stands in with its defaults.
    Write("A", R"({"next": "B"})");
    Write("B", R"({"next": "A"})");
    // Reading A asks for B, and reading B asks for A, which is still being loaded. The error
    // therefore belongs to B's 'next'; B becomes a default Chain with no next, and A finishes
    // normally with its reference to B.
    Chain& first = AssetDatabase::Get<Chain>("A");
    EXPECT_TRUE(log.ContainsError("B.json: key 'next'"));
    EXPECT_TRUE(log.ContainsError("refers to itself"));
    ASSERT_TRUE(first.next);
    EXPECT_EQ(first.next.Get(), &AssetDatabase::Get<Chain>("B"));
    EXPECT_FALSE(first.next->next) << "the stand-in refers to nothing";
}

TEST_F(AssetTest, GetKeepsTheGameRunningOnAnOverflowingNumber) {
    Write("Huge", R"({"_count": 1e400, "_speed": 4})");
    CaptureLogSink log;
    Catalogue& c = AssetDatabase::Get<Catalogue>("Huge");
    EXPECT_EQ(c.count, 3);
    // Catalogue's Read asks for "_speed" before "_count", yet the 4 in the file is not kept: a
    // failed asset never ends up half filled.
    EXPECT_FLOAT_EQ(c.speed, 2.5f) << "the whole asset falls back to its defaults";
    EXPECT_TRUE(log.ContainsError("Huge.json: key '_count'"));
}

// LoadResource looks in the Resources folder beside config and answers a missing file with null
// instead of an error, so callers must test the pointer.
TEST_F(AssetTest, ResourcesAreOptional) {
    EXPECT_EQ(AssetDatabase::LoadResource<Palette>("NoSuchResource"), nullptr);
    std::filesystem::create_directories(root / "Resources");
    std::ofstream(root / "Resources" / "Tint.json") << R"({"main": [0, 0, 1]})";
    Palette* p = AssetDatabase::LoadResource<Palette>("Tint");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->main, Color(0, 0, 1, 1));
}
