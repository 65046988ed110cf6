# Checks the engine's include layering: a folder includes headers of its own folder and of lower layers only,
# never of a peer or a higher one; outside the engine only the app, tests and benchmarks include engine/app.
# Run by ctest (layering.includes): cmake -DSOURCE_DIR=<repo> -P cmake/CheckLayers.cmake
#
# Layers, lowest first (engine_app.cmake and the README's layout say why):
set(_layers
  "engine/core engine/di"
  "engine/platform"
  "engine/routine engine/rx"
  "engine/assets"
  "engine/physics engine/tween engine/render engine/audio engine/ui"
  "engine/render/gles engine/ui/draw engine/ui/physics engine/platform/services engine/parts"
  "engine/platform/sdl"
  "engine/platform/web"
  "engine/app")
# core and di are one layer: scenes and objects own dependency contexts.

set(_rank 0)
foreach(_layer IN LISTS _layers)
  separate_arguments(_folders UNIX_COMMAND "${_layer}")
  foreach(_f IN LISTS _folders)
    set(_rank_of_${_f} ${_rank})
    string(REPLACE "/" "_" _key "${_f}")
    set(_layer_of_${_key} "${_layer}")
  endforeach()
  math(EXPR _rank "${_rank} + 1")
endforeach()

set(_failures "")
file(GLOB_RECURSE _sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/engine/*.h ${SOURCE_DIR}/engine/*.cpp
     ${SOURCE_DIR}/game/*.h ${SOURCE_DIR}/game/*.cpp ${SOURCE_DIR}/Gearbox/*.h ${SOURCE_DIR}/Gearbox/*.cpp
     ${SOURCE_DIR}/Quillon/*.h ${SOURCE_DIR}/Quillon/*.cpp)
foreach(_file IN LISTS _sources)
  get_filename_component(_dir ${_file} DIRECTORY)
  file(STRINGS ${SOURCE_DIR}/${_file} _includes REGEX "^#include \"(engine|app)/")
  foreach(_line IN LISTS _includes)
    string(REGEX REPLACE "^#include \"([^\"]*)/[^/\"]*\".*" "\\1" _target "${_line}")
    if(_target STREQUAL _dir)
      continue()
    endif()
    if(NOT _dir MATCHES "^engine/")
      if(_target MATCHES "^(engine/app|app)(/|$)")
        list(APPEND _failures "${_file}: ${_line} (only the executable, tests and benchmarks use the app)")
      endif()
      continue()
    endif()
    if(NOT DEFINED _rank_of_${_dir})
      list(APPEND _failures "${_file}: folder ${_dir} has no layer in cmake/CheckLayers.cmake")
      break()
    endif()
    if(NOT DEFINED _rank_of_${_target})
      list(APPEND _failures "${_file}: ${_line} (not an engine layer)")
      continue()
    endif()
    string(REPLACE "/" "_" _key "${_dir}")
    string(REPLACE "/" "_" _tkey "${_target}")
    if(_rank_of_${_target} GREATER_EQUAL _rank_of_${_dir} AND NOT _layer_of_${_key} STREQUAL "engine/core engine/di")
      list(APPEND _failures "${_file}: ${_line} (${_target} is not below ${_dir})")
    elseif(_rank_of_${_target} GREATER _rank_of_${_dir})
      list(APPEND _failures "${_file}: ${_line} (${_target} is above ${_dir})")
    endif()
  endforeach()
endforeach()

if(_failures)
  list(JOIN _failures "\n  " _text)
  message(FATAL_ERROR "Includes that break the layering:\n  ${_text}")
endif()
list(LENGTH _sources _n)
message(STATUS "layering: ${_n} files include only their own and lower layers")
