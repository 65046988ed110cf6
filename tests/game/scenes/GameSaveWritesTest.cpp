// What the game writes, action by action, played through pointer events: every file the store hands to the
// disk is recorded, and each one is a state a kill could leave behind. So each action must write once (none
// when it changed nothing), and each file must be the profile before or after an action, never a mix.

#include <mutex>
#include <vector>

#include <gtest/gtest.h>

#include "Quillon/GameSaver/JsonSaver.h"
#include "Quillon/GameSaver/RecordJson.h"
#include "engine/core/Time.h"
#include "game/catalogues/BallsContainer.h"
#include "game/merge/CellsConfig.h"
#include "game/run/LevelRewardManager.h"
#include "game/save/Currency.h"
#include "tests/game/scenes/GameRunFixture.h"

using merge_test::GivenBoardProfile;
using run_scene_test::GameRunTest;

namespace {

// Every profile file the store writes, decoded, in order; the files still reach the disk.
class RecordedWrites {
public:
    RecordedWrites() {
        GameSaver::SetFileLayer([this](const std::filesystem::path& path, const std::string& bytes) {
            {
                std::lock_guard lock(_mutex);
                if (path == GameSaver::GetSettings().SavePath()) _files.push_back(bytes);
            }
            return GameSaver::WriteWholeFile(path, bytes);
        });
    }
    ~RecordedWrites() { GameSaver::SetFileLayer(nullptr); }
    RecordedWrites(const RecordedWrites&) = delete;
    RecordedWrites& operator=(const RecordedWrites&) = delete;

    /// The profiles written since the last call, once the store has written everything.
    std::vector<SaveGame> Take() {
        GameSaver::Flush();
        std::vector<std::string> files;
        {
            std::lock_guard lock(_mutex);
            files.swap(_files);
        }
        std::vector<SaveGame> out;
        for (const auto& bytes : files) {
            SaveGame save;
            const auto json = Quillon::GameSaver::JsonSaver::DecodeFromFile(
                bytes, GameSaver::GetEncryptionKeyWithCurrentSettings());
            EXPECT_TRUE(Quillon::GameSaver::RecordJson::Read(json, save)) << "a written file does not load";
            out.push_back(std::move(save));
        }
        return out;
    }

private:
    std::mutex _mutex;
    std::vector<std::string> _files;
};

std::string TextOf(const SaveGame& save) {
    return Quillon::GameSaver::RecordJson::Write(save);
}

/// Balls the player owns in any form: on the board, won and waiting for a cell, gifts not yet opened.
int BallsOwned(const SaveGame& save) {
    int n = static_cast<int>(save.PendingRewardBalls.size()) + save.BallGifts.Count;
    for (const auto& item : save.InventoryItems)
        if (item.Level >= 0) ++n;
    return n;
}

int CoinsOf(const SaveGame& save) {
    for (const auto& data : save.CurrencyDatas)
        if (data.Type == static_cast<int>(CurrencyType::Coins)) return data.Value;
    return 0;
}

class GameSaveWritesTest : public GameRunTest {
protected:
    /// Runs `action` from a settled scene and returns the files it wrote; the last one must be the live
    /// profile (nothing the action did is left unwritten).
    template <class Action>
    std::vector<SaveGame> Written(Action action) {
        recorded.Take();
        action();
        App().StepSeconds(0.3f);
        auto files = recorded.Take();
        if (!files.empty()) {
            EXPECT_EQ(TextOf(files.back()), TextOf(GameSaver::Save()))
                << "the newest file is the live profile";
        }
        return files;
    }

    RecordedWrites recorded;
};

TEST_F(GameSaveWritesTest, EachActionWritesOneWholeProfileAndWhatChangesNothingWritesNothing) {
    const int price = engine::AssetDatabase::Get<BallsContainer>("BallsContainer").GetBuyPrice();
    GivenBoardProfile({0, 1}, 1);
    Currency::SetValue(CurrencyType::Coins, price * 3);
    BootIntoGame(1.0f);
    const SaveGame before = *FileProfile();

    // The gift waiting at load took cell 2.
    ASSERT_NE(CellAt(2).Item(), nullptr);
    auto files = Written([&] {
        App().Tap(ScreenOfItem(2));
        App().StepSeconds(0.5f);
    });
    ASSERT_EQ(files.size(), 1u) << "a gift opened";
    EXPECT_EQ(files[0].InventoryItems.at(2).Type, ItemType::Ball);
    EXPECT_EQ(BallsOwned(files[0]), BallsOwned(before));

    files = Written([&] {
        App().Tap(ScreenOfElement("Buy Button"));
        App().StepSeconds(1.0f);
    });
    ASSERT_EQ(files.size(), 1u) << "a purchase";
    EXPECT_EQ(CoinsOf(files[0]), price * 2) << "the coins and the ball in one file";
    EXPECT_EQ(BallsOwned(files[0]), BallsOwned(before) + 1);

    for (const char* toggle : {"Sound Toggle", "Haptic Toggle"}) {
        SCOPED_TRACE(toggle);
        files = Written([&] { TapElement(toggle); });
        EXPECT_EQ(files.size(), 1u) << "a switch tapped";
    }

    files = Written([&] {
        // A drop onto its own cell and a tap on nothing change nothing.
        Drag(ScreenOfItem(0), ScreenOfCell(0));
        App().Tap(ScreenOfCell(0) + engine::Vec2(0, 5000));
        App().Step();
    });
    EXPECT_TRUE(files.empty()) << "a refused drop";

    files = Written([&] {
        FreshProcess();
        LoadGameScene(1.0f);
    });
    EXPECT_TRUE(files.empty()) << "a restart and a load of the level, switches shown, lines already saved";
}

// The run: every frame's breaks, gifts, chests and the completion are one transaction each, and whatever
// file a kill leaves is whole: coins only grow, no ball is ever missing, and the level is finished in the
// same file that holds every reward and drops the lines.
TEST_F(GameSaveWritesTest, ARunWritesAtMostOnceAFrameAndEveryFileItLeavesIsWhole) {
    const auto& cells = engine::AssetDatabase::Get<CellsConfig>("CellsConfig");
    const auto cellCount = static_cast<std::size_t>(cells.Columns() * cells.GetRowsCount());
    struct Case {
        const char* name;
        std::vector<int> board;
    };
    bool first = true;
    for (const Case& c :
         {Case{"a free board", {1, 1, 0}}, Case{"a full board", std::vector<int>(cellCount, 1)}}) {
        SCOPED_TRACE(c.name);
        if (!first) FreshProcess();
        first = false;
        GivenBoardProfile(c.board);
        LoadGameScene();
        const SaveGame before = *FileProfile();
        const int index = before.LevelProgress.Index;
        std::vector<long> frames;
        GameSaver::OnSavedSave = [&frames] { frames.push_back(engine::Time::frameCount); };
        const auto files = Written([&] {
            PressStart();
            PlayToOutcome();
        });
        GameSaver::OnSavedSave = nullptr;
        ASSERT_EQ(GameSaver::Save().LevelProgress.Index, index + 1) << "won";
        const int rewards = static_cast<int>(SceneContext().Resolve<LevelRewardManager>().Balls().size());
        ASSERT_GE(rewards, 1);

        ASSERT_FALSE(files.empty());
        for (std::size_t i = 1; i < frames.size(); ++i)
            EXPECT_LT(frames[i - 1], frames[i]) << "two writes in one frame";
        int finished = 0;
        const SaveGame* previous = &before;
        for (const SaveGame& file : files) {
            EXPECT_GE(CoinsOf(file), CoinsOf(*previous)) << "coins never go back";
            EXPECT_GE(BallsOwned(file), BallsOwned(*previous)) << "a ball never goes missing";
            if (file.LevelProgress.Index != index) {
                ++finished;
                EXPECT_EQ(file.LevelProgress.Index, index + 1);
                const auto& lines = file.LevelProgress.GeneratedLevel; // dropped lines are written as []
                EXPECT_TRUE(!lines || lines->empty()) << "the lines go with the level";
                EXPECT_GE(BallsOwned(file), BallsOwned(before) + rewards) << "finished before its rewards";
            }
            previous = &file;
        }
        EXPECT_GE(finished, 1);
        EXPECT_EQ(files.back().LevelProgress.Index, index + 1);
        if (c.board.size() == cellCount) {
            EXPECT_EQ(static_cast<int>(files.back().PendingRewardBalls.size()), rewards)
                << "a full board keeps its rewards waiting";
        }
    }
}

} // namespace
