/*
 * In address sanitizer builds, lists the libraries mapped at the time of the call and reopens each
 * by name with flags that forbid unloading.
 */
#include "engine/sdl/GlDriverLibraries.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SHATTERLANE_LSAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) && !defined(SHATTERLANE_LSAN)
#define SHATTERLANE_LSAN 1
#endif

#ifdef SHATTERLANE_LSAN
#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>
#endif

namespace engine {

void GlDriverLibraries::KeepLoaded() {
#ifdef SHATTERLANE_LSAN
    // Names are copied first, so dlopen runs only after the loader's walk has ended.
    std::vector<std::string> loaded;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* out) {
            // The main program usually reports an empty name and needs no pinning.
            if (info->dlpi_name && *info->dlpi_name)
                static_cast<std::vector<std::string>*>(out)->push_back(info->dlpi_name);
            // A nonzero result would end the walk early.
            return 0;
        },
        &loaded);
    // RTLD_NOLOAD takes only what is already there; RTLD_NODELETE keeps it through every later dlclose.
    for (const auto& name : loaded)
        dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

} // namespace engine
