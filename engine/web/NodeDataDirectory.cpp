/*
 * Flushes the player's data folder to the device when running under node. Install makes Push the
 * data directory's persist hook; a Push too soon after the last one only marks itself as waiting,
 * and Flush later carries it out without looking at the pause. One static state holds the folder,
 * the clock and the counters, and Use can replace the first two.
 */
#include "engine/web/NodeDataDirectory.h"

#include <emscripten.h>

#include <cstdlib>
#include <optional>

#include "engine/platform/Files.h"

namespace engine {

namespace {

// Flushes every regular file and folder under `dir` (the folder itself last, so that the renames into it
// are kept too); returns how many could not be, each told on stderr with its path and node's reason.
EM_JS(int, FlushFolderToDevice, (const char* dir), {
    var fs = require('fs');
    var path = require('path');
    var failed = 0;
    var flush = function(name) {
        // Stays -1 when opening fails, so the finally block closes only what was opened.
        var fd = -1;
        try {
            fd = fs.openSync(name, 'r');
            fs.fsyncSync(fd);
        } catch (e) {
            failed++;
            err('The player data could not be flushed to the device: ' + name + ': ' + e.message);
        } finally {
            if (fd >= 0) fs.closeSync(fd);
        }
    };
    var walk = function(folder) {
        var entries;
        try {
            entries = fs.readdirSync(folder, {withFileTypes : true});
        } catch (e) {
            if (e.code == 'ENOENT') return; // nothing written yet
            failed++;
            err('The player data could not be listed: ' + folder + ': ' + e.message);
            return;
        }
        // Entries that are neither folder nor regular file, such as symbolic links, are passed
        // over.
        entries.forEach(function(entry) {
            var name = path.join(folder, entry.name);
            if (entry.isDirectory())
                walk(name);
            else if (entry.isFile())
                flush(name);
        });
        flush(folder);
    };
    walk(UTF8ToString(dir));
    return failed;
});

struct State {
    std::optional<std::filesystem::path> directory; // unset: DataDirectory::Get()
    std::function<NodeDataDirectory::Clock::time_point()> now = NodeDataDirectory::Clock::now;
    std::optional<NodeDataDirectory::Clock::time_point> lastPush;
    bool waiting = false;
    int done = 0;
};

State& Shared() {
    static State state;
    return state;
}

void PushNow(State& state) {
    state.waiting = false;
    // Taken before the flush, so the pause runs from its start and not from its end.
    state.lastPush = state.now();
    const std::filesystem::path dir = state.directory ? *state.directory : DataDirectory::Get();
    if (dir.empty()) return;
    FlushFolderToDevice(dir.c_str());
    ++state.done;
}

} // namespace

void NodeDataDirectory::Install() {
    DataDirectory::SetPersist(&NodeDataDirectory::Push);
    DataDirectory::SetWritePause(kWritePause);
    // A static initialiser runs once, so repeated installs register a single exit handler. That
    // handler pushes even when nothing is waiting.
    static const bool atExit = [] {
        std::atexit([] { PushNow(Shared()); });
        return true;
    }();
    (void)atExit;
}

void NodeDataDirectory::Push() {
    auto& state = Shared();
    // The first push has no earlier time to compare with and goes straight through.
    if (state.lastPush && state.now() - *state.lastPush < kPause) {
        state.waiting = true;
        return;
    }
    PushNow(state);
}

void NodeDataDirectory::Flush() {
    auto& state = Shared();
    if (state.waiting) PushNow(state);
}

int NodeDataDirectory::PushesDone() {
    return Shared().done;
}

// An empty directory goes back to DataDirectory::Get(). `now` must be callable, since pushes call
// it unchecked.
void NodeDataDirectory::Use(std::filesystem::path directory, std::function<Clock::time_point()> now) {
    auto& state = Shared();
    state.directory = directory.empty() ? std::nullopt : std::optional(std::move(directory));
    state.now = std::move(now);
    // Forgotten because a time from the previous clock cannot be compared with the new one.
    state.lastPush.reset();
    state.waiting = false;
}

} // namespace engine
