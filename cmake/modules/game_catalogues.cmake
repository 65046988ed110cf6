# The ball, level and bottle catalogues: config assets over the formulas, read by the board, the run and
# the menus. LevelsContainer also carries the scene flow (which scene the next level is played in).
shatter_module(NAME game_catalogues
  DIRS game/catalogues
  DEPS game_save gearbox_formula
  TEST_DIRS tests/game/catalogues)
