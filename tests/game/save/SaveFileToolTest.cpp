/*
 * Decodes save files with SaveFileTool and checks that it only looks. It must read a profile
 * written by either kind of build, name the key that fits, and return indented JSON. For missing,
 * empty, damaged or misplaced files it returns an error and leaves the folder as it was, without
 * the repairs a normal load makes.
 */
#include <gtest/gtest.h>

#include "game/save/SaveFileTool.h"
#include "tests/game/save/SaveTestFixture.h"

TEST_F(SaveTest, ToolDecodesTheSaveWhicheverKeyWroteIt) {
    // All four pairings of writer and reader are run, so the tool cannot simply rely on its own
    // build's key.
    for (bool writerDev : {false, true}) {
        for (bool toolDev : {false, true}) {
            SCOPED_TRACE(std::string("written by a ") + (writerDev ? "dev" : "release") +
                         " build, read by a " + (toolDev ? "dev" : "release") + " build");
            Boot(writerDev);
            GameSaver::Save().LevelProgress.Index = 42;
            GameSaver::SaveChanged();
            // Taken before the tool runs, to compare the file byte for byte afterwards.
            const std::string bytes = FileText();
            Boot(toolDev);
            auto decoded = SaveFileTool::Decode();
            ASSERT_TRUE(decoded) << decoded.error();
            // The key reported is the writer's, whoever reads: 0 for a plain development file,
            // -518 for a release one.
            EXPECT_EQ(decoded->key, writerDev ? 0 : -518);
            EXPECT_NE(decoded->json.find("\"Index\": 42"), std::string::npos) << decoded->json;
            EXPECT_NE(decoded->json.find("\n  \"PendingRewardBalls\": []\n}"), std::string::npos);
            EXPECT_EQ(FileText(), bytes) << "the tool never touches the file";
            // Decoding works on the file alone and does not bring a live profile into being.
            EXPECT_FALSE(GameSaver::IsLoaded());
        }
    }
}

TEST_F(SaveTest, ToolReportsWhatItCannotShowAndLeavesItAlone) {
    EXPECT_EQ(SaveFileTool::SavePath(), SavePath());
    auto missing = SaveFileTool::Decode();
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().find("there is no save at"), std::string::npos);

    WriteFile("");
    EXPECT_NE(SaveFileTool::Decode().error().find("is empty"), std::string::npos);

    // Valid JSON with a number where a bool belongs, so the failure comes from reading the record
    // and can name the key.
    WriteFile(R"({"BallsCanBounce":3})");
    ASSERT_TRUE(engine::Files::WriteAtomic(SaveDir() / "SData.json.new", "stale"));
    auto broken = SaveFileTool::Decode();
    ASSERT_FALSE(broken);
    EXPECT_NE(broken.error().find("BallsCanBounce"), std::string::npos) << broken.error();
    EXPECT_EQ(FileText(), R"({"BallsCanBounce":3})");
    // The leftover temporary file stays, and no broken-1 copy appears: cleaning up and setting
    // aside are not the tool's work.
    EXPECT_TRUE(std::filesystem::exists(SaveDir() / "SData.json.new"));
    EXPECT_FALSE(std::filesystem::exists(SaveDir() / "SData.json.broken-1"));

    // A folder in the profile's place is named for what it is, not called an empty save.
    std::filesystem::remove(SavePath());
    // The name now exists but is a directory.
    std::filesystem::create_directory(SavePath());
    auto folder = SaveFileTool::Decode();
    ASSERT_FALSE(folder);
    EXPECT_NE(folder.error().find("SData.json is a folder, not a regular file"), std::string::npos)
        << folder.error();
    EXPECT_EQ(folder.error().find("is empty"), std::string::npos) << folder.error();
}
