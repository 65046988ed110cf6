# Designer formulas: the expression evaluator, Formula<T>, the formula assets, load-time checks and the
# equation helpers.
shatter_module(NAME gearbox_formula
  DIRS Gearbox/Formula
  DEPS engine_core
  TEST_DIRS tests/Gearbox/Formula)

shatter_fuzz(NAME formula SOURCES fuzz/formula.cpp DEPS gearbox_formula)

# The benchmark compares against muparser, a benchmark-only dependency (Debian: libmuparser-dev).
if(SHATTERLANE_BENCHMARKS)
  find_package(PkgConfig QUIET)
  if(PkgConfig_FOUND)
    pkg_check_modules(MUPARSER QUIET IMPORTED_TARGET muparser)
  endif()
  if(MUPARSER_FOUND)
    shatter_bench(NAME formula SOURCES bench/formula.cpp DEPS gearbox_formula nlohmann_json::nlohmann_json
                  PkgConfig::MUPARSER)
  else()
    message(STATUS "muparser not found: bench_formula is not built (scripts/install-deps.sh installs it)")
  endif()
endif()
