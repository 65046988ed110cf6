/*
 * Carries C++ calls over to JavaScript that syncs the in-memory file system into IndexedDB and
 * counts the results.
 */
#include "engine/web/IdbfsDataDirectory.h"

#include <emscripten.h>

namespace engine {

namespace {

// The push state lives on Module, so the page's tests can read it too.
EM_JS(void, PushDataDirectory, (), {
    var state = Module['playerDataSync'] ||
                (Module['playerDataSync'] = {busy : false, again : false, done : 0, failed : 0});
    if (state.busy) {
        // A flag and not a count: several requests during one push lead to a single further push.
        state.again = true;
        return;
    }
    state.busy = true;
    var push = function() {
        // False means from memory to IndexedDB; true would load the other way.
        FS.syncfs(
            false, function(error) {
                state.done++;
                if (error) {
                    state.failed++;
                    err('Storing the player data in IndexedDB failed: ' + error);
                }
                if (state.again) {
                    // `busy` stays set across the repeat, so requests made meanwhile still queue
                    // up.
                    state.again = false;
                    push();
                } else {
                    state.busy = false;
                }
            });
    };
    push();
});

// Gives 0 until the first push has created the state.
EM_JS(int, PushCount, (int failed), {
    var state = Module['playerDataSync'];
    return state ? (failed ? state.failed : state.done) : 0;
});

} // namespace

void IdbfsDataDirectory::Push() {
    PushDataDirectory();
}

int IdbfsDataDirectory::PushesDone() {
    return PushCount(0);
}

int IdbfsDataDirectory::PushesFailed() {
    return PushCount(1);
}

} // namespace engine
