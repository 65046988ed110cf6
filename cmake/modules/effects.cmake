# Cosmetic components: the liquid splash of a broken bottle (colour and animation picked at random), the
# water decal, texture scrolling, facing the camera, random activation and the multi-touch switch.
shatter_module(NAME effects
  DIRS LiquidSplashEffect effects
  DEPS engine_render engine_tween engine_core
  TEST_DIRS tests/LiquidSplashEffect tests/effects)
