/*
 * Loads the sounds table in its shipped form and in deliberately broken forms, and checks what the
 * loader and the running game make of each. Table builds the JSON text, BrokenAssets puts it into
 * a temporary copy of the assets folder, and the AssetDatabase is then pointed at that copy. The
 * database is process-wide, so it is cleared before its root changes. The last test boots the
 * whole game on such a folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "game/scenes/GameScenes.h"
#include "game/services/sounds/SoundPlaces.h"
#include "game/services/sounds/SoundsContainer.h"
#include "tests/game/services/ServicesFixture.h"
#include "tests/support/TemplateStandIns.h"

namespace {

// The raw text leaves two braces open for the final }} to close. An empty mergeEntry drops the
// Merge key altogether, and extra is pasted in as it stands, so it must bring its own leading
// comma.
std::string Table(const std::string& mergeEntry, const std::string& extra = {}) {
    return R"({"_sounds": {"BottleDestroy": {"Clip": "GlassCrash"}, "BottleHit": {"Clip": "GlassClink"},
        "BuyBall": {"Clip": "Coin"}, "UIClick": {"Clip": "Click"})" +
           (mergeEntry.empty() ? "" : ", \"Merge\": " + mergeEntry) + extra + "}}";
}

/// An assets folder: the shipped one with its sounds table replaced by `table`.
class BrokenAssets {
public:
    explicit BrokenAssets(const std::string& table) {
        std::string tmpl = (std::filesystem::temp_directory_path() / "shatterlane-assets-XXXXXX").string();
        // mkdtemp replaces the X's inside the string itself, so tmpl holds the real path only
        // after this call. The ASSERT macros do not work in a constructor, hence the throw.
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("no temporary folder");
        root = tmpl;
        std::filesystem::copy(std::string(SHATTERLANE_SOURCE_DIR) + "/assets", root,
                              std::filesystem::copy_options::recursive);
        // Written after the copy, which has no overwrite option and would fail on a file already
        // there.
        engine::Files::WriteAtomic(root / "config" / "SoundsContainer.json", table);
    }
    ~BrokenAssets() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    std::filesystem::path root;
};

TEST(SoundsContainer, TheShippedTableGivesEveryPlaceADistinctClip) {
    engine::AssetDatabase::Clear();
    engine::AssetDatabase::SetRoot(ServicesTest::kSourceAssets);
    const auto& table = engine::AssetDatabase::Load<SoundsContainer>(SoundsContainer::kAssetName);
    // Equal names collapse in the set, so its size reaches kCount only when no two places share a
    // clip.
    std::set<std::string> clips;
    for (int i = 0; i < SoundPlaces::kCount; ++i) {
        const SoundInfo& info = table.GetSound(static_cast<SoundPlace>(i));
        ASSERT_NE(info.Clip, nullptr) << SoundPlaces::Name(static_cast<SoundPlace>(i));
        EXPECT_GT(info.Clip->Peak(), 0.0f);
        EXPECT_GT(info.Volume, 0.0f);
        clips.insert(info.Clip->Name());
    }
    EXPECT_EQ(clips.size(), static_cast<std::size_t>(SoundPlaces::kCount));
    engine::AssetDatabase::Clear();
}

struct BadCase {
    const char* what;
    std::string json;
    std::string key;
    std::string problem;
};

TEST(SoundsContainer, ABadTableNamesTheFileAndTheKey) {
    const std::vector<BadCase> cases = {
        {"unknown place", Table(R"({"Clip": "Chime"})", R"(, "Explosion": {"Clip": "Chime"})"),
         "_sounds.Explosion", "not a sound place"},
        {"place left out", Table(""), "_sounds.Merge", "no sound"},
        {"entry without clip", Table(R"({"Volume": 0.5})"), "_sounds.Merge.Clip", "names its clip"},
        {"null clip", Table(R"({"Clip": null})"), "_sounds.Merge.Clip", "names its clip"},
        {"clip the library lacks", Table(R"({"Clip": "Trumpet"})"), "_sounds.Merge.Clip", "Trumpet"},
        {"unknown entry key", Table(R"({"Clip": "Chime", "Loud": true})"), "_sounds.Merge.Loud",
         "unknown key"},
        {"negative volume", Table(R"({"Clip": "Chime", "Volume": -1})"), "_sounds.Merge.Volume", "0 or more"},
        {"zero pitch", Table(R"({"Clip": "Chime", "Pitch": 0})"), "_sounds.Merge.Pitch", "above 0"},
        {"table as a list", R"({"_sounds": {"_array": []}})", "_sounds._array", "not a sound place"},
        {"no table", R"({})", "_sounds", "missing"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.what);
        BrokenAssets assets(c.json);
        // Each pass has its own folder, deleted when the pass ends, so the database is cleared and
        // pointed at the new one before loading.
        engine::AssetDatabase::Clear();
        engine::AssetDatabase::SetRoot(assets.root);
        try {
            engine::AssetDatabase::Load<SoundsContainer>(SoundsContainer::kAssetName);
            ADD_FAILURE() << "loaded";
        } catch (const engine::AssetError& e) {
            EXPECT_NE(e.File().find("SoundsContainer.json"), std::string::npos) << e.what();
            EXPECT_EQ(e.Key(), c.key) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
        }
    }
    // The last root no longer exists here, so the source assets are put back for the tests that
    // follow.
    engine::AssetDatabase::Clear();
    engine::AssetDatabase::SetRoot(ServicesTest::kSourceAssets);
}

class BrokenSoundsTableTest : public ServicesTest {};

TEST_F(BrokenSoundsTableTest, TheGameReportsItAtStartAndPlaysOnSilently) {
    // All five places have good entries here; the one unknown key is enough to make the whole
    // table unusable.
    BrokenAssets assets(Table(R"({"Clip": "Chime"})", R"(, "Explosion": {"Clip": "Chime"})"));
    engine::CaptureLogSink log;
    Boot(assets.root.string());
    EXPECT_TRUE(log.ContainsError("SoundsContainer.json: key '_sounds.Explosion'")) << "reported at start-up";
    const int errors = log.Count(engine::LogLevel::Error);

    testing_support::RegisterTemplateStandIns(); // the game scene the boot opens loads the catalogues
    RegisterGameScenes();
    App().LoadScene(GameScenes::Boot);
    App().Step(30);
    ASSERT_NE(Sounds(), nullptr);
    for (int i = 0; i < SoundPlaces::kCount; ++i)
        Sounds()->PlayOneShot(static_cast<SoundPlace>(i));
    EXPECT_EQ(Audio().TotalPlays(), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), errors) << "reported once, not at every sound";

    Sounds()->SetSoundsOn(false); // the switch and the profile still work
    // Boot without an argument returns to the source assets but keeps the data directory, so the
    // switch must come from the saved profile.
    Boot();
    EXPECT_FALSE(Sounds()->SoundsOn());
}

} // namespace
