#pragma once
// The player's data directory in the page: files are written into the in-memory file system mounted at
// the data directory (IDBFS) and reach the browser's IndexedDB only when pushed. Pushes run one at a time
// and asynchronously; one asked for while another is under way runs after it, so the newest state is
// always the last one stored. The load before main() is in BrowserEnvironment.pre.js.

namespace engine {

class IdbfsDataDirectory {
public:
    /// Stores the data directory as it is now into IndexedDB (at once, or after the push under way).
    static void Push();
    /// Pushes finished since the start and failed among them (for the page's tests and the log).
    static int PushesDone();
    static int PushesFailed();
};

} // namespace engine
