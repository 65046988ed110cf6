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
    /// Prints time(numerator) / time(denominator) as a ratio line.
    void PrintRatio(const std::string& ratioName, const std::string& numerator,
                    const std::string& denominator, double limit) const {
        double d = Time(denominator);
        double value = d > 0 ? Time(numerator) / d : 0.0;
        std::printf("ratio %s %.3f target<=%g\n", ratioName.c_str(), value, limit);
    }

private:
    std::map<std::string, double> _times;
    std::set<std::string> _fromMedian;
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
