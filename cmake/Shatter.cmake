# Helpers for declaring the project's modules.
#
# shatter_module(NAME <target> DIRS <folders...> [DEPS <targets...>] [TEST_DIRS <folders...>] [TEST_DEPS ...])
#   A static library from the .cpp files directly inside each folder (header-only when it has none), and,
#   when TEST_DIRS hold sources, the test program test_<target> whose cases ctest discovers (not when
#   SHATTERLANE_SKIP_TESTS is on: a module built only because the composition root wires it).
# shatter_bench(NAME <name> SOURCES <files...> DEPS <targets...> [SMOKE_ARGS <args...>])
#   A Google Benchmark program bench_<name>, also run once by ctest as a smoke test (label "bench"), with
#   SMOKE_ARGS added to its arguments there (to keep a long benchmark's smoke run short).
# shatter_node_program(<target>)
#   In the browser build, links an executable to run under node (ctest's emulator) on the real file system,
#   its exit code the process's; elsewhere nothing.
# shatter_needs_display(<tests...>)
#   Tests that open the game's window: in the browser build, under node, there is no display to open one
#   on, so ctest lists them as disabled there.

set(SHATTERLANE_ASSETS_DIR "${CMAKE_SOURCE_DIR}/assets")

# Every module's name, folders and declared dependencies, one module a line ("name|dirs|deps"), for the
# layering check (cmake/CheckLayers.cmake) that runs with the tests.
set(SHATTERLANE_MODULES_FILE "${CMAKE_BINARY_DIR}/modules.txt")
file(WRITE ${SHATTERLANE_MODULES_FILE} "")

# A module's include path is a tree of links to the headers of its own folders, not the repository root: a
# module sees its own headers and, through the modules it links, theirs, so including a module it does not
# depend on fails to compile. The tree is made again at every configure (headers added or removed re-run it).
function(_shatter_include_tree name dirs out)
  set(_root ${CMAKE_BINARY_DIR}/include/${name})
  file(REMOVE_RECURSE ${_root})
  file(MAKE_DIRECTORY ${_root})
  foreach(_d IN LISTS dirs)
    file(GLOB _headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/${_d}/*.h)
    foreach(_h IN LISTS _headers)
      get_filename_component(_at ${_root}/${_h} DIRECTORY)
      file(MAKE_DIRECTORY ${_at})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${_h} ${_root}/${_h} SYMBOLIC)
    endforeach()
  endforeach()
  set(${out} ${_root} PARENT_SCOPE)
endfunction()

function(shatter_node_program target)
  if(EMSCRIPTEN)
    target_link_options(${target} PRIVATE -sNODERAWFS -sEXIT_RUNTIME)
  endif()
endfunction()

function(shatter_needs_display)
  if(EMSCRIPTEN)
    set_tests_properties(${ARGN} PROPERTIES DISABLED TRUE)
  endif()
endfunction()

function(shatter_module)
  cmake_parse_arguments(M "" "NAME" "DIRS;DEPS;TEST_DIRS;TEST_DEPS" ${ARGN})
  list(JOIN M_DIRS " " _dirs_line)
  list(JOIN M_DEPS " " _deps_line)
  file(APPEND ${SHATTERLANE_MODULES_FILE} "${M_NAME}|${_dirs_line}|${_deps_line}\n")
  _shatter_include_tree(${M_NAME} "${M_DIRS}" _include)
  set(_sources "")
  foreach(_d IN LISTS M_DIRS)
    file(GLOB _s CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${_d}/*.cpp)
    list(APPEND _sources ${_s})
  endforeach()
  if(_sources)
    add_library(${M_NAME} STATIC ${_sources})
    target_include_directories(${M_NAME} PUBLIC ${_include})
    target_link_libraries(${M_NAME} PUBLIC ${M_DEPS})
    target_compile_definitions(${M_NAME} PUBLIC SHATTERLANE_ASSETS_DIR="${SHATTERLANE_ASSETS_DIR}")
    if(SHATTERLANE_DEV_BUILD)
      target_compile_definitions(${M_NAME} PUBLIC SHATTERLANE_DEV_BUILD=1)
    endif()
  else()
    add_library(${M_NAME} INTERFACE)
    target_include_directories(${M_NAME} INTERFACE ${_include})
    target_link_libraries(${M_NAME} INTERFACE ${M_DEPS})
  endif()

  set(_tests "")
  if(SHATTERLANE_SKIP_TESTS)
    set(M_TEST_DIRS "")
  endif()
  foreach(_d IN LISTS M_TEST_DIRS)
    file(GLOB _t CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${_d}/*.cpp)
    list(APPEND _tests ${_t})
  endforeach()
  if(_tests)
    add_executable(test_${M_NAME} ${_tests})
    target_link_libraries(test_${M_NAME} PRIVATE ${M_NAME} test_support ${M_TEST_DEPS} GTest::gmock GTest::gtest_main)
    target_compile_definitions(test_${M_NAME} PRIVATE SHATTERLANE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    shatter_node_program(test_${M_NAME})
    gtest_discover_tests(test_${M_NAME} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} DISCOVERY_MODE PRE_TEST
                         PROPERTIES TIMEOUT 300 ENVIRONMENT "${SHATTERLANE_SANITIZER_TEST_ENV}")
  endif()
endfunction()

function(shatter_bench)
  cmake_parse_arguments(B "" "NAME" "SOURCES;DEPS;SMOKE_ARGS" ${ARGN})
  if(NOT SHATTERLANE_BENCHMARKS)
    return()
  endif()
  set(_files "")
  foreach(_s IN LISTS B_SOURCES)
    list(APPEND _files ${CMAKE_SOURCE_DIR}/${_s})
  endforeach()
  add_executable(bench_${B_NAME} ${_files})
  target_link_libraries(bench_${B_NAME} PRIVATE ${B_DEPS} benchmark::benchmark)
  target_include_directories(bench_${B_NAME} PRIVATE ${CMAKE_SOURCE_DIR})
  add_test(NAME bench.${B_NAME}.smoke COMMAND bench_${B_NAME} --benchmark_min_time=0.01 ${B_SMOKE_ARGS})
  set_tests_properties(bench.${B_NAME}.smoke PROPERTIES LABELS bench TIMEOUT 300)
endfunction()

# shatter_fuzz(NAME <name> SOURCES <files...> DEPS <targets...> [SECONDS n])
#   A fuzz target fuzz_<name> defining LLVMFuzzerTestOneInput. Built with libFuzzer under Clang; under other
#   compilers it links fuzz/StandaloneFuzzMain.cpp, which feeds seeded random and mutated inputs. Either way
#   ctest runs it for a bounded time (label "fuzz").
function(shatter_fuzz)
  cmake_parse_arguments(F "" "NAME;SECONDS" "SOURCES;DEPS" ${ARGN})
  if(NOT F_SECONDS)
    set(F_SECONDS 10)
  endif()
  set(_files "")
  foreach(_s IN LISTS F_SOURCES)
    list(APPEND _files ${CMAKE_SOURCE_DIR}/${_s})
  endforeach()
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND NOT EMSCRIPTEN)
    add_executable(fuzz_${F_NAME} ${_files})
    target_compile_options(fuzz_${F_NAME} PRIVATE -fsanitize=fuzzer)
    target_link_options(fuzz_${F_NAME} PRIVATE -fsanitize=fuzzer)
    set(_args -max_total_time=${F_SECONDS} -timeout=5 -rss_limit_mb=2048)
  else()
    add_executable(fuzz_${F_NAME} ${_files} ${CMAKE_SOURCE_DIR}/fuzz/StandaloneFuzzMain.cpp)
    set(_args --seconds ${F_SECONDS})
  endif()
  target_include_directories(fuzz_${F_NAME} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(fuzz_${F_NAME} PRIVATE ${F_DEPS})
  shatter_node_program(fuzz_${F_NAME})
  set(_corpus ${CMAKE_SOURCE_DIR}/fuzz/corpus/${F_NAME})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND NOT EMSCRIPTEN)
    # libFuzzer adds the inputs it finds to the first corpus folder: keep that one in the build tree, so a
    # test run never writes into the sources.
    set(_found ${CMAKE_BINARY_DIR}/fuzz-corpus/${F_NAME})
    file(MAKE_DIRECTORY ${_found})
    list(APPEND _args ${_found})
  endif()
  if(EXISTS ${_corpus})
    list(APPEND _args ${_corpus})
  endif()
  add_test(NAME fuzz.${F_NAME} COMMAND fuzz_${F_NAME} ${_args})
  set_tests_properties(fuzz.${F_NAME} PROPERTIES LABELS fuzz TIMEOUT 300)
endfunction()
