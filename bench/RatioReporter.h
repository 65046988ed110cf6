#pragma once
// A console reporter that also remembers each benchmark's time per iteration, so a benchmark program can end
// by printing the ratios it exists for: `ratio <name> <value> target<=<limit>`.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>

namespace bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // With --benchmark_repetitions the median stands for the benchmark; otherwise its single run does.
        for (const Run& r : runs) {
            // Known both by its full name ("BM_X/min_time:2.000/manual_time") and by its function's name.
            for (const std::string& name : {r.run_name.str(), r.run_name.function_name}) {
                if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") {
                    _times[name] = r.GetAdjustedRealTime();
                    _fromMedian.insert(name);
                } else if (r.run_type == Run::RT_Iteration && !_fromMedian.count(name)) {
                    _times[name] = r.GetAdjustedRealTime();
                }
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    double Time(const std::string& name) const {
        auto it = _times.find(name);
        return it == _times.end() ? 0.0 : it->second;
    }
    /// Prints time(numerator) / time(denominator) as a ratio line. A side that measured nothing (filtered
    /// out, never run, or no time) makes no ratio: it is said on stderr, and ExitCode() turns 1.
    bool PrintRatio(const std::string& ratioName, const std::string& numerator,
                    const std::string& denominator, double limit) {
        const double n = Time(numerator), d = Time(denominator);
        if (n > 0 && d > 0) return PrintQuotient(ratioName, n, d, limit);
        std::fprintf(stderr, "ratio %s: %s measured nothing, so there is no ratio to compare with %g\n",
                     ratioName.c_str(), (n > 0 ? denominator : numerator).c_str(), limit);
        _failed = true;
        return false;
    }
    /// Prints numerator / denominator (measured by the program itself) as a ratio line; a side that is not
    /// above zero fails as in PrintRatio.
    bool PrintQuotient(const std::string& ratioName, double numerator, double denominator, double limit,
                       int decimals = 3) {
        if (!(numerator > 0) || !(denominator > 0)) {
            std::fprintf(stderr, "ratio %s: one side measured nothing (%g / %g)\n", ratioName.c_str(),
                         numerator, denominator);
            _failed = true;
            return false;
        }
        std::printf("ratio %s %.*f target<=%g\n", ratioName.c_str(), decimals, numerator / denominator,
                    limit);
        return true;
    }
    /// What main returns: 1 once a ratio could not be made.
    int ExitCode() const { return _failed ? 1 : 0; }

private:
    std::map<std::string, double> _times;
    std::set<std::string> _fromMedian;
    bool _failed = false;
};

/// Runs the registered benchmarks with `reporter`; returns false when the arguments were bad.
inline bool RunAll(int argc, char** argv, RatioReporter& reporter) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return false;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return true;
}

} // namespace bench
