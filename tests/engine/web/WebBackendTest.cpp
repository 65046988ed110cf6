// The page's backend under node: the IndexedDB pushes against a stand-in FS.syncfs that finishes when the
// test says, and the page's hide and show against a running app.
#include <gtest/gtest.h>

#include <emscripten.h>

#include "engine/core/Runtime.h"
#include "engine/core/Subsystem.h"
#include "engine/web/IdbfsDataDirectory.h"
#include "engine/web/WebHaptics.h"
#include "engine/web/WebPlatform.h"
#include "tests/support/TestApp.h"

namespace {

using engine::IdbfsDataDirectory;

// FS.syncfs replaced by one that records each push and keeps its callback for the test to finish.
void StandInSyncfs() {
    // The list sits on Module because each EM_ASM block has its own scope and the later ones must
    // reach it. Calling this again empties the list, so a test counts from zero.
    EM_ASM({
        Module.syncCalls = [];
        FS.syncfs = function(populate, done) {
            // The callback is kept and not called, which leaves the push in progress until
            // FinishLastSync.
            Module.syncCalls.push({populate : populate, done : done});
        };
    });
}
int SyncCalls() {
    return EM_ASM_INT({ return Module.syncCalls.length; });
}
void FinishLastSync(bool fail) {
    // FS.syncfs callbacks get null on success and an error otherwise. At least one call must have
    // been recorded. The callback may itself start the next push, which then becomes the last
    // entry.
    EM_ASM({ Module.syncCalls[Module.syncCalls.length - 1].done($0 ? new Error('quota') : null); }, fail);
}

// Three pushes give one call in progress and one waiting, however many asked. Finishing the first
// starts the second from inside its callback, and finishing that one starts nothing.
TEST(IdbfsDataDirectory, OnePushAtATimeAndTheNewestStateLast) {
    StandInSyncfs();
    const int done = IdbfsDataDirectory::PushesDone();
    IdbfsDataDirectory::Push();
    IdbfsDataDirectory::Push();
    IdbfsDataDirectory::Push();
    EXPECT_EQ(SyncCalls(), 1) << "the second and third wait for the first";
    EXPECT_EQ(EM_ASM_INT({ return Module.syncCalls[0].populate ? 1 : 0; }), 0) << "a push, not a load";
    FinishLastSync(false);
    EXPECT_EQ(SyncCalls(), 2) << "one more push carries what the waiting two wrote";
    FinishLastSync(false);
    EXPECT_EQ(SyncCalls(), 2) << "nothing waits any more";
    EXPECT_EQ(IdbfsDataDirectory::PushesDone(), done + 2);

    const int failed = IdbfsDataDirectory::PushesFailed();
    IdbfsDataDirectory::Push();
    FinishLastSync(true);
    EXPECT_EQ(IdbfsDataDirectory::PushesFailed(), failed + 1);
    IdbfsDataDirectory::Push();
    // Two calls came from the first part, one failed, and this is the fourth.
    EXPECT_EQ(SyncCalls(), 4) << "a failed push does not stop the next";
    // The push state is static, so a push left unfinished would make the next test's push wait.
    FinishLastSync(false);
}

// Counts how often the runtime tells its subsystems that the app is being suspended.
class SuspendCounter final : public engine::Subsystem {
public:
    void OnSuspending() override { ++suspended; }
    int suspended = 0;
};

TEST(WebPlatform, HidingFlushesAndPushesOnceAndShowingResumesTheClock) {
    StandInSyncfs();
    testing_support::TestApp app;
    auto& counter = app.App().GetRuntime().GetOrAddSubsystem<SuspendCounter>();
    engine::WebPlatform page;
    int resumed = 0;
    page.onResumed = [&] { ++resumed; };
    EXPECT_FALSE(engine::WebPlatform::InBrowser()) << "node is not a page";

    page.Hidden();
    page.Hidden(); // a second hidden event (pagehide after visibilitychange) changes nothing
    EXPECT_TRUE(page.IsHidden());
    EXPECT_EQ(counter.suspended, 1);
    EXPECT_EQ(SyncCalls(), 1) << "the flushed profile is pushed at once";
    EXPECT_EQ(resumed, 0);
    page.Shown();
    page.Shown();
    EXPECT_FALSE(page.IsHidden());
    EXPECT_EQ(resumed, 1);
    // Ends the push that hiding began, so none stays in progress after this test.
    FinishLastSync(false);
}

TEST(WebHaptics, EveryPatternButNoneVibratesAndNothingBreaksWithoutAVibrator) {
    // The loop runs one past None, so a value outside the enumeration must also give no vibration.
    // It relies on None being the last enumerator.
    for (int i = 0; i <= static_cast<int>(engine::HapticPattern::None) + 1; ++i) {
        const auto pattern = static_cast<engine::HapticPattern>(i);
        const auto times = engine::WebHaptics::PatternMilliseconds(pattern);
        const bool known = i < static_cast<int>(engine::HapticPattern::None);
        EXPECT_EQ(!times.empty(), known) << engine::IHaptics::PatternName(pattern);
        // Times alternate between vibrating and pausing, so an odd count such as vibrate, pause,
        // vibrate ends on a vibration. An empty list gives 0.
        EXPECT_EQ(times.size() % 2, known ? 1u : 0u) << "starts and ends with a vibration";
        engine::WebHaptics().Play(pattern); // node has no navigator.vibrate
    }
    engine::WebHaptics().Vibrate();
}

} // namespace
