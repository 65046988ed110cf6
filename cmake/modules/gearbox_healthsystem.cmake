# The health holder, its recovery, the world anchor of its bar and the views that show it (the bar, the
# number, and the change texts, tweens and bursts).
shatter_module(NAME gearbox_healthsystem
  DIRS Gearbox/HealthSystem
  DEPS engine_core gearbox_ui gearbox_objectpool engine_ui engine_tween
  TEST_DIRS tests/Gearbox/HealthSystem)
