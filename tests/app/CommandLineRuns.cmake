# Runs of the executable on bad input (included from app/CMakeLists.txt, where the target exists). Each
# checks the exact exit code and the message, through ExpectRun.cmake.
#   shatter_expect_run(NAME <test> EXIT <code> [OUTPUT <regex>] [REJECT <regex>] [MAKE_FILE <path>]
#                      ARGS <arguments of shatterlane...>)
set(_runs_dir ${CMAKE_BINARY_DIR}/cli-runs)
function(shatter_expect_run)
  cmake_parse_arguments(R "" "NAME;EXIT;OUTPUT;REJECT;MAKE_FILE" "ARGS" ${ARGN})
  set(_defs -DEXPECT_EXIT=${R_EXIT})
  if(DEFINED R_OUTPUT)
    list(APPEND _defs "-DEXPECT_OUTPUT=${R_OUTPUT}")
  endif()
  if(DEFINED R_REJECT)
    list(APPEND _defs "-DREJECT_OUTPUT=${R_REJECT}")
  endif()
  if(DEFINED R_MAKE_FILE)
    list(APPEND _defs "-DMAKE_FILE=${R_MAKE_FILE}")
  endif()
  add_test(NAME app.cli.${R_NAME}
           COMMAND ${CMAKE_COMMAND} ${_defs} -P ${CMAKE_SOURCE_DIR}/tests/app/ExpectRun.cmake --
                   ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:shatterlane> ${R_ARGS})
  set_tests_properties(app.cli.${R_NAME} PROPERTIES TIMEOUT 60
                       ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endfunction()

set(_play --seed 1 --data-dir ${_runs_dir}/data)
shatter_expect_run(NAME dt_nan EXIT 2 OUTPUT "--dt nan: must be a number from 0.0001 to 1"
                   ARGS --headless --frames 3 --dt nan ${_play})
shatter_expect_run(NAME frames_too_many EXIT 2
                   OUTPUT "--frames 99999999999999999999: must be a whole number from 0 to 100000000"
                   REJECT "[0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9]"
                   ARGS --headless --frames 99999999999999999999 ${_play})
shatter_expect_run(NAME seed_hex EXIT 2 OUTPUT "--seed 0x10: must be a whole number"
                   ARGS --headless --frames 1 --seed 0x10 --data-dir ${_runs_dir}/data)
shatter_expect_run(NAME window_size_malformed EXIT 2
                   OUTPUT "--window 1080by1920: must be WIDTHxHEIGHT in pixels, each a whole number from 100 to 8192"
                   ARGS --headless --frames 1 --window 1080by1920 ${_play})
shatter_expect_run(NAME headless_screenshot EXIT 2 OUTPUT "--screenshot needs drawing"
                   ARGS --headless --frames 3 --screenshot ${_runs_dir}/shot.png ${_play})
shatter_expect_run(NAME screenshot_missing_folder EXIT 1
                   OUTPUT "--screenshot .*/no-such-folder/shot.png: its folder .*no-such-folder does not exist"
                   ARGS --scene demo --frames 3 --screenshot ${_runs_dir}/no-such-folder/shot.png ${_play})
shatter_expect_run(NAME data_dir_is_a_file EXIT 1 MAKE_FILE ${_runs_dir}/data-file
                   OUTPUT "the data directory cannot be used: .*/data-file is not a directory"
                   REJECT "Window open|previous one is kept"
                   ARGS --headless --frames 3 --seed 1 --data-dir ${_runs_dir}/data-file)
shatter_expect_run(NAME data_dir_not_writable EXIT 1
                   OUTPUT "the data directory cannot be used: cannot write into /proc/self"
                   ARGS --headless --frames 3 --seed 1 --data-dir /proc/self)

# A settings file with a number no double holds: `save show` reports the file and the key and carries on
# with the default settings (there is no save here, hence exit 1, not an abort).
set(_huge_assets ${_runs_dir}/huge-assets)
file(MAKE_DIRECTORY ${_huge_assets}/config ${_huge_assets}/Resources)
file(WRITE ${_huge_assets}/Resources/GameSaverSettings.json "{\"_encryptionKey\": 1e400}\n")
shatter_expect_run(NAME save_show_huge_number EXIT 1
                   OUTPUT "GameSaverSettings.json: key '_encryptionKey': is not valid JSON: number overflow.*there is no save at"
                   ARGS --assets-dir ${_huge_assets} save show --data-dir ${_runs_dir}/empty-profile)

# A sounds table naming a place that does not exist: the run reports the file and the key at start-up and
# plays on (silently) to its last frame.
set(_bad_sounds_assets ${_runs_dir}/bad-sounds-assets)
file(COPY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${_bad_sounds_assets})
file(WRITE ${_bad_sounds_assets}/config/SoundsContainer.json
     "{\"_sounds\": {\"Explosion\": {\"Clip\": \"GlassCrash\"}}}\n")
shatter_expect_run(NAME bad_sounds_table EXIT 0
                   OUTPUT "SoundsContainer.json: key '_sounds.Explosion': not a sound place"
                   ARGS --headless --frames 30 --assets-dir ${_bad_sounds_assets} ${_play})

# The autoplay flags through the executable, and a short session writing its report and chart.
shatter_expect_run(NAME autoplay_zero EXIT 2 OUTPUT "--autoplay 0: must be a whole number from 1 to 1000000"
                   ARGS --headless --autoplay 0 ${_play})
shatter_expect_run(NAME report_without_autoplay EXIT 2 OUTPUT "--report requires --autoplay"
                   ARGS --headless --report ${_runs_dir}/r.csv ${_play})
shatter_expect_run(NAME report_missing_folder EXIT 1
                   OUTPUT "--report .*/no-such-folder/r.csv: its folder .*no-such-folder does not exist"
                   ARGS --headless --autoplay 1 --report ${_runs_dir}/no-such-folder/r.csv ${_play})
shatter_expect_run(NAME autoplay_two_levels EXIT 0 OUTPUT "First-attempt wins \\(normal levels\\): [0-9]+/2"
                   ARGS --headless --autoplay 2 --seed 3 --data-dir ${_runs_dir}/autoplay-data
                        --report ${_runs_dir}/autoplay.csv --plot ${_runs_dir}/autoplay.svg)
# A new player each time: the session's directory is emptied first.
add_test(NAME app.cli.autoplay_fresh_profile COMMAND ${CMAKE_COMMAND} -E rm -rf ${_runs_dir}/autoplay-data)
set_tests_properties(app.cli.autoplay_fresh_profile PROPERTIES FIXTURES_SETUP autoplay_fresh)
set_tests_properties(app.cli.autoplay_two_levels PROPERTIES FIXTURES_REQUIRED autoplay_fresh TIMEOUT 120)

# Folder flags that name no folder, through the executable.
shatter_expect_run(NAME assets_dir_missing EXIT 2 OUTPUT "--assets-dir '.*/no-such-assets': no such folder"
                   ARGS --headless --frames 3 --assets-dir ${_runs_dir}/no-such-assets ${_play})
shatter_expect_run(NAME report_in_save_folder EXIT 2
                   OUTPUT "--report .*/data/Prog/../Prog/r.csv: lies in the save folder .*/data/Prog"
                   ARGS --headless --autoplay 1 --report ${_runs_dir}/data/Prog/../Prog/r.csv ${_play})

# The executable run by the tests themselves: two games on one data directory, hostile output targets,
# an environment without a home.
if(NOT SHATTERLANE_SKIP_TESTS)
  add_executable(test_app_runs ${CMAKE_SOURCE_DIR}/tests/app/runs/ProgramRunsTest.cpp)
  target_link_libraries(test_app_runs PRIVATE GTest::gtest_main)
  target_include_directories(test_app_runs PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_definitions(test_app_runs PRIVATE SHATTERLANE_BINARY="$<TARGET_FILE:shatterlane>")
  add_dependencies(test_app_runs shatterlane)
  shatter_node_program(test_app_runs)
  gtest_discover_tests(test_app_runs DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 300)
endif()
