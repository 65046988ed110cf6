#pragma once
// A headless game process over a data directory that outlives restarts of the process: the project is
// installed as at start-up, the save store starts unloaded, and the recorders of sound and haptics are
// at hand.

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/null/NullAudioServer.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Context.h"
#include "engine/services/DesktopHaptics.h"
#include "engine/services/PlatformServices.h"
#include "game/save/GameSaver.h"
#include "game/services/sounds/SoundsManager.h"
#include "tests/support/TestApp.h"

class ServicesTest : public ::testing::Test {
public:
    static inline const std::string kSourceAssets = std::string(SHATTERLANE_SOURCE_DIR) + "/assets";

protected:
    void SetUp() override {
        std::string tmpl = (std::filesystem::temp_directory_path() / "shatterlane-services-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        _dataDir = tmpl;
        Boot();
        GameSaver::Save(); // a fresh profile is written when first read; count only the writes after it
        GameSaver::OnSavedSave = [this] { ++writes; };
    }
    void TearDown() override {
        GameSaver::OnSavedSave = nullptr;
        _app.reset();
        GameSaver::Unload();
        engine::AssetDatabase::Clear();
        engine::AssetDatabase::SetRoot(kSourceAssets);
        std::error_code ec;
        std::filesystem::remove_all(_dataDir, ec);
    }

    /// Starts (or restarts) the game process on this test's data directory, in an empty scene; with the
    /// source tree's assets unless given others.
    void Boot(const std::string& assetsDir = {}) {
        _app.reset();
        GameSaver::Unload();
        engine::AssetDatabase::Clear();
        testing_support::TestAppOptions o;
        o.dataDir = _dataDir.string();
        o.assetsDir = assetsDir.empty() ? kSourceAssets : assetsDir;
        _app = std::make_unique<testing_support::TestApp>(o);
        _app->LoadEmptyScene("Tests/Services");
    }

    testing_support::TestApp& App() { return *_app; }
    /// The project's SoundsManager as the active scene's components receive it.
    SoundsManager* Sounds() const {
        return engine::SceneManager::GetActiveScene().GetContext().TryResolve<SoundsManager>();
    }
    engine::NullAudioServer& Audio() const { return *engine::AudioSystem::Current().NullServer(); }
    engine::DesktopHaptics& Haptics() const {
        return dynamic_cast<engine::DesktopHaptics&>(engine::PlatformServices::Haptics());
    }
    const std::filesystem::path& DataDir() const { return _dataDir; }

    /// Writes of the profile since the test began.
    int writes = 0;

private:
    std::filesystem::path _dataDir;
    std::unique_ptr<testing_support::TestApp> _app;
};
