/*
 * Checks the typed save store through one instantiation made of a small save and a small profile.
 * The store is static and outlives a test, so the fixture gives it settings, unloads what it held,
 * and installs hooks that log their calls to one shared list; afterwards it takes them away again.
 * A test changes the object in memory, asks for a save and then reads the file back. Asking for a
 * save and having the file on disk are separate moments, so a flush comes before each look at a
 * file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <thread>

#include "Quillon/GameSaver/GameSaverGeneric.h"
#include "engine/platform/Files.h"
#include "tests/support/TestApp.h"

using namespace Quillon::GameSaver;

namespace {
// One list for the store's hooks and the save's own callbacks, so a test can compare how the two
// interleave and not just that they ran.
std::vector<std::string> g_calls;

// The callbacks here write to the same log as the hooks. Only what Fields names reaches the file,
// which is why the expected text is {"Counter":4} with no trace of prepared.
struct NoteSave : ISaveLoadReciever {
    int Counter = 0;
    int prepared = 0; // not saved
    void OnBeforeSerialize() override {
        g_calls.push_back("before serialize");
        ++prepared;
    }
    void OnAfterDeserialize() override { g_calls.push_back("after deserialize"); }
    // S is deduced, so this one list can serve a const object being written as well as a mutable
    // one being read.
    template <class S, class F>
    static void Fields(S& s, F&& field) {
        field("Counter", s.Counter);
    }
};

// Has no load or save callbacks, so saving a profile adds only the two profile hooks' lines to the
// log.
struct NoteProfile {
    std::string Nick = "anon";
    template <class S, class F>
    static void Fields(S& s, F&& field) {
        field("Nick", s.Nick);
    }
};

using Store = GameSaverGeneric<NoteSave, NoteProfile>;

class GenericStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::TestAppOptions o;
        o.dev = true;
        _app = std::make_unique<testing_support::TestApp>(o);
        GameSaverSettings s;
        // The save name becomes the file name: "Notes" is read back below as Notes.json in the
        // Prog folder of the test's data directory.
        s.SetSaveName("Notes");
        Store::SetSettings(s);
        // Drops what an earlier test left in the static store, so the next access loads from this
        // test's own directory. The log is cleared and the hooks are set only after this, which
        // keeps the unload out of the calls a test compares.
        Store::Unload();
        g_calls.clear();
        Store::OnBeforeLoadSave = [] { g_calls.push_back("before load"); };
        Store::OnLoadedSave = [] { g_calls.push_back("loaded"); };
        Store::OnBeforeSavingSave = [] { g_calls.push_back("before saving"); };
        Store::OnSavedSave = [] { g_calls.push_back("saved"); };
        Store::OnBeforeSavingProfile = [](const std::string& n) { g_calls.push_back("before profile " + n); };
        Store::OnSavedProfile = [](const std::string& n) { g_calls.push_back("saved profile " + n); };
    }
    void TearDown() override {
        // The hooks are static and would stay installed for whatever test comes next. They go
        // before the unload so that it has none to call, and the app is destroyed last, after the
        // store has let go of its data and settings.
        Store::OnBeforeLoadSave = Store::OnLoadedSave = Store::OnBeforeSavingSave = Store::OnSavedSave =
            nullptr;
        Store::OnBeforeSavingProfile = Store::OnSavedProfile = nullptr;
        Store::Unload();
        Store::SetSettings(std::nullopt);
        _app.reset();
    }
    std::string Read(const std::string& file) {
        Store::Flush();
        auto r = engine::Files::ReadAll(_app->DataDir() / "Prog" / file);
        return r ? *r : "<none>";
    }
    std::unique_ptr<testing_support::TestApp> _app;
};
} // namespace

TEST_F(GenericStoreTest, HooksAndReceiverRunAroundLoadAndSave) {
    Store::Save().Counter = 4;
    // With no file yet there is nothing to deserialize: the new save is serialized between the two
    // load hooks instead, and the saving hooks stay silent.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"before load", "before serialize", "loaded"}));
    g_calls.clear();
    Store::SaveChanged();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"before saving", "before serialize", "saved"}));
    EXPECT_EQ(Read("Notes.json"), R"({"Counter":4})");

    // Forgetting the object in memory forces the next access to read the file, so the 4 below can
    // only come from disk. This time the load runs the deserialize callback.
    Store::Unload();
    g_calls.clear();
    EXPECT_EQ(Store::Save().Counter, 4);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"before load", "after deserialize", "loaded"}));
}

TEST_F(GenericStoreTest, ProfilesLiveInPrefixedFilesAndResetEmptiesEverything) {
    Store::Profile("Alice").Nick = "al";
    Store::SaveProfile("Alice");
    EXPECT_EQ(Read("Profile_Alice.json"), R"({"Nick":"al"})");
    EXPECT_EQ(g_calls.back(), "saved profile Alice");
    Store::Unload();
    EXPECT_EQ(Store::Profile("Alice").Nick, "al");

    Store::Save().Counter = 2;
    Store::SaveChanged();
    GameSaverBase::OnSavesDeleted.Invoke();
    EXPECT_EQ(Read("Notes.json"), "");
    EXPECT_EQ(Read("Profile_Alice.json"), "");
    // Has to be checked before the next line, because Save() loads the store again.
    EXPECT_FALSE(Store::IsLoaded());
    // An emptied file loads as a default save, and that load alone puts {"Counter":0} on disk; no
    // SaveChanged is called.
    EXPECT_EQ(Store::Save().Counter, 0);
    EXPECT_EQ(Read("Notes.json"), R"({"Counter":0})");
}

TEST_F(GenericStoreTest, SavingAnUnknownProfileIsReported) {
    engine::CaptureLogSink log;
    // Nobody was never fetched through Profile(), so there is nothing in memory to write: the call
    // logs an error with the name and creates no file.
    Store::SaveProfile("Nobody");
    EXPECT_TRUE(log.ContainsError("Nobody"));
    EXPECT_EQ(Read("Profile_Nobody.json"), "<none>");
}

// This fixture runs a development build (plain files); a profile scrambled by a release build still loads.
TEST_F(GenericStoreTest, ProfileScrambledByTheOtherBuildKindLoadsAndIsRewrittenPlain) {
    ASSERT_TRUE(engine::Files::CreateDirectories(_app->DataDir() / "Prog"));
    ASSERT_TRUE(engine::Files::WriteAtomic(_app->DataDir() / "Prog" / "Profile_Bob.json",
                                           JsonSaver::EncodeForFile(R"({"Nick":"bobby"})", -518)));
    engine::CaptureLogSink log;
    EXPECT_EQ(Store::Profile("Bob").Nick, "bobby");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    // No SaveProfile was called, so it is the load itself that rewrites the file in plain form.
    EXPECT_EQ(Read("Profile_Bob.json"), R"({"Nick":"bobby"})");
}

// The file holds the state before the first step or after the last: every write inside a batch waits for
// the outermost batch to end, which writes once, and only when something asked for a write.
TEST_F(GenericStoreTest, ABatchWritesItsStepsTogetherWhenTheOutermostBatchEnds) {
    Store::Save().Counter = 1;
    Store::SaveChanged();
    struct Case {
        const char* name;
        bool asksForWrite;
        bool throws;
    };
    // The cases build on each other, each adding 1 and 10. The counter goes from 1 to 12, which is
    // written; then to 23 in memory while the file stays at 12; then to 34, written although the
    // batch ends by an exception.
    for (const Case& c : {Case{"two steps", true, false}, Case{"no write asked", false, false},
                          Case{"ended by an exception", true, true}}) {
        SCOPED_TRACE(c.name);
        const std::string before = Read("Notes.json");
        g_calls.clear();
        try {
            Store::Batch outer;
            Store::Save().Counter += 1;
            if (c.asksForWrite) Store::SaveChanged();
            {
                Store::Batch inner;
                Store::Save().Counter += 10;
                if (c.asksForWrite) Store::SaveChanged();
            }
            // The inner batch has already ended here, so batches nest: only the end of the outer
            // one releases the write.
            EXPECT_TRUE(Store::IsBatching());
            // Read flushes before it looks, so this also shows that a flush does not push out
            // changes a living batch holds back.
            EXPECT_EQ(Read("Notes.json"), before) << "nothing reaches the file while the batch lives";
            EXPECT_TRUE(g_calls.empty());
            // Unwinding destroys the outer batch, which still commits what was asked for. A batch
            // groups writes; it does not roll back changes to the objects.
            if (c.throws) throw std::runtime_error("a step failed");
        } catch (const std::runtime_error&) {
        }
        EXPECT_FALSE(Store::IsBatching());
        const int counter = Store::Save().Counter;
        if (c.asksForWrite) {
            EXPECT_EQ(Read("Notes.json"), R"({"Counter":)" + std::to_string(counter) + "}");
            EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "saved"), 1) << "one write";
        } else {
            EXPECT_EQ(Read("Notes.json"), before);
            EXPECT_TRUE(g_calls.empty());
        }
    }
    Store::Save().Counter += 1;
    Store::SaveChanged();
    EXPECT_EQ(g_calls.back(), "saved") << "after the batch, a change is committed at once again";
    const auto written = Store::FilesWritten();
    Store::SaveChanged();
    EXPECT_EQ(Store::FilesWritten(), written) << "an unchanged save is not written again";
}

TEST_F(GenericStoreTest, FilesWrittenCountsTheFilesThatReachedTheDisk) {
    // The first access in an empty directory writes a default save. Flushing it before taking the
    // start count keeps that file out of the differences checked below.
    Store::Save();
    Store::Flush();
    const std::uint64_t start = Store::FilesWritten();
    Store::Save().Counter += 1;
    Store::SaveChanged();
    Store::Flush();
    EXPECT_EQ(Store::FilesWritten(), start + 1);
    {
        Store::Batch batch;
        Store::Save().Counter += 1;
        Store::SaveChanged();
        Store::Save().Counter += 1;
        Store::SaveChanged();
        Store::Flush();
        EXPECT_EQ(Store::FilesWritten(), start + 1) << "held back while the batch lives";
    }
    Store::Flush();
    EXPECT_EQ(Store::FilesWritten(), start + 2) << "a batch is one file";
    { Store::Batch nothingAsked; }
    Store::Flush();
    // The empty batch above asked for no write, so ending it adds no file.
    EXPECT_EQ(Store::FilesWritten(), start + 2);

    // The save's folder taken by a plain file: the write fails and nothing counts.
    const auto folder = _app->DataDir() / "Prog";
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(engine::Files::WriteAtomic(folder, "not a folder"));
    const auto failed = Store::WritesFailed();
    Store::Save().Counter += 1;
    Store::SaveChanged();
    EXPECT_FALSE(Store::Flush());
    EXPECT_EQ(Store::FilesWritten(), start + 2);
    // Compared as "more than" because the number of tries is not fixed: the writer may try again
    // by itself besides the try made by the flush.
    EXPECT_GT(Store::WritesFailed(), failed);
    std::filesystem::remove(folder);
    EXPECT_TRUE(Store::Flush()) << "the writer gets the kept change written once the folder can be made";
    EXPECT_EQ(Store::FilesWritten(), start + 3);
}

TEST_F(GenericStoreTest, ASnapshotRefusedByOneFileLayerIsWrittenByTheNext) {
    Store::Save();
    Store::Flush();
    // Replaces the function that puts bytes on disk with one that refuses each write, so the
    // failure does not depend on the real file system.
    Store::SetFileLayer(
        [](const std::filesystem::path&, const std::string&) { return engine::Status::Fail("disk full"); });
    Store::Save().Counter = 42;
    Store::SaveChanged();
    EXPECT_FALSE(Store::Flush());
    EXPECT_TRUE(Store::IsFailing());
    // A null layer brings back the normal file writing. No further SaveChanged follows, so the 42
    // in the file must come from the snapshot kept after the refusal.
    Store::SetFileLayer(nullptr);
    EXPECT_TRUE(Store::Flush()) << "the refused change is not lost with the layer that refused it";
    EXPECT_FALSE(Store::IsFailing());
    EXPECT_EQ(Read("Notes.json"), R"({"Counter":42})");
}

TEST_F(GenericStoreTest, ThePlatformHearsOfFilesThatReachedTheDiskOnTheMainThread) {
    Store::Save();
    Store::Flush();
    int told = 0;
    const auto mainThread = std::this_thread::get_id();
    bool elsewhere = false;
    Store::SetAfterWrite([&] {
        ++told;
        elsewhere = elsewhere || std::this_thread::get_id() != mainThread;
    });
    Store::Save().Counter = 7;
    Store::SaveChanged();
    // The callback has run by the time Flush returns on the main thread, which is why the count
    // can be checked right after it.
    Store::Flush();
    EXPECT_EQ(told, 1);
    Store::SaveChanged();
    Store::Flush();
    EXPECT_EQ(told, 1) << "nothing written, nothing to persist";
    EXPECT_FALSE(elsewhere);
    // The callback holds references to this test's locals and the store is static, so it must be
    // removed before they go out of scope.
    Store::SetAfterWrite(nullptr);
}
