#pragma once
// Development or release behaviour of this run (the save scrambling rule, debug tools): the build's own kind
// until the app sets the run's (--dev), and back to the build's when the app ends.

namespace engine {

class BuildKind {
public:
    static constexpr bool CompiledDev() {
#ifdef SHATTERLANE_DEV_BUILD
        return true;
#else
        return false;
#endif
    }
    static bool IsDev() {
        return _dev;
    }
    static void Set(bool dev) {
        _dev = dev;
    }
    static void Reset() {
        _dev = CompiledDev();
    }

private:
    static inline bool _dev = CompiledDev();
};

} // namespace engine
