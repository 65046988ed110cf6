# The top of the engine: App, the composition root that chooses every backend once (drawing, sound,
# interface drawer, haptics, publisher, analytics, folders), and the frame it runs over the runtime. It
# depends on every engine module it wires; nothing in the engine depends on it. The executable, the test
# harness and the autoplay player all boot through it.
#
# The engine's layers and the game's are listed in cmake/CheckLayers.cmake, which the tests run;
# docs/ARCHITECTURE.md draws them and says what each holds.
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

# The layering above and the game's (cmake/CheckLayers.cmake), checked on every test run against the modules
# this build declares.
add_test(NAME layering.includes COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
         -DMODULES=${SHATTERLANE_MODULES_FILE} -P ${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake)

# The check itself, on a small tree with planted includes: each case's fault is reported, and the file whose
# includes are all allowed is not.
set(_planted ${CMAKE_SOURCE_DIR}/tests/layering/planted)
foreach(_case
    "undeclared|game/run/Undeclared.cpp: .*game/menu/Picture.h.*game_menu is not among game_run's DEPS"
    "upward|game/catalogues/Upward.cpp: .*game/merge is above game/catalogues"
    "peer|game/tutorial/Peer.cpp: .*game/run is a peer of game/tutorial"
    "engine_includes_game|engine/render/Game.cpp: .*the engine includes no game code")
  string(REPLACE "|" ";" _parts "${_case}")
  list(GET _parts 0 _name)
  list(GET _parts 1 _expected)
  add_test(NAME layering.check_finds_${_name} COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${_planted}
           -DMODULES=${_planted}/modules.txt -P ${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake)
  set_tests_properties(layering.check_finds_${_name} PROPERTIES PASS_REGULAR_EXPRESSION "${_expected}"
                       FAIL_REGULAR_EXPRESSION "Clean.cpp")
endforeach()
