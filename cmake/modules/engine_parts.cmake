# What template builders compose objects from: primitive parts, colliders sized from a part, camera-facing
# labels. Above both drawing and physics, so neither has to know the other.
shatter_module(NAME engine_parts
  DIRS engine/parts
  DEPS engine_render engine_physics
  TEST_DIRS tests/engine/parts
  TEST_DEPS engine_sdl)
