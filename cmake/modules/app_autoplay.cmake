# The built-in player of `shatterlane --autoplay N`: plays the real game through pointer events and reports
# how the content plays (summary, CSV, SVG chart).
shatter_module(NAME app_autoplay
  DIRS app/autoplay
  DEPS game_scenes engine_app
  TEST_DIRS tests/app/autoplay)

# The soak: a long headless session with the resident memory sampled as it goes (not run by ctest).
if(TARGET app_autoplay)
  add_executable(autoplay_soak bench/autoplay_soak.cpp)
  shatter_node_program(autoplay_soak)
  target_include_directories(autoplay_soak PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(autoplay_soak PRIVATE app_autoplay)
endif()

# The profile on the build's disk against the profile in memory, the same autoplayed levels in one run.
shatter_bench(NAME save_disk SOURCES bench/save_disk.cpp DEPS app_autoplay SMOKE_ARGS --levels=3)
if(TARGET bench_save_disk)
  target_compile_definitions(bench_save_disk PRIVATE SHATTERLANE_BUILD_DIR="${CMAKE_BINARY_DIR}")
endif()

# The heaviest run of the shipped content, and the CPU an autoplayed level costs.
shatter_bench(NAME run SOURCES bench/run.cpp DEPS app_autoplay SMOKE_ARGS --levels=2)
