#pragma once
// The `--levels=N` flag of the programs that autoplay a session, taken out of the arguments so the benchmark
// library sees only its own.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace bench {

/// Reads `--levels=N` (1 to 100000) into `levels` and removes it from argv; false, with a message naming
/// `program`, when its value is not such a number.
inline bool TakeLevelsFlag(int& argc, char** argv, int& levels, const char* program) {
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--levels=", 9) != 0) {
            rest.push_back(argv[i]);
            continue;
        }
        char* end = nullptr;
        const long value = std::strtol(argv[i] + 9, &end, 10);
        if (*end != '\0' || value < 1 || value > 100000) {
            std::fprintf(stderr, "%s: --levels must be a whole number from 1 to 100000, not '%s'\n", program,
                         argv[i] + 9);
            return false;
        }
        levels = static_cast<int>(value);
    }
    argc = static_cast<int>(rest.size());
    std::copy(rest.begin(), rest.end(), argv);
    return true;
}

} // namespace bench
