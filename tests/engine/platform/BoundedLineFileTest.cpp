/*
 * Checks that a log of text lines with a size bound keeps whole lines when it rotates, when a
 * write is cut short, and when its path is not a regular file. Line() makes numbered records and
 * WholeLines() checks and counts them, so a test can work out from the numbers which records must
 * still be there. The files go into the data directory of a TestApp that each test makes for
 * itself.
 */
#include <gtest/gtest.h>

#include "engine/platform/BoundedLineFile.h"
#include "engine/platform/Files.h"
#include "tests/support/BrowserBuildSkip.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/HostileTargets.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {
// The width of the number sets the length: Line(1) is 30 bytes, Line(10) is 31 and Line(100) is
// 32. The size checks below build on this.
std::string Line(int i) {
    return "{\"event\":\"progression\",\"n\":" + std::to_string(i) + "}\n";
}

// Every line of `text` ends in a newline and is one of Line(...); returns how many there are.
int WholeLines(const std::string& text) {
    int lines = 0;
    std::size_t start = 0;
    for (std::size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1, ++lines)
        EXPECT_EQ(text.compare(start, 22, "{\"event\":\"progression\""), 0) << text.substr(start, nl - start);
    // After the loop `start` is just past the last newline, so it equals the size when nothing
    // follows. An empty text passes with 0 lines.
    EXPECT_EQ(start, text.size()) << "a part line at the end: " << text.substr(start);
    return lines;
}

} // namespace

TEST(BoundedLineFile, StaysWithinItsBoundWithOneOlderFileOfWholeLines) {
    testing_support::TestApp app;
    const BoundedLineFile file(app.DataDir(), "analytics.jsonl", 1000);
    const int written = 200;
    // The 200 lines come to 6290 bytes, far more than two files of 1000 can hold, so the oldest
    // records must be dropped.
    for (int i = 0; i < written; ++i)
        ASSERT_TRUE(file.Append(Line(i)));
    const auto current = *Files::ReadAll(file.Path());
    const auto older = *Files::ReadAll(file.RotatedPath());
    EXPECT_LE(current.size(), 1000u);
    EXPECT_LE(older.size(), 1000u);
    EXPECT_GT(older.size(), 1000u - Line(written).size()) << "rotated only when the next line did not fit";
    const int kept = WholeLines(older) + WholeLines(current);
    EXPECT_TRUE(current.ends_with(Line(written - 1)));
    // With k lines in the current file, those are records 200 - k to 199, so the older file must
    // end with 199 - k: nothing is lost at the rotation.
    EXPECT_TRUE(older.ends_with(Line(written - 1 - WholeLines(current))));
    EXPECT_LT(kept, written);
    EXPECT_FALSE(Files::Exists(app.DataDir() / "analytics.jsonl.2"));
}

TEST(BoundedLineFile, AWriteTheDiskCutsShortLeavesNoPartLine) {
    SKIP_IN_BROWSER_BUILD("size limit on writes (RLIMIT_FSIZE)");
    testing_support::TestApp app;
    const BoundedLineFile file(app.DataDir(), "analytics.jsonl");
    ASSERT_TRUE(file.Append(Line(0)));
    Status failed = Status::Ok();
    {
        const testing_support::FileSizeLimit full(100);
        // A Status is true on success, so the loop runs until the first refused append. Three
        // lines make 90 bytes and the fourth would need 120, which crosses the limit of 100.
        for (int i = 1; i < 10 && failed; ++i)
            failed = file.Append(Line(i));
    }
    ASSERT_FALSE(failed) << "the limit was reached";
    EXPECT_NE(failed.error().find("analytics.jsonl"), std::string::npos) << failed.error();
    const auto text = *Files::ReadAll(file.Path());
    const int lines = WholeLines(text);
    EXPECT_EQ(lines, static_cast<int>(100 / Line(1).size()));
    ASSERT_TRUE(file.Append(Line(99))) << "goes on once there is room again";
    EXPECT_TRUE(Files::ReadAll(file.Path())->ends_with(Line(99)));
}

TEST(BoundedLineFile, WhatIsNotARegularFileIsRefusedAtOnceAndLeftAlone) {
    testing_support::TestApp app;
    const testing_support::HostileTargets targets(app.DataDir());
    const std::string before = targets.Fingerprint();
    for (const auto& t : targets.All()) {
        // A FIFO without a reader would hold an opening writer forever.
        auto st = BoundedLineFile(app.DataDir(), t.path.filename().string()).Append(Line(1));
        ASSERT_FALSE(st) << t.what;
        EXPECT_NE(st.error().find(t.path.string() + " is " + t.what), std::string::npos) << st.error();
    }
    EXPECT_EQ(targets.Fingerprint(), before);
}
