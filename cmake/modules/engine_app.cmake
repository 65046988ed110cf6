# The top of the engine: App, the composition root that chooses every backend once (drawing, sound,
# interface drawer, haptics, publisher, analytics, folders), and the frame it runs over the runtime. It
# depends on every engine module it wires; nothing in the engine depends on it. The executable, the test
# harness and the autoplay player all boot through it.
#
# The engine's layers, lowest first (a folder includes only its own and lower layers; audit with grep):
#   engine/core + engine/di      objects, components, scenes and their loading, lifecycle, time, events,
#                                log, random, the dependency context (scenes and objects own contexts)
#   engine/platform              device state: input, screen, files and data directory, app options, build kind
#   engine/routine, engine/rx    routine and stream schedulers (subsystems the frame drives)
#   engine/assets                config assets
#   engine/physics, tween, render (+gles), audio, ui            services over the above
#   engine/ui/draw, ui/physics, platform/sdl, platform/services   backends and bridges
#   engine/platform/web          the browser backend, beside the SDL window (web build only)
#   engine/app                   this module
set(SHATTERLANE_APP_ROOT_DEPS engine_core engine_render engine_sdl engine_audio engine_services engine_ui
    engine_ui_draw)
if(EMSCRIPTEN)
  list(APPEND SHATTERLANE_APP_ROOT_DEPS engine_web)
endif()
shatter_module(NAME engine_app
  DIRS engine/app
  DEPS ${SHATTERLANE_APP_ROOT_DEPS}
  TEST_DIRS tests/engine/app)

# The headless harness every integration test boots the App through (null servers, temporary data dir).
add_library(test_support STATIC ${CMAKE_SOURCE_DIR}/tests/support/TestApp.cpp)
target_link_libraries(test_support PUBLIC engine_app GTest::gtest)
target_include_directories(test_support PUBLIC ${CMAKE_SOURCE_DIR})

# The layering above, checked on every test run.
add_test(NAME layering.includes COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -P
         ${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake)
