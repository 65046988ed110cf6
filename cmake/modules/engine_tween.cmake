# The tween engine: eases, value/rotation/path/punch tweens, sequences and the per-frame tween phase.
# Layer: an engine service over engine_core.
shatter_module(NAME engine_tween
  DIRS engine/tween
  DEPS engine_core
  TEST_DIRS tests/engine/tween)

shatter_bench(NAME tween SOURCES bench/tween.cpp DEPS engine_tween engine_app)
