#pragma once
// A headless app over a fresh data directory with the save store emptied before and after, so each test
// starts from "no profile loaded yet".

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "Quillon/GameSaver/JsonSaver.h"
#include "Quillon/GameSaver/RecordJson.h"
#include "engine/platform/Files.h"
#include "engine/services/PlatformServices.h"
#include "game/save/GameSaver.h"
#include "tests/support/TestApp.h"

class SaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (std::filesystem::temp_directory_path() / "shatterlane-save-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        _dataDir = tmpl;
        Boot(false);
    }
    void TearDown() override {
        GameSaver::Unload();
        GameSaver::SetSettings(std::nullopt);
        engine::PlatformServices::SetPublisher(nullptr);
        engine::PlatformServices::SetAnalytics(nullptr);
        _app.reset();
        std::error_code ec;
        std::filesystem::permissions(SaveDir(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(_dataDir, ec);
    }

    /// (Re)starts the game process as a dev or release build on this test's data directory: nothing is
    /// loaded until the profile is first asked for.
    void Boot(bool dev) {
        GameSaver::Unload();
        GameSaver::SetSettings(std::nullopt);
        _app.reset();
        testing_support::TestAppOptions o;
        o.dev = dev;
        o.dataDir = _dataDir.string();
        _app = std::make_unique<testing_support::TestApp>(o);
    }
    void Restart() { Boot(_app->App().IsDevBuild()); }

    testing_support::TestApp& App() { return *_app; }
    const std::filesystem::path& DataDir() const { return _dataDir; }
    std::filesystem::path SaveDir() const { return _dataDir / "Prog"; }
    std::filesystem::path SavePath() const { return SaveDir() / "SData.json"; }
    /// What the profile's file holds once every committed change is written.
    std::string FileText() const {
        GameSaver::Flush();
        auto r = engine::Files::ReadAll(SavePath());
        return r ? *r : std::string("<no file>");
    }
    /// Puts `bytes` in the profile's place, after the store's own writes (as another program would).
    void WriteFile(const std::string& bytes) {
        GameSaver::Flush();
        ASSERT_TRUE(engine::Files::CreateDirectories(SaveDir()));
        ASSERT_TRUE(engine::Files::WriteAtomic(SavePath(), bytes));
    }
    /// The profile the file holds now, read as the game reads it (none when it cannot be read).
    std::optional<SaveGame> FileProfile() const {
        GameSaver::Flush();
        auto bytes = engine::Files::ReadAll(SavePath());
        if (!bytes) return std::nullopt;
        SaveGame save;
        const std::string json = Quillon::GameSaver::JsonSaver::DecodeFromFile(
            *bytes, GameSaver::GetEncryptionKeyWithCurrentSettings());
        if (!Quillon::GameSaver::RecordJson::Read(json, save)) return std::nullopt;
        return save;
    }
    /// Bytes of `json` as a file written under the running build's key.
    static std::string Encoded(const std::string& json) {
        return Quillon::GameSaver::JsonSaver::EncodeForFile(json,
                                                            GameSaver::GetEncryptionKeyWithCurrentSettings());
    }

    std::filesystem::path _dataDir;
    std::unique_ptr<testing_support::TestApp> _app;
};

inline const std::string kFreshSaveText =
    R"({"Settings":{"SoundsOn":true,"HapticsOn":true},"LevelProgress":{"Index":0,"BonusIndex":0,)"
    R"("CompletedBonusLevels":[],"GeneratedLevel":[]},"CurrencyDatas":[],"SellableDatas":[],"BallsBuyCounter":[],)"
    R"("BallGifts":{"Count":0},"InventoryItems":[{"Type":0,"Level":0}],"NewTierItems":[],"MetBottles":[],)"
    R"("CompletedTutorials":[],"StartedLevels":[],"RemovePartsType":2,"BallsCanBounce":true,)"
    R"("BestBallHeld":-1,"PendingRewardBalls":[]})";
