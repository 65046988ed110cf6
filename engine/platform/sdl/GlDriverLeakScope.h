#pragma once
// The GL driver (Mesa's llvmpipe, SDL's EGL loading) keeps allocations from context creation and from the
// shader variants it compiles on first use, and never frees them. Under the leak checker those would fail
// every drawing test though they are not ours; allocations made while one of these exists are not
// reported. Compiles to nothing without the address sanitizer.

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SHATTERLANE_LSAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) && !defined(SHATTERLANE_LSAN)
#define SHATTERLANE_LSAN 1
#endif
#ifdef SHATTERLANE_LSAN
#include <sanitizer/lsan_interface.h>
#endif

namespace engine {

class GlDriverLeakScope {
public:
#ifdef SHATTERLANE_LSAN
    GlDriverLeakScope() {
        __lsan_disable();
    }
    ~GlDriverLeakScope() {
        __lsan_enable();
    }
#else
    // User-provided, so a scope object is not an "unused variable" in builds without the sanitizer.
    GlDriverLeakScope() {}
    ~GlDriverLeakScope() {}
#endif
    GlDriverLeakScope(const GlDriverLeakScope&) = delete;
    GlDriverLeakScope& operator=(const GlDriverLeakScope&) = delete;
};

} // namespace engine
