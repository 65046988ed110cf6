#pragma once
// The GL driver (Mesa's llvmpipe and the EGL/GL dispatch libraries SDL loads for it) keeps allocations it
// never frees. The leak checker ignores them by library name (cmake/lsan-suppressions.txt), which works only
// while those libraries are still mapped when it runs at exit; SDL unloads them when video shuts down, and
// their frames then read "<unknown module>", which no suppression can name. So, in builds with the address
// sanitizer, KeepLoaded() pins every library loaded so far for the rest of the process. Elsewhere it does
// nothing.

namespace engine {

class GlDriverLibraries {
public:
    /// Call once the GL context exists (the driver is loaded by then).
    static void KeepLoaded();
};

} // namespace engine
