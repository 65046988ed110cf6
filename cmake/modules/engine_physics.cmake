# Physics on Bullet: rigid bodies, colliders, triggers, layers, queries, contacts and explosion impulses.
# Layer: an engine service over engine_core.
shatter_module(NAME engine_physics
  DIRS engine/physics
  DEPS engine_core ${BULLET_LIBRARIES}
  TEST_DIRS tests/engine/physics)
target_include_directories(engine_physics SYSTEM PUBLIC ${BULLET_INCLUDE_DIRS})

shatter_bench(NAME physics SOURCES bench/physics.cpp DEPS engine_physics engine_app)
