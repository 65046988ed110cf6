// The page's tests read the running game through this one export (Module._shatterlane_probe): the probe's
// JSON text, kept until the next call.

#include <string>

#include <emscripten/emscripten.h>

#include "app/web/PageProbe.h"

extern "C" EMSCRIPTEN_KEEPALIVE const char* shatterlane_probe() {
    static std::string text;
    text = PageProbe::Describe();
    return text.c_str();
}
