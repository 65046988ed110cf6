# The toolkit's interface pieces: control bases and helpers, tween components, the window manager and the
# world-anchored interface (they lean on one another, so they build as one library).
shatter_module(NAME gearbox_ui
  DIRS Gearbox/UserInterfaceManager Gearbox/Tweens Gearbox/WorldUI
  DEPS engine_ui engine_tween engine_render gearbox_objectpool engine_core
  TEST_DIRS tests/Gearbox/UserInterfaceManager tests/Gearbox/Tweens tests/Gearbox/WorldUI
  TEST_DEPS gearbox_healthsystem)
