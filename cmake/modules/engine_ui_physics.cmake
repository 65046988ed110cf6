# Pointer events for 3D colliders: the physics ray cast from a camera that the event system uses.
# Layer: a bridge over engine_ui, engine_physics and engine_render.
shatter_module(NAME engine_ui_physics
  DIRS engine/ui/physics
  DEPS engine_ui engine_physics engine_render
  TEST_DIRS tests/engine/ui/physics)
