#pragma once
// The browser build runs the same suites under node (WebAssembly, one thread, node's file system). A test
// that needs what is not there (fork, threads, processes of its own, file locks, a size limit on writes,
// SDL's audio thread) skips in that build, saying what it misses; everywhere else it runs.

#include <gtest/gtest.h>

#ifdef __EMSCRIPTEN__
#define SKIP_IN_BROWSER_BUILD(missing) GTEST_SKIP() << "the browser build has no " << (missing)
#else
#define SKIP_IN_BROWSER_BUILD(missing) static_cast<void>(0)
#endif
