/*
 * Checks the loading of the sounds table: the shipped one, the reuse of synthesised clips, the
 * error for each kind of bad table, and a game started on a broken one. Small helpers build the
 * JSON text, and BrokenAssets puts it on disk where the loader looks for it. The asset database is
 * shared by the whole process, so tests that change its root clear it first and leave it cleared
 * or pointing at the shipped assets.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/SynthBuffer.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "game/scenes/GameScenes.h"
#include "game/services/sounds/SoundPlaces.h"
#include "game/services/sounds/SoundsContainer.h"
#include "tests/game/services/ServicesFixture.h"
#include "tests/game/services/SoundsTables.h"
#include "tests/support/TemplateStandIns.h"

namespace {

// Gives the table with this text as its Merge entry. An empty entry leaves Merge out, which the
// "place left out" case relies on.
std::string Table(const std::string& mergeEntry, const std::string& extra = {}) {
    return sounds_test::SoundsTable({{"Merge", mergeEntry}}, extra);
}

// The Merge entry with `recipe` as its recipe.
std::string Recipe(const std::string& recipe) {
    // For example, {"Length": 1} becomes the entry {"Recipe": {"Length": 1}}, so the errors below
    // have keys starting with _sounds.Merge.Recipe.
    return Table(R"({"Recipe": )" + recipe + "}");
}

/// An assets folder: the shipped one with its sounds table replaced by `table`.
class BrokenAssets {
public:
    // Copies the whole assets folder, so that the sounds table is the one thing that differs from
    // the shipped assets.
    explicit BrokenAssets(const std::string& table) {
        std::string tmpl = (std::filesystem::temp_directory_path() / "shatterlane-assets-XXXXXX").string();
        // mkdtemp fills in the XXXXXX in place, so tmpl holds the real path only after this call.
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("no temporary folder");
        root = tmpl;
        std::filesystem::copy(std::string(SHATTERLANE_SOURCE_DIR) + "/assets", root,
                              std::filesystem::copy_options::recursive);
        // Written after the copy: in the other order the copy would meet an existing file, which
        // std::filesystem::copy treats as an error by default.
        engine::Files::WriteAtomic(root / "config" / "SoundsContainer.json", table);
    }
    ~BrokenAssets() {
        // The overload with an error code does not throw on a failed removal, as an exception
        // leaving a destructor would end the process.
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    std::filesystem::path root;
};

TEST(SoundsContainer, TheShippedTableGivesEveryPlaceADistinctClip) {
    engine::AssetDatabase::Clear();
    engine::AssetDatabase::SetRoot(ServicesTest::kSourceAssets);
    const auto& table = engine::AssetDatabase::Load<SoundsContainer>(SoundsContainer::kAssetName);
    // Keyed by the samples themselves, so two places with identical sound collapse into one
    // element and the size check below fails, even if their clips are separate objects.
    std::set<std::vector<float>> clips;
    for (SoundPlace place : SoundPlaces::kAll) {
        const SoundInfo& info = table.GetSound(place);
        // Has to be an ASSERT, since the lines below dereference the clip.
        ASSERT_NE(info.Clip, nullptr) << SoundPlaces::Name(place);
        EXPECT_EQ(info.Clip->Name(), SoundPlaces::Name(place));
        EXPECT_GT(info.Clip->Peak(), 0.0f);
        EXPECT_GT(info.Volume, 0.0f);
        clips.insert(info.Clip->Samples());
    }
    EXPECT_EQ(clips.size(), SoundPlaces::kAll.size()) << "no two places sound the same";
    engine::AssetDatabase::Clear();
}

TEST(SoundsContainer, ARecipeIsSynthesisedOncePerProcess) {
    const std::string table = Table(R"({"Recipe": {"Length": 0.2, "Tones": [{"Frequency": 700}]}})");
    const auto& first = engine::AssetDatabase::LoadFromText<SoundsContainer>("SoundsOnce", table);
    // Read after the first load, so any rise in the count comes from the second one.
    const std::uint64_t made = engine::SynthBuffer::ClipsMade();
    // The name differs and the text is the same, so the reuse follows the recipe and not the name
    // of the asset.
    const auto& again = engine::AssetDatabase::LoadFromText<SoundsContainer>("SoundsAgain", table);
    EXPECT_EQ(engine::SynthBuffer::ClipsMade(), made) << "a table read again makes no clip";
    // Compares pointers: both tables share one clip, not two equal ones.
    EXPECT_EQ(again.GetSound(SoundPlace::Merge).Clip, first.GetSound(SoundPlace::Merge).Clip);
    // Only the frequency moves, from 700 to 710. The samples are compared this time, because a new
    // object with the old sound would not be enough.
    const auto& changed = engine::AssetDatabase::LoadFromText<SoundsContainer>(
        "SoundsChanged", Table(R"({"Recipe": {"Length": 0.2, "Tones": [{"Frequency": 710}]}})"));
    EXPECT_NE(changed.GetSound(SoundPlace::Merge).Clip->Samples(),
              first.GetSound(SoundPlace::Merge).Clip->Samples())
        << "a changed recipe is made anew";
    engine::AssetDatabase::Clear();
}

// One bad table and the error it must give. The key has to match exactly, while the problem only
// has to occur somewhere in the message; what labels the case in a failure.
struct BadCase {
    const char* what;
    std::string json;
    std::string key;
    std::string problem;
};

TEST(SoundsContainer, ABadTableNamesTheFileAndTheKey) {
    // Keys count list elements from 0, so Partials[1] is the second partial. Some cases fail on a
    // derived value: a tone of 6000 Hz with a ratio of 4 gives 24000 Hz, above the limit of 22050,
    // and a Start range of 0.1 to 0.6 passes the end of a 0.5 second recipe at its upper bound
    // only.
    const std::vector<BadCase> cases = {
        {"unknown place", sounds_test::SoundsTable({}, R"(, "Explosion": {"Clip": "Chime"})"),
         "_sounds.Explosion", "not a sound place"},
        {"place left out", Table(""), "_sounds.Merge", "no sound"},
        {"entry without clip", Table(R"({"Volume": 0.5})"), "_sounds.Merge.Recipe", "gives its recipe"},
        {"null clip", Table(R"({"Clip": null})"), "_sounds.Merge.Recipe", "gives its recipe"},
        {"clip the library lacks", Table(R"({"Clip": "Trumpet"})"), "_sounds.Merge.Clip", "Trumpet"},
        {"clip and recipe", Table(R"({"Clip": "Trumpet", "Recipe": {}})"), "_sounds.Merge.Clip", "not both"},
        {"unknown entry key",
         Table(R"({"Recipe": {"Length": 1, "Tones": [{"Frequency": 440}]}, "Loud": true})"),
         "_sounds.Merge.Loud", "unknown key"},
        {"negative volume",
         Table(R"({"Recipe": {"Length": 1, "Tones": [{"Frequency": 440}]}, "Volume": -1})"),
         "_sounds.Merge.Volume", "0 or more"},
        {"zero pitch", Table(R"({"Recipe": {"Length": 1, "Tones": [{"Frequency": 440}]}, "Pitch": 0})"),
         "_sounds.Merge.Pitch", "above 0"},
        {"recipe without length", Recipe(R"({"Tones": [{"Frequency": 440}]})"), "_sounds.Merge.Recipe.Length",
         "length in seconds"},
        {"recipe too long", Recipe(R"({"Length": 60, "Tones": [{"Frequency": 440}]})"),
         "_sounds.Merge.Recipe.Length", "at most 10"},
        {"peak over full scale", Recipe(R"({"Length": 1, "Peak": 1.5, "Tones": [{"Frequency": 440}]})"),
         "_sounds.Merge.Recipe.Peak", "at most 1"},
        {"recipe of nothing", Recipe(R"({"Length": 1})"), "_sounds.Merge.Recipe.Tones", "at least one"},
        {"tone without frequency", Recipe(R"({"Length": 1, "Tones": [{"Decay": 0.1}]})"),
         "_sounds.Merge.Recipe.Tones[0].Frequency", "frequency in Hz"},
        {"partial past what a clip holds",
         Recipe(R"({"Length": 1, "Tones": [{"Frequency": 6000, "Partials": [{"Ratio": 1}, {"Ratio": 4}]}]})"),
         "_sounds.Merge.Recipe.Tones[0].Partials[1].Ratio", "above the 22050 Hz"},
        {"range upside down", Recipe(R"({"Length": 1, "Tones": [{"Frequency": [900, 400]}]})"),
         "_sounds.Merge.Recipe.Tones[0].Frequency", "lo at most hi"},
        {"range of three", Recipe(R"({"Length": 1, "Tones": [{"Frequency": [1, 2, 3]}]})"),
         "_sounds.Merge.Recipe.Tones[0].Frequency", "range [lo, hi]"},
        {"tone after the end",
         Recipe(R"({"Length": 0.5, "Tones": [{"Frequency": 440, "Start": [0.1, 0.6]}]})"),
         "_sounds.Merge.Recipe.Tones[0].Start", "after the end"},
        {"no copies", Recipe(R"({"Length": 1, "Tones": [{"Frequency": 440, "Count": 0}]})"),
         "_sounds.Merge.Recipe.Tones[0].Count", "from 1 to 256"},
        {"unknown tone key", Recipe(R"({"Length": 1, "Tones": [{"Frequency": 440, "Vibrato": 3}]})"),
         "_sounds.Merge.Recipe.Tones[0].Vibrato", "unknown key"},
        {"noise that never fades", Recipe(R"({"Length": 1, "Noises": [{"Decay": 0}]})"),
         "_sounds.Merge.Recipe.Noises[0].Decay", "always fades"},
        {"filter past what a clip holds", Recipe(R"({"Length": 1, "Noises": [{"LowPass": 30000}]})"),
         "_sounds.Merge.Recipe.Noises[0].LowPass", "below 22050 Hz"},
        {"loop with a fade",
         Recipe(R"({"Length": 1, "Loop": true, "Fade": 0.1, "Tones": [{"Frequency": 55}]})"),
         "_sounds.Merge.Recipe.Fade", "no fade"},
        {"loop with noise", Recipe(R"({"Length": 1, "Loop": true, "Noises": [{"Decay": 0.1}]})"),
         "_sounds.Merge.Recipe.Noises", "tones only"},
        {"tremolo too deep",
         Recipe(R"({"Length": 1, "Tremolo": {"Rate": 3, "Depth": 2}, "Tones": [{"Frequency": 55}]})"),
         "_sounds.Merge.Recipe.Tremolo.Depth", "from 0 to 1"},
        {"table as a list", R"({"_sounds": {"_array": []}})", "_sounds._array", "not a sound place"},
        {"no table", R"({})", "_sounds", "missing"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Lives for one pass of the loop, so each case loads from its own folder, which is removed
        // before the next.
        BrokenAssets assets(c.json);
        // Without this the table could be answered from what an earlier load left in the database.
        engine::AssetDatabase::Clear();
        engine::AssetDatabase::SetRoot(assets.root);
        try {
            engine::AssetDatabase::Load<SoundsContainer>(SoundsContainer::kAssetName);
            // Reached only when the load did not throw. It records a failure and lets the
            // remaining cases run.
            ADD_FAILURE() << "loaded";
        } catch (const engine::AssetError& e) {
            // The folder name is random, so only the file's own name is looked for.
            EXPECT_NE(e.File().find("SoundsContainer.json"), std::string::npos) << e.what();
            EXPECT_EQ(e.Key(), c.key) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
        }
    }
    // The root still points at the last case's folder, which is already deleted, so it is set back
    // for the tests that follow.
    engine::AssetDatabase::Clear();
    engine::AssetDatabase::SetRoot(ServicesTest::kSourceAssets);
}

// A suite of its own, because GoogleTest does not allow TEST and TEST_F to share a suite name.
class BrokenSoundsTableTest : public ServicesTest {};

TEST_F(BrokenSoundsTableTest, TheGameReportsItAtStartAndPlaysOnSilently) {
    // Has to stay alive while the game runs on it, as its destructor deletes the folder.
    BrokenAssets assets(sounds_test::SoundsTable({}, R"(, "Explosion": {"Clip": "Chime"})"));
    // Installed before the restart, so that it catches errors logged while the game boots.
    engine::CaptureLogSink log;
    Boot(assets.root.string());
    EXPECT_TRUE(log.ContainsError("SoundsContainer.json: key '_sounds.Explosion'")) << "reported at start-up";
    // The baseline for the check after the sounds: what start-up logged is counted here, and
    // nothing may be added.
    const int errors = log.Count(engine::LogLevel::Error);

    testing_support::RegisterTemplateStandIns(); // the game scene the boot opens loads the catalogues
    RegisterGameScenes();
    App().LoadScene(GameScenes::Boot);
    App().Step(30);
    // A broken table must not cost the game its SoundsManager; components can still resolve it and
    // call it.
    ASSERT_NE(Sounds(), nullptr);
    for (SoundPlace place : SoundPlaces::kAll)
        Sounds()->PlayOneShot(place);
    EXPECT_EQ(Audio().TotalPlays(), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), errors) << "reported once, not at every sound";

    // Set while the broken table is in use, so the save is shown not to depend on the sounds
    // having loaded.
    Sounds()->SetSoundsOn(false); // the switch and the profile still work
    // With no folder given this goes back to the shipped assets but keeps the data directory, so
    // the off setting read below comes from the saved profile. Sounds() is asked again because the
    // restart replaces the app.
    Boot();
    EXPECT_FALSE(Sounds()->SoundsOn());
}

} // namespace
