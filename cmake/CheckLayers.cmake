# Checks the include layering of the engine and of the game, and that every include matches the module graph.
# Run by ctest (layering.includes):
#   cmake -DSOURCE_DIR=<repo> -DMODULES=<build>/modules.txt -P cmake/CheckLayers.cmake
#
# 1. Layers. A folder of the engine or of the game includes headers of its own layer's folders and of lower
#    layers only: never a higher layer, and a peer of its layer only when both folders are one module (their
#    sources lean on each other, as engine/core and engine/di do). A folder not listed takes the layer of its
#    nearest listed parent (engine/render/null is engine/render's). The engine includes no game, and outside the
#    engine only the app, tests and benchmarks include engine/app.
# 2. Declared dependencies. MODULES lists every module's folders and dependencies (written by shatter_module at
#    configure time). A module includes its own folders and those of the modules it depends on; a game module
#    names each game module it includes among its own dependencies, not through another module's.
#
cmake_minimum_required(VERSION 3.25)

# The engine's layers, lowest first (docs/ARCHITECTURE.md says what each holds):
set(_engine_layers
  "engine/core engine/di"
  "engine/platform"
  "engine/routine engine/rx"
  "engine/assets"
  "engine/physics engine/tween engine/render engine/audio engine/ui"
  "engine/render/gles engine/ui/draw engine/ui/physics engine/services engine/parts"
  "engine/sdl"
  "engine/web"
  "engine/app")
# The game's layers, lowest first: the profile (with its level-progression reports), the catalogues read
# from config over it, the sounds and haptics, the pieces a screen shows (the always-visible interface, the
# pictures of balls and bottles, the scene buttons), the menu and the board, what stands on the board (the
# run, the tutorial, the testing panel), the bonus level over the run, and the scenes that build them all.
set(_game_layers
  "game/save"
  "game/catalogues"
  "game/services/sounds game/services/haptics"
  "game/hud game/previews game/navigation"
  "game/menu game/merge"
  "game/cheats game/tutorial game/run"
  "game/bonus"
  "game/scenes")

foreach(_family engine game)
  set(_rank 0)
  foreach(_layer IN LISTS _${_family}_layers)
    separate_arguments(_folders UNIX_COMMAND "${_layer}")
    foreach(_f IN LISTS _folders)
      string(REPLACE "/" "_" _key "${_f}")
      set(_rank_of_${_key} ${_rank})
    endforeach()
    math(EXPR _rank "${_rank} + 1")
  endforeach()
endforeach()

# The key of the listed folder a folder belongs to, itself or its nearest listed parent ("" when none).
function(_layer_key folder out)
  set(_f "${folder}")
  while(NOT _f STREQUAL "")
    string(REPLACE "/" "_" _key "${_f}")
    if(DEFINED _rank_of_${_key})
      set(${out} "${_key}" PARENT_SCOPE)
      return()
    endif()
    get_filename_component(_f "${_f}" DIRECTORY)
  endwhile()
  set(${out} "" PARENT_SCOPE)
endfunction()

set(_modules "")
if(DEFINED MODULES)
  file(STRINGS ${MODULES} _module_lines)
  foreach(_entry IN LISTS _module_lines)
    string(REPLACE "|" ";" _parts "${_entry}")
    list(GET _parts 0 _name)
    list(GET _parts 1 _dirs)
    list(GET _parts 2 _deps)
    separate_arguments(_dirs UNIX_COMMAND "${_dirs}")
    separate_arguments(_deps UNIX_COMMAND "${_deps}")
    list(APPEND _modules ${_name})
    set(_deps_of_${_name} ${_deps})
    foreach(_d IN LISTS _dirs)
      string(REPLACE "/" "_" _key "${_d}")
      set(_module_of_${_key} ${_name})
    endforeach()
  endforeach()
endif()

# Every module a module reaches through its dependencies.
function(_reachable name out)
  set(_seen "")
  set(_todo ${_deps_of_${name}})
  while(_todo)
    list(POP_FRONT _todo _m)
    if(_m IN_LIST _seen OR NOT _m IN_LIST _modules)
      continue()
    endif()
    list(APPEND _seen ${_m})
    list(APPEND _todo ${_deps_of_${_m}})
  endwhile()
  set(${out} ${_seen} PARENT_SCOPE)
endfunction()

set(_failures "")
set(_roots engine game Gearbox Quillon effects LiquidSplashEffect app)
set(_globs "")
foreach(_r IN LISTS _roots)
  list(APPEND _globs ${SOURCE_DIR}/${_r}/*.h ${SOURCE_DIR}/${_r}/*.cpp)
endforeach()
file(GLOB_RECURSE _sources RELATIVE ${SOURCE_DIR} ${_globs})
foreach(_file IN LISTS _sources)
  get_filename_component(_dir ${_file} DIRECTORY)
  string(REPLACE "/" "_" _dkey "${_dir}")
  string(REGEX MATCH "^[^/]+" _family "${_dir}")
  set(_module "${_module_of_${_dkey}}")
  if(_module AND NOT DEFINED _reach_of_${_module})
    _reachable(${_module} _reach_of_${_module})
  endif()
  set(_lkey "")
  if(_family MATCHES "^(engine|game)$")
    _layer_key("${_dir}" _lkey)
    if(NOT _lkey)
      list(APPEND _failures "${_file}: folder ${_dir} has no layer in cmake/CheckLayers.cmake")
      continue()
    endif()
  endif()
  file(STRINGS ${SOURCE_DIR}/${_file} _includes REGEX "^#include \"[^\"]+/[^/\"]+\"")
  foreach(_line IN LISTS _includes)
    string(REGEX REPLACE "^#include \"([^\"]*)/[^/\"]*\".*" "\\1" _target "${_line}")
    if(_target STREQUAL _dir)
      continue()
    endif()
    string(REGEX MATCH "^[^/]+" _tfamily "${_target}")
    string(REPLACE "/" "_" _tkey "${_target}")
    set(_tmodule "${_module_of_${_tkey}}")

    # 1. Layers.
    if(_target MATCHES "^(engine/app|app)(/|$)" AND NOT _family MATCHES "^(engine|app)$")
      list(APPEND _failures "${_file}: ${_line} (only the executable, tests and benchmarks use the app)")
      continue()
    endif()
    if(_family STREQUAL "engine" AND NOT _tfamily STREQUAL "engine")
      if(_tfamily MATCHES "^(app|game)$")
        list(APPEND _failures "${_file}: ${_line} (the engine includes no ${_tfamily} code)")
      endif()
      continue()
    endif()
    if(_lkey AND _tfamily STREQUAL _family)
      _layer_key("${_target}" _tlkey)
      if(NOT _tlkey)
        list(APPEND _failures "${_file}: ${_line} (${_target} is not a ${_family} layer)")
        continue()
      endif()
      if(_rank_of_${_tlkey} GREATER _rank_of_${_lkey})
        list(APPEND _failures "${_file}: ${_line} (${_target} is above ${_dir})")
        continue()
      endif()
      if(_rank_of_${_tlkey} EQUAL _rank_of_${_lkey} AND NOT (_module AND _module STREQUAL _tmodule))
        list(APPEND _failures "${_file}: ${_line} (${_target} is a peer of ${_dir}, not below it)")
        continue()
      endif()
    endif()

    # 2. Declared dependencies.
    if(NOT _module OR NOT _tmodule OR _tmodule STREQUAL _module)
      continue()
    endif()
    if(_family STREQUAL "game" AND _tmodule MATCHES "^game_")
      if(NOT _tmodule IN_LIST _deps_of_${_module})
        list(APPEND _failures "${_file}: ${_line} (${_tmodule} is not among ${_module}'s DEPS)")
      endif()
    elseif(NOT _tmodule IN_LIST _reach_of_${_module})
      list(APPEND _failures "${_file}: ${_line} (${_module} does not depend on ${_tmodule})")
    endif()
  endforeach()
endforeach()

if(_failures)
  list(JOIN _failures "\n  " _text)
  message(FATAL_ERROR "Includes that break the layering:\n  ${_text}")
endif()
list(LENGTH _sources _n)
message(STATUS "layering: ${_n} files include only their own and lower layers and the modules they depend on")
