# Objects, lifecycle, scenes, time, routines, streams, events, dependency context, assets, log, random,
# files and the frame loop.
shatter_module(NAME engine_core
  DIRS engine/core engine/routine engine/rx engine/di engine/assets engine/platform
  DEPS nlohmann_json::nlohmann_json glm::glm
  TEST_DIRS tests/engine/core tests/engine/routine tests/engine/rx tests/engine/di tests/engine/assets
            tests/engine/platform)

# The headless harness every integration test boots the App through.
add_library(test_support STATIC ${CMAKE_SOURCE_DIR}/tests/support/TestApp.cpp)
target_link_libraries(test_support PUBLIC engine_core GTest::gtest)
target_include_directories(test_support PUBLIC ${CMAKE_SOURCE_DIR})

shatter_bench(NAME update_dispatch SOURCES bench/update_dispatch.cpp bench/Spinner.cpp DEPS engine_core)
shatter_bench(NAME routine_resume SOURCES bench/routine_resume.cpp DEPS engine_core)
