# Drawing: cameras, renderers, materials, lights, particles, animators, virtual cameras, text and sprites,
# behind the RenderServer interface (null backend and OpenGL ES 3 backend).
# Layer: an engine service over engine_core (its gles/ backend one layer up); the app picks the server.
if(EMSCRIPTEN)
  set(SHATTERLANE_GLES_LIB GL) # WebGL 2 behind emscripten's GLES 3
else()
  find_library(SHATTERLANE_GLES_LIB NAMES GLESv2 REQUIRED)
endif()
shatter_module(NAME engine_render
  DIRS engine/render engine/render/null engine/render/gles
  DEPS engine_core ${SHATTERLANE_GLES_LIB}
  TEST_DIRS tests/engine/render)
shatter_bench(NAME headless_frame SOURCES bench/headless_frame.cpp DEPS engine_render engine_app)
