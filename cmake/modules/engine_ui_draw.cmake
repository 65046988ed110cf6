# Drawing the interface through the render system's 2D path (sprites, textures, text).
# Layer: a bridge over engine_ui and engine_render; the app installs the drawer in every run.
shatter_module(NAME engine_ui_draw
  DIRS engine/ui/draw
  DEPS engine_ui engine_render
  TEST_DIRS tests/engine/ui/draw
  TEST_DEPS engine_sdl gearbox_ui)
