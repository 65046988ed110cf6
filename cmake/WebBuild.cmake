# The browser build (emscripten, the `web` preset; scripts/install-web-deps.sh puts SDL2, Bullet, GoogleTest
# and the header-only libraries' package files into build/web-deps/prefix, the preset's find root).
#
# - Coroutines need WebAssembly tail calls (-mtail-call). With tail calls on, clang 14 miscompiles sibling
#   calls at -O2 and above (a material's stored vector came out as garbage), so sibling-call optimisation
#   stays off; the coroutines do not need it.
# - Exceptions are WebAssembly's own (-fwasm-exceptions, the toolchain's -except libraries): emscripten's
#   JavaScript-based ones route every call that may throw past a destructor through a JavaScript trampoline,
#   a tenth of the autoplay's time. GoogleTest is built the same way (scripts/install-web-deps.sh).
# - libc++ 13 lacks a few C++20 pieces the code uses: engine/web/compat supplies them, on this
#   build's include path only.
# - Programs that run under node (tests, the command-line game) read and write the real file system
#   (NODERAWFS); the page's executable is linked by the web backend (engine/web).
add_compile_options(-fwasm-exceptions -mtail-call -fno-optimize-sibling-calls -Wno-deprecated-experimental-coroutine)
# Every program links the renderer, whose WebGL 2 calls (the multisampled screen's) exist only with WebGL 2's
# library, even under node where nothing draws.
add_link_options(-fwasm-exceptions -mtail-call -sALLOW_MEMORY_GROWTH -sMAX_WEBGL_VERSION=2)
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/engine/web/compat)


# shatter_browser_program(<target> <name>): links an executable for the page: WebGL 2 behind GLES 3, the
# memory free to grow, the assets (and the font) preloaded into /assets, the player's data directory on
# IDBFS (engine/web/BrowserEnvironment.pre.js), the drawing resolution capped
# (engine/web/PixelRatio.js), written as build/web/dist/<name>.js, .wasm, .data.
# No threads: they would need cross-origin isolation on every host.
set(SHATTERLANE_WEB_DIST ${CMAKE_BINARY_DIR}/dist)
set(SHATTERLANE_WEB_FONT /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
function(shatter_browser_program target name)
  set(_pre ${CMAKE_SOURCE_DIR}/engine/web/BrowserEnvironment.pre.js)
  set(_functions ${CMAKE_SOURCE_DIR}/engine/web/PageLibraryFunctions.txt)
  set(_library ${CMAKE_SOURCE_DIR}/engine/web/PixelRatio.js)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME ${name} RUNTIME_OUTPUT_DIRECTORY ${SHATTERLANE_WEB_DIST})
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=web -sFULL_ES3 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -lidbfs.js -sFORCE_FILESYSTEM
    -sEXPORTED_RUNTIME_METHODS=FS,addRunDependency,removeRunDependency
    # The JavaScript helpers SDL's page code and the pre-js use without declaring them (without them the
    # canvas stays black: "autoResumeAudioContext is not defined"); read from a file, as their names
    # start with a $ that no shell may expand.
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${_functions}
    "SHELL:--pre-js ${_pre}"
    "SHELL:--js-library ${_library}"
    "SHELL:--preload-file ${SHATTERLANE_ASSETS_DIR}@/assets"
    "SHELL:--preload-file ${SHATTERLANE_WEB_FONT}@/assets/fonts/DejaVuSans-Bold.ttf")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${_pre} ${_functions} ${_library})
endfunction()
