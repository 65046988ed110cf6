# Objects, lifecycle, scenes, time, routines, streams, events, dependency context, assets, log, random,
# input and screen state, files. The frame that drives them is engine_app's (engine/app/Frame.h); the layers
# inside this library are listed in engine_app.cmake.
shatter_module(NAME engine_core
  DIRS engine/core engine/routine engine/rx engine/di engine/assets engine/platform
  DEPS nlohmann_json::nlohmann_json glm::glm
  TEST_DIRS tests/engine/core tests/engine/routine tests/engine/rx tests/engine/di tests/engine/assets
            tests/engine/platform)

shatter_fuzz(NAME config_asset SOURCES fuzz/config_asset.cpp DEPS engine_core)
shatter_bench(NAME update_dispatch SOURCES bench/update_dispatch.cpp bench/Spinner.cpp DEPS engine_app)
shatter_bench(NAME routine_resume SOURCES bench/routine_resume.cpp DEPS engine_app)
shatter_bench(NAME scene_build SOURCES bench/scene_build.cpp DEPS engine_app)
