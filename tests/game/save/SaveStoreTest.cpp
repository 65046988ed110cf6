/*
 * Covers the store as a whole: first launch, scrambling, loading, damaged files, failed writes,
 * settings and a change of data directory. A test typically boots a build kind, writes or saves a
 * file, makes the first access through GameSaver::Save() and then compares file, log and live
 * profile. Loading happens on that first access, so files and settings must be in place before it.
 * Writing runs behind the game's back, so a flush is needed before the disk is looked at directly.
 * Files that cannot be read are moved aside and replaced by a fresh profile.
 */
#include <gtest/gtest.h>

#include "Quillon/GameSaver/Utf16Text.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "tests/game/save/SaveTestFixture.h"
#include "tests/support/BrowserBuildSkip.h"
#include "tests/support/FileSizeLimit.h"

using Quillon::GameSaver::GameSaverSettings;
using Quillon::GameSaver::JsonSaver;

namespace {
// Saves are written on another thread, so pending ones are flushed first; otherwise a file about
// to appear could be reported as absent.
bool Exists(const std::filesystem::path& p) {
    GameSaver::Flush();
    return std::filesystem::exists(p);
}
} // namespace

TEST_F(SaveTest, FirstLaunchInDevBuildWritesTheExactPlainDefaults) {
    Boot(true);
    // Booting alone creates nothing; the file comes with the first access to the profile.
    EXPECT_FALSE(Exists(SavePath()));
    GameSaver::Save();
    EXPECT_EQ(FileText(), kFreshSaveText);
}

TEST_F(SaveTest, FirstLaunchInReleaseBuildScramblesWithTheDefaultKey) {
    GameSaver::Save();
    const std::string bytes = FileText();
    // The fixture starts as a release build, and with no other settings that means key -518.
    EXPECT_EQ(bytes, JsonSaver::EncodeForFile(kFreshSaveText, -518));
    // A key name that any plain profile contains must not be readable in the file.
    EXPECT_EQ(bytes.find("Settings"), std::string::npos);
    // One code point per code unit: the ASCII text becomes three-byte characters, nothing else.
    EXPECT_EQ(bytes.size(), kFreshSaveText.size() * 3);
    // Decoding takes the same key that encoded the text.
    EXPECT_EQ(JsonSaver::DecodeFromFile(bytes, -518), kFreshSaveText);
}

TEST_F(SaveTest, ScrambledProfileReadsBackWithTheRightKey) {
    auto& save = GameSaver::Save();
    save.LevelProgress.Index = 7;
    save.CompletedTutorials = {TutorialType::Buy, TutorialType::Merge};
    // The id carries escaped quotes, a two-byte character and a four-byte one. The last needs two
    // UTF-16 units, so it tests that scrambling by unit keeps such pairs together.
    save.SellableDatas.emplace_back("noAds \"premium\" \xC3\xA9\xF0\x9F\x8E\x81");
    save.BallsCanBounce = false;
    GameSaver::SaveChanged();
    const std::string written = FileText();

    Restart();
    // Opened after the restart, so only messages of the reload are counted.
    engine::CaptureLogSink log;
    auto& loaded = GameSaver::Save();
    EXPECT_EQ(loaded.LevelProgress.Index, 7);
    EXPECT_EQ(loaded.CompletedTutorials, (std::vector<TutorialType>{TutorialType::Buy, TutorialType::Merge}));
    ASSERT_EQ(loaded.SellableDatas.size(), 1u);
    EXPECT_EQ(loaded.SellableDatas[0].Id, "noAds \"premium\" \xC3\xA9\xF0\x9F\x8E\x81");
    EXPECT_FALSE(loaded.BallsCanBounce);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(FileText(), written) << "a readable save is not rewritten on load";
}

// Development builds write the profile plain and release builds scrambled; a profile carried from one kind
// to the other is the player's progress all the same, and is taken over in the reader's own form.
TEST_F(SaveTest, ProfileOfTheOtherBuildKindLoadsAndIsRewrittenInThisBuildsForm) {
    // Each case names who writes and who reads; the two always differ.
    struct Case {
        const char* name;
        bool writerDev;
        bool readerDev;
    };
    for (const Case& c : {Case{"scrambled, read by a development build", false, true},
                          Case{"unscrambled, read by a release build", true, false}}) {
        SCOPED_TRACE(c.name);
        // Removes what the previous case left, so the writer starts from a fresh profile.
        std::filesystem::remove_all(SaveDir());
        Boot(c.writerDev);
        GameSaver::Save().LevelProgress.Index = 12;
        GameSaver::SaveChanged();
        // Decoded while the writer's build is still booted, because the key asked for here follows
        // the current build kind.
        const std::string written =
            JsonSaver::DecodeFromFile(FileText(), GameSaver::GetEncryptionKeyWithCurrentSettings());

        Boot(c.readerDev);
        engine::CaptureLogSink log;
        EXPECT_EQ(GameSaver::Save().LevelProgress.Index, 12);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
        // A profile that opens under the other build's key is not treated as damaged.
        EXPECT_FALSE(std::filesystem::exists(SaveDir() / "SData.json.broken-1"));
        // The content is the same text, now in the reader's form, without any SaveChanged call.
        EXPECT_EQ(FileText(), Encoded(written)) << "rewritten under this build's key at once";
        // A second load proves that the rewritten file is readable by the build that rewrote it.
        Restart();
        EXPECT_EQ(GameSaver::Save().LevelProgress.Index, 12);
    }
}

TEST_F(SaveTest, FileWrittenWithAnUnknownKeyIsKeptAsideAndReplacedByAFreshProfile) {
    // 1234 is neither the default key nor the 0 of a plain file, so neither way of reading can
    // succeed.
    const std::string original = JsonSaver::EncodeForFile(kFreshSaveText, 1234);
    WriteFile(original);
    engine::CaptureLogSink log;
    EXPECT_EQ(GameSaver::Save().LevelProgress.Index, 0);
    EXPECT_TRUE(log.ContainsError("Decryption of json save failed"));
    auto aside = engine::Files::ReadAll(SaveDir() / "SData.json.broken-1");
    ASSERT_TRUE(aside) << "the unreadable save must survive";
    // The copy must be the original bytes, which could still be decoded by someone who has the
    // right key.
    EXPECT_EQ(*aside, original);
    EXPECT_EQ(FileText(), Encoded(kFreshSaveText));
}

TEST_F(SaveTest, DamagedFilesTakeTheUnreadablePath) {
    // json is the damaged content before scrambling; reason is text the error must contain, for a
    // wrong value the path to it.
    struct Case {
        const char* name;
        std::string json;
        const char* reason;
    };
    // Each case fails at a different point: parsing, the root, a single value, a list, a record,
    // or a value nested deep. 3000000000 is a whole number but lies above the int limit of
    // 2147483647.
    const Case cases[] = {
        {"not JSON", "this is not a save", "not valid JSON"},
        {"truncated", kFreshSaveText.substr(0, kFreshSaveText.size() / 2), "not valid JSON"},
        {"root is an array", "[1,2,3]", "the root"},
        {"text for a bool", R"({"BallsCanBounce":"yes"})", "BallsCanBounce"},
        {"fraction for an int", R"({"LevelProgress":{"Index":1.5}})", "LevelProgress.Index"},
        {"int out of range", R"({"LevelProgress":{"Index":3000000000}})", "LevelProgress.Index"},
        {"object for a list", R"({"InventoryItems":{"Type":0}})", "InventoryItems"},
        {"null record", R"({"Settings":null})", "Settings"},
        {"deep wrong type", R"({"LevelProgress":{"GeneratedLevel":[{"GeneratedLine":[{"Type":"Gift"}]}]}})",
         "LevelProgress.GeneratedLevel[0].GeneratedLine[0].Type"},
    };
    // The folder is not emptied between cases, so the copies are numbered on: the first case
    // leaves broken-1 and the ninth broken-9.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Booting again drops the profile of the previous case, so the access below reads the file
        // of this one.
        Boot(false);
        WriteFile(Encoded(c.json));
        engine::CaptureLogSink log;
        auto& save = GameSaver::Save();
        // One wrong value rejects the whole file; nothing of it is mixed into the fresh profile.
        EXPECT_EQ(save.LevelProgress.Index, 0);
        EXPECT_EQ(save.InventoryItems.size(), 1u);
        EXPECT_TRUE(log.ContainsError("Decryption of json save failed"));
        EXPECT_TRUE(log.ContainsError(c.reason));
        ++n;
        auto aside = engine::Files::ReadAll(SaveDir() / ("SData.json.broken-" + std::to_string(n)));
        ASSERT_TRUE(aside);
        // The copy keeps the scrambled bytes exactly as they stood in the file.
        EXPECT_EQ(*aside, Encoded(c.json));
        EXPECT_EQ(JsonSaver::DecodeFromFile(FileText(), -518), kFreshSaveText);
    }
}

TEST_F(SaveTest, EmptyFileReadsAsNoSave) {
    WriteFile("");
    engine::CaptureLogSink log;
    EXPECT_EQ(GameSaver::Save().InventoryItems.size(), 1u);
    // An empty file holds nothing to rescue, so it gives neither an error nor a copy set aside,
    // unlike the damaged files above.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_FALSE(Exists(SaveDir() / "SData.json.broken-1"));
    EXPECT_EQ(FileText(), Encoded(kFreshSaveText));
}

TEST_F(SaveTest, MissingKeysKeepTheirDefaultsAndUnknownKeysAreIgnored) {
    // A development build reads and writes plain JSON, which lets the test put the text in the
    // file unscrambled.
    Boot(true);
    // Leaves out most keys at the top, inside LevelProgress and inside the currency record, and
    // adds unknown ones at two depths.
    WriteFile(R"({"LevelProgress":{"Index":3,"Future":[1,2]},"CurrencyDatas":[{"Type":0}],"Extra":{"a":1}})");
    engine::CaptureLogSink log;
    auto& save = GameSaver::Save();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(save.LevelProgress.Index, 3);
    EXPECT_EQ(save.LevelProgress.BonusIndex, 0);
    EXPECT_FALSE(save.LevelProgress.GeneratedLevel.has_value());
    ASSERT_EQ(save.CurrencyDatas.size(), 1u);
    // The record in the list lacks its Value, so the member's own default of 0 stands.
    EXPECT_EQ(save.CurrencyDatas[0].Value, 0);
    EXPECT_TRUE(save.BallsCanBounce);
    EXPECT_TRUE(save.Settings.SoundsOn);
    EXPECT_EQ(save.RemovePartsType, RemoveDestructedPartsType::Move);
    // The list is not named in the file, so it keeps the starting ball instead of becoming empty.
    ASSERT_EQ(save.InventoryItems.size(), 1u);
    EXPECT_EQ(save.InventoryItems[0].Level, 0);
}

TEST_F(SaveTest, AbsentLinesAreWrittenAsEmptyLinesAndNullReadsAsAbsent) {
    Boot(true);
    // The first line is null and the second holds one gift, so both forms stand side by side in
    // one list.
    WriteFile(R"({"LevelProgress":{"GeneratedLevel":[null,{"GeneratedLine":[{"Type":1,"Level":0}]}]}})");
    auto& lines = GameSaver::Save().LevelProgress.GeneratedLevel;
    ASSERT_TRUE(lines.has_value());
    ASSERT_EQ(lines->size(), 2u);
    // A null entry keeps its place in the list, so the line after it stays at index 1.
    EXPECT_EQ((*lines)[0], nullptr);
    ASSERT_NE((*lines)[1], nullptr);
    EXPECT_EQ((*lines)[1]->GeneratedLine[0].Type, DestructibleObjectType::Gift);
    GameSaver::SaveChanged();
    // Saving turns the null entry into an empty line, so the file's form changes although the
    // profile was not edited.
    EXPECT_NE(FileText().find(
                  R"("GeneratedLevel":[{"GeneratedLine":[]},{"GeneratedLine":[{"Type":1,"Level":0}]}])"),
              std::string::npos);

    // Null is accepted here and means no lines, whereas null for a plain record such as Settings
    // makes the file unreadable.
    WriteFile(R"({"LevelProgress":{"GeneratedLevel":null}})");
    Restart();
    EXPECT_FALSE(GameSaver::Save().LevelProgress.GeneratedLevel.has_value());
}

TEST_F(SaveTest, StaleTemporaryFilesAreIgnoredAndOnlyTheDataDirectorysOwnerRemovesThem) {
    Boot(true);
    WriteFile(R"({"LevelProgress":{"Index":2}})");
    // Two forms of leftover name are covered: the bare one and one with a unique ending.
    const auto legacy = SaveDir() / "SData.json.new";
    const auto unique = SaveDir() / "SData.json.new.0123456789abcdef";
    // Cut off in the middle, while the next file is complete. Neither may be loaded, so the index
    // must stay at the 2 of the real file.
    ASSERT_TRUE(engine::Files::WriteAtomic(legacy, R"({"LevelProgress":{"Index":9)"));
    ASSERT_TRUE(engine::Files::WriteAtomic(unique, R"({"LevelProgress":{"Index":8}})"));
    EXPECT_EQ(GameSaver::Save().LevelProgress.Index, 2);
    GameSaver::SaveChanged();
    ASSERT_TRUE(GameSaver::Flush());
    // To a reader they may be another instance's writes in progress.
    EXPECT_TRUE(Exists(legacy));
    EXPECT_TRUE(Exists(unique));
    // Removal is a separate call, made by whoever owns the data directory, and takes both forms
    // but leaves the profile alone.
    ASSERT_TRUE(Quillon::GameSaver::JsonSaver::RemoveStaleTemporaries(SaveDir()));
    EXPECT_FALSE(Exists(legacy));
    EXPECT_FALSE(Exists(unique));
    EXPECT_TRUE(Exists(SavePath()));
}

TEST_F(SaveTest, ADanglingLinkUnderTheTemporaryNameMakesNothingOutsideTheDataDirectory) {
    // A sibling of the data directory that does not exist, so anything found there later was made
    // through the link.
    const auto outside = DataDir().parent_path() / (DataDir().filename().string() + "-outside");
    ASSERT_TRUE(engine::Files::CreateDirectories(SaveDir()));
    std::filesystem::create_symlink(outside, SaveDir() / "SData.json.new");
    GameSaver::Save().LevelProgress.Index = 5;
    GameSaver::SaveChanged();
    // The save itself must succeed although the temporary name is already taken by a link.
    EXPECT_TRUE(GameSaver::Flush());
    // symlink_status does not follow links, so even a new dangling link at that place would be
    // noticed.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(outside)));
    Restart();
    EXPECT_EQ(GameSaver::Save().LevelProgress.Index, 5);
}

TEST_F(SaveTest, AProfileThatIsALinkIsNotReadThroughIt) {
    const auto elsewhere = DataDir() / "elsewhere.json";
    // A valid plain profile with index 7, so following the link would give 7 and ignoring it gives
    // 0.
    ASSERT_TRUE(engine::Files::WriteAtomic(elsewhere, R"({"LevelProgress":{"Index":7}})"));
    ASSERT_TRUE(engine::Files::CreateDirectories(SaveDir()));
    std::filesystem::create_symlink(elsewhere, SavePath());
    engine::CaptureLogSink log;
    EXPECT_EQ(GameSaver::Save().LevelProgress.Index, 0);
    EXPECT_TRUE(log.ContainsError("SData.json is a symbolic link, not a regular file"));
    // Replacing the profile must not write through the link, so the target keeps its text.
    EXPECT_EQ(*engine::Files::ReadAll(elsewhere), R"({"LevelProgress":{"Index":7}})");
}

TEST_F(SaveTest, FailedWriteKeepsThePreviousFileAndTheNextSaveTriesAgain) {
    SKIP_IN_BROWSER_BUILD("size limit on writes (RLIMIT_FSIZE)");
    auto& save = GameSaver::Save();
    save.LevelProgress.Index = 1;
    GameSaver::SaveChanged();
    // Read after the first save, as the state that the failed write must leave in place.
    const std::string before = FileText();

    engine::CaptureLogSink log;
    {
        // A disk with room for a few bytes only (works even as root).
        const testing_support::FileSizeLimit full(16);
        save.LevelProgress.Index = 2;
        GameSaver::SaveChanged();
        // Flush reports the failure to its caller, and the log names it as well.
        EXPECT_FALSE(GameSaver::Flush());
        EXPECT_TRUE(log.ContainsError("could not be written"));
        EXPECT_EQ(FileText(), before);
        // One entry in the folder is the profile; a half-written temporary file would make it two.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(SaveDir()), {}), 1)
            << "no temporary file left";
    }
    EXPECT_EQ(GameSaver::Save().LevelProgress.Index, 2) << "the game goes on with its live profile";

    // The writer tries the same snapshot again by itself: no further change is needed to get it written.
    EXPECT_TRUE(GameSaver::Flush());
    EXPECT_FALSE(GameSaver::IsFailing());
    // Recovery is announced at Info level, which gives the earlier error line its end in the log.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "written again"));
    Restart();
    EXPECT_EQ(GameSaver::Save().LevelProgress.Index, 2);
}

TEST_F(SaveTest, UnwritableDirectoryIsReportedAndTheGameGoesOn) {
    // A file where the save folder should be: neither the folder nor the save can be made.
    ASSERT_TRUE(engine::Files::WriteAtomic(SaveDir(), "not a folder"));
    engine::CaptureLogSink log;
    auto& save = GameSaver::Save();
    // The game gets a usable fresh profile even though it cannot be stored.
    EXPECT_EQ(save.InventoryItems.size(), 1u);
    EXPECT_FALSE(GameSaver::Flush());
    EXPECT_TRUE(log.ContainsError("could not be written"));
    // The message must fit the case: no save exists, so it may not claim that an older one was
    // kept.
    EXPECT_TRUE(log.ContainsError("there is no earlier save to fall back on"));
    EXPECT_FALSE(log.ContainsError("the previous one is kept")) << "there never was one";
    save.LevelProgress.Index = 4;
    GameSaver::SaveChanged();
    // A later change is tried again and fails the same way; the file standing in the folder's
    // place is not replaced.
    EXPECT_FALSE(GameSaver::Flush());
    EXPECT_EQ(*engine::Files::ReadAll(SaveDir()), "not a folder");
}

TEST_F(SaveTest, ASaveWithoutAChangeWritesNothing) {
    int writes = 0;
    // Captures a local variable, so the callback has to be cleared before the test returns.
    GameSaver::OnSavedSave = [&writes] { ++writes; };
    GameSaver::Save().MetBottles = {0, 1};
    GameSaver::SaveChanged();
    const std::string first = FileText();
    // Equal text alone would not reveal a rewrite with the same bytes, so the count of files
    // written is compared too.
    const auto files = GameSaver::FilesWritten();
    GameSaver::SaveChanged();
    GameSaver::OnSavedSave = nullptr;
    // One call for the whole sequence: the second SaveChanged had nothing new and stayed silent.
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(FileText(), first);
    EXPECT_EQ(GameSaver::FilesWritten(), files);
}

TEST_F(SaveTest, SaveChangedBeforeTheFirstAccessLeavesTheFileAlone) {
    Boot(true);
    WriteFile(R"({"LevelProgress":{"Index":5}})");
    // No profile is loaded yet, so there is nothing to save; writing defaults here would destroy
    // the stored index 5.
    GameSaver::SaveChanged();
    EXPECT_EQ(FileText(), R"({"LevelProgress":{"Index":5}})");
    EXPECT_EQ(GameSaver::Save().LevelProgress.Index, 5);
}

TEST_F(SaveTest, DeletingTheSavesStartsANewProfile) {
    Boot(true);
    GameSaver::Save().LevelProgress.Index = 8;
    GameSaver::SaveChanged();
    GameSaver::OnSavesDeleted.Invoke();
    // Deleting does not create the next profile; that waits for the access on the next line.
    EXPECT_EQ(FileText(), "");
    EXPECT_EQ(GameSaver::Save().LevelProgress.Index, 0);
    // The new file equals a first launch, with no trace of index 8.
    EXPECT_EQ(FileText(), kFreshSaveText);
}

TEST_F(SaveTest, KeyFollowsTheBuildKindAndTheSettings) {
    struct Case {
        bool dev, inDev, inRelease;
        int key, expected;
    };
    // The build kind chooses which of the two flags counts, and the key applies only if that flag
    // is set. A development build with flags false and true gives 0 although the key is -518; with
    // true and false and key 99 it gives 99. An encrypting release build whose key is 0 still ends
    // at 0.
    for (const Case& c :
         {Case{false, false, true, -518, -518}, Case{true, false, true, -518, 0},
          Case{true, true, false, 99, 99}, Case{false, true, false, 99, 0}, Case{false, true, true, 0, 0}}) {
        Boot(c.dev);
        GameSaverSettings s;
        s.SetEncryption(c.inDev, c.inRelease, c.key);
        GameSaver::SetSettings(s);
        EXPECT_EQ(GameSaver::GetEncryptionKeyWithCurrentSettings(), c.expected)
            << "dev " << c.dev << " inDev " << c.inDev << " inRelease " << c.inRelease;
    }
}

// Points the asset database at an empty folder of its own, so a test decides whether a settings
// resource exists and what it says.
class SaveSettingsResourceTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        _assets = DataDir() / "assets";
        std::filesystem::create_directories(_assets / "Resources");
        engine::AssetDatabase::SetRoot(_assets);
        // Drops assets already loaded from the former root, which could otherwise answer for the
        // new one.
        engine::AssetDatabase::Clear();
        // Removes settings given in code, so GetSettings() has to look for the resource.
        GameSaver::SetSettings(std::nullopt);
    }
    void TearDown() override {
        // The asset root is shared by the whole test program, so the project's own folder is put
        // back for the tests that follow.
        engine::AssetDatabase::SetRoot(std::string(SHATTERLANE_SOURCE_DIR) + "/assets");
        engine::AssetDatabase::Clear();
        SaveTest::TearDown();
    }
    void WriteResource(const std::string& json) {
        // Tests must call this before the first GetSettings() or Save(), since settings are read
        // on first use.
        ASSERT_TRUE(engine::Files::WriteAtomic(_assets / "Resources" / "GameSaverSettings.json", json));
    }
    std::filesystem::path _assets;
};

TEST_F(SaveSettingsResourceTest, AbsentResourceMeansDefaults) {
    // The defaults seen here are the ones the other tests in this file rely on: the name SData and
    // the key -518.
    EXPECT_EQ(GameSaver::GetSettings().SaveName(), "SData");
    EXPECT_EQ(GameSaver::GetSettings().EncryptionKey(), -518);
    GameSaver::Save();
    EXPECT_TRUE(Exists(SavePath()));
}

TEST_F(SaveSettingsResourceTest, ResourceChoosesNameFolderAndKey) {
    // The release flag is set because the fixture boots a release build; without it the key 77
    // would not be used.
    WriteResource(R"({"_saveName":"Other","_savesRelativeDirectory":"Saves/Main","_encryptInRelease":true,
                      "_encryptionKey":77,"_saveOverride":null,"_profileOverrides":[]})");
    GameSaver::Save();
    // The relative directory may have several levels, and they are created under the data
    // directory when saving.
    const auto path = DataDir() / "Saves" / "Main" / "Other.json";
    EXPECT_EQ(GameSaver::GetSettings().SavePath(), path);
    // The file is read directly below, so the pending write must reach the disk first.
    GameSaver::Flush();
    auto bytes = engine::Files::ReadAll(path);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, JsonSaver::EncodeForFile(kFreshSaveText, 77));
}

TEST_F(SaveSettingsResourceTest, MalformedResourceIsReportedAndTheDefaultsApply) {
    // In turn: a name that leaves the folder, text for a number, an absolute directory, an unknown
    // key, broken JSON, and a number too large for a double.
    for (const char* json :
         {R"({"_saveName":"../../escape"})", R"({"_encryptionKey":"secret"})",
          R"({"_savesRelativeDirectory":"/etc"})", R"({"_unknown":1})", "{", R"({"_encryptionKey":1e400})"}) {
        SCOPED_TRACE(json);
        // Both the loaded asset and the settings made from it must be dropped, or every case after
        // the first would see the earlier answer.
        engine::AssetDatabase::Clear();
        GameSaver::SetSettings(std::nullopt);
        WriteResource(json);
        engine::CaptureLogSink log;
        // One bad entry sets the whole resource aside, so name and folder are both the defaults.
        EXPECT_EQ(GameSaver::GetSettings().SaveName(), "SData");
        EXPECT_EQ(GameSaver::GetSettings().SavesRelativeDirectory(), "Prog");
        EXPECT_TRUE(log.ContainsError("GameSaverSettings"));
    }
}

TEST(SaveStoreDirectories, AnotherDataDirectoryMeansThatDirectorysProfile) {
    // This test runs without the fixture, so it clears a profile that an earlier test may have
    // left loaded.
    GameSaver::Unload();
    {
        // The first app lives only in this block, so its data directory is given up before the
        // second one starts.
        testing_support::TestApp first;
        GameSaver::Save().LevelProgress.Index = 9;
        GameSaver::SaveChanged();
    }
    testing_support::TestApp second;
    // The profile with index 9 belonged to the first directory and must not be carried into the
    // second.
    EXPECT_FALSE(GameSaver::IsLoaded());
    EXPECT_EQ(GameSaver::Save().LevelProgress.Index, 0);
    EXPECT_TRUE(Exists(second.DataDir() / "Prog" / "SData.json"));
    // Leaves no live profile tied to a directory that goes away with the app.
    GameSaver::Unload();
}
