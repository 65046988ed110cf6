# The browser backend (the web build only): the frame loop handed to the browser, the page's lifecycle,
# the data directory on IndexedDB, the safe area and the haptics of the page; next to the SDL window, which
# is the page's canvas there. The app chooses it for runs in a page.
# Layer: a backend over engine_sdl and engine_services.
if(NOT EMSCRIPTEN)
  return()
endif()
shatter_module(NAME engine_web
  DIRS engine/web
  DEPS engine_sdl engine_services
  TEST_DIRS tests/engine/web)
