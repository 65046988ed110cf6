# The environment sanitized tests run in.
#
# Mesa's software rasteriser is loaded with dlopen, and the LLVM it links keeps its thread-local storage in
# the dynamic TLS of every thread. LeakSanitizer (GCC 12's runtime with glibc 2.36) reads a bogus block there
# when it scans the threads at exit and crashes after the test has passed ("Tracer caught signal 11").
# Loading that LLVM at start-up puts its TLS in the static block, which LeakSanitizer scans correctly. The
# library is the one this machine's driver links, found when the build is configured; without a driver (no
# GL tests can run) nothing is preloaded. The sanitizer runtime is preloaded before it, as it must come first.
set(SHATTERLANE_SANITIZER_TEST_ENV "")
if(SHATTERLANE_SANITIZE)
  find_file(_shatter_swrast swrast_dri.so PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/dri /usr/lib/dri
            NO_DEFAULT_PATH)
  find_program(_shatter_ldd ldd)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libasan.so OUTPUT_VARIABLE _shatter_asan
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(_shatter_swrast AND _shatter_ldd AND IS_ABSOLUTE "${_shatter_asan}")
    execute_process(COMMAND ${_shatter_ldd} ${_shatter_swrast} OUTPUT_VARIABLE _shatter_deps ERROR_QUIET)
    string(REGEX MATCH "libLLVM[^ \t]*\\.so[^ \t]* => ([^ \t]+)" _shatter_llvm "${_shatter_deps}")
    if(CMAKE_MATCH_1)
      set(SHATTERLANE_SANITIZER_TEST_ENV "LD_PRELOAD=${_shatter_asan}:${CMAKE_MATCH_1}")
      message(STATUS "Sanitized tests preload the GL driver's LLVM: ${CMAKE_MATCH_1}")
    endif()
  endif()
endif()
