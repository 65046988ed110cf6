// The autoplay soak: a long headless session (1000 levels unless told otherwise) on a fresh data directory,
// with the resident memory sampled every 50 levels, then the least-squares slope in KiB per level. Memory
// that grows level by level shows as a slope well above zero. Not a timed test: run it by hand or in a
// nightly job.
//   autoplay_soak [LEVELS] [SEED]

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/autoplay/AutoplayPlayer.h"
#include "app/autoplay/AutoplayReport.h"
#include "bench/HeadlessGame.h"

namespace {
double ResidentKiB() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1024.0;
}

double Slope(const std::vector<std::pair<double, double>>& points) {
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const auto& [x, y] : points) {
        n += 1;
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    const double d = n * sxx - sx * sx;
    return d != 0 ? (n * sxy - sx * sy) / d : 0.0;
}
} // namespace

int main(int argc, char** argv) {
    const int levels = argc > 1 ? std::atoi(argv[1]) : 1000;
    const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    if (levels < 1) {
        std::cerr << "autoplay_soak: LEVELS must be a whole number of at least 1\n";
        return 2;
    }
    std::string dir = (std::filesystem::temp_directory_path() / "shatterlane-soak-XXXXXX").string();
    if (!::mkdtemp(dir.data())) {
        std::cerr << "autoplay_soak: cannot create a data directory\n";
        return 1;
    }
    int code = 0;
    std::vector<std::pair<double, double>> samples;
    {
        const auto app = bench::BootGame(dir, seed);
        AutoplayPlayer player(*app, {.levels = levels, .progress = false});
        player.onLevelFinished = [&](int done) {
            if (done % 50 != 0) return;
            samples.emplace_back(done, ResidentKiB());
            std::printf("levels %5d  resident %9.0f KiB\n", done, samples.back().second);
            std::fflush(stdout);
        };
        code = player.Run();
        std::cout << AutoplayReport::Summary(player.Tally());
        if (code != 0) std::cerr << "autoplay_soak: stopped: " << player.StopReason() << "\n";
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    if (samples.size() >= 2)
        std::printf("slope %.3f KiB/level over %zu samples (goal: under 1 KiB per level)\n", Slope(samples),
                    samples.size());
    else
        std::printf("slope: fewer than two samples (play at least 100 levels)\n");
    return code;
}
