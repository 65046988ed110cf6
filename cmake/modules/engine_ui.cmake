# The interface layer: canvases, rectangles, graphics, controls, layouts and pointer routing.
# Layer: an engine service over engine_core (no drawing, no physics: see ui_draw and ui_physics).
shatter_module(NAME engine_ui
  DIRS engine/ui
  DEPS engine_core
  TEST_DIRS tests/engine/ui)

shatter_bench(NAME ui SOURCES bench/ui.cpp DEPS engine_ui gearbox_ui engine_render engine_app)
shatter_bench(NAME cutout SOURCES bench/cutout.cpp DEPS engine_ui)
shatter_bench(NAME frame_lookups SOURCES bench/frame_lookups.cpp DEPS engine_ui engine_app)
