// TryCalculate over every formula of the shipped catalogues, for the first levels, against muparser parsing
// and evaluating the same expressions (with the parameter as a variable) in the same run. Both sides parse
// every time, as the catalogues do when they look a value up.

#include "bench/RatioReporter.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <muParser.h>
#include <nlohmann/json.hpp>

#include "Gearbox/Formula/Formula.h"

namespace {

using Gearbox::Formula::Formula;

// Decides which Formula instantiation Ours uses and how MuParser::Evaluate narrows its double, so
// both sides end in the same result type.
enum class Kind { Int, Float };

// One formula in both spellings: text keeps the {0} placeholder for Formula, muparserText has the
// variable p in its place.
struct Entry {
    std::string file;
    std::string key;
    Kind kind;
    std::string text;
    std::string muparserText;
};

constexpr int kLevels = 12;

// Keeps only string values whose "file.key" is listed in kinds. A formula added to a catalogue is
// skipped without a message until it is listed here, and so is a file that cannot be opened;
// malformed JSON throws.
std::vector<Entry> LoadShippedFormulas() {
    // Result types as the catalogues declare them.
    const std::map<std::string, Kind> kinds = {
        {"BallsContainer._buyPriceFormula", Kind::Int},
        {"BallsContainer._sellPriceFormula", Kind::Int},
        {"BallsContainer._healthFormula", Kind::Float},
        {"BallsContainer._damageFormula", Kind::Float},
        {"LevelsContainer._lineHealthFormula", Kind::Float},
        {"DestructibleObjectsConfig._healthFormula", Kind::Float},
        {"DestructibleObjectsConfig._damageFormula", Kind::Float},
        {"DestructibleObjectsConfig._rewardFormula", Kind::Int},
    };
    std::vector<Entry> entries;
    for (const char* file : {"BallsContainer", "LevelsContainer", "DestructibleObjectsConfig"}) {
        std::ifstream in(std::string(SHATTERLANE_ASSETS_DIR) + "/config/" + file + ".json");
        if (!in) continue;
        const nlohmann::json json = nlohmann::json::parse(in);
        for (auto it = json.begin(); it != json.end(); ++it) {
            auto kind = kinds.find(std::string(file) + "." + it.key());
            if (kind == kinds.end() || !it->is_string()) continue;
            const std::string text = it->get<std::string>();
            std::string variable; // {0} becomes muparser's variable p
            // "{0}*2" becomes "p*2": the match at i = 0 appends p, i += 2 and the loop's ++i move
            // on to the '*'. Near the end of the text compare simply sees fewer than three
            // characters and does not match.
            for (std::size_t i = 0; i < text.size(); ++i) {
                if (text.compare(i, 3, "{0}") == 0) {
                    variable += 'p';
                    i += 2;
                } else {
                    variable += text[i];
                }
            }
            entries.push_back(Entry{file, it.key(), kind->second, text, variable});
        }
    }
    return entries;
}

// The files are read once, on the first call. main makes that call before the benchmarks run,
// which keeps file reading out of the timings.
const std::vector<Entry>& Formulas() {
    static const std::vector<Entry> entries = [] {
        auto e = LoadShippedFormulas();
        if (e.empty())
            std::fprintf(stderr, "bench_formula: no formulas found under %s\n", SHATTERLANE_ASSETS_DIR);
        return e;
    }();
    return entries;
}

// Building the Formula inside the call is what puts parsing into the measured time. The return
// value of TryCalculate is dropped; r starts at 0, so a call that leaves it alone yields 0, which
// SameResults then compares with muparser's value.
double Ours(const Entry& e, int parameter) {
    if (e.kind == Kind::Int) {
        int r = 0;
        Formula<int>(e.text).TryCalculate(r, parameter);
        return r;
    }
    float r = 0;
    Formula<float>(e.text).TryCalculate(r, static_cast<float>(parameter));
    return r;
}

double RoundHalfEven(double x) {
    return std::nearbyint(x);
}

// The parser keeps the address of p, so an instance must stay where it was built; a copy's parser
// would still read the original's p.
struct MuParser {
    mu::Parser parser;
    double p = 0;
    MuParser() {
        parser.DefineVar("p", &p);
        // std::floor is overloaded; the cast picks the double version for DefineFun.
        parser.DefineFun("floor", static_cast<double (*)(double)>(std::floor));
        parser.DefineFun("ceil", static_cast<double (*)(double)>(std::ceil));
        parser.DefineFun("round", RoundHalfEven);
    }
    double Evaluate(const Entry& e, int parameter) {
        p = parameter;
        // Setting the expression discards the parsed form, so the next Eval parses again even when
        // only the level changed.
        parser.SetExpr(e.muparserText);
        const double v = parser.Eval();
        // Int drops the fraction towards zero (7.9 gives 7, -7.9 gives -7); Float loses the digits
        // a float cannot hold.
        return e.kind == Kind::Int ? std::trunc(v) : static_cast<float>(v);
    }
};

MuParser& TheMuParser() {
    static MuParser m;
    return m;
}

void BM_FormulaTryCalculate(benchmark::State& state) {
    const auto& formulas = Formulas();
    // One iteration is one pass over all formulas at 12 levels, the same amount of work as in
    // BM_MuParserParseAndEval.
    for (auto _ : state) {
        for (const Entry& e : formulas)
            for (int level = 1; level <= kLevels; ++level)
                benchmark::DoNotOptimize(Ours(e, level));
    }
}
BENCHMARK(BM_FormulaTryCalculate);

void BM_MuParserParseAndEval(benchmark::State& state) {
    const auto& formulas = Formulas();
    // Fetched before the loop so that registering the variable and functions is not timed.
    MuParser& mu = TheMuParser();
    for (auto _ : state) {
        for (const Entry& e : formulas)
            for (int level = 1; level <= kLevels; ++level)
                benchmark::DoNotOptimize(mu.Evaluate(e, level));
    }
}
BENCHMARK(BM_MuParserParseAndEval);

// Both evaluators must agree, or the comparison means nothing.
bool SameResults() {
    // A mismatch is printed and the loop goes on, so one run lists them all; an expression
    // muparser rejects ends the check at once.
    bool same = true;
    for (const Entry& e : Formulas()) {
        for (int level = 1; level <= kLevels; ++level) {
            double mine = Ours(e, level), theirs = 0;
            try {
                theirs = TheMuParser().Evaluate(e, level);
            } catch (const mu::Parser::exception_type& ex) {
                std::fprintf(stderr, "muparser rejects %s.%s \"%s\": %s\n", e.file.c_str(), e.key.c_str(),
                             e.text.c_str(), ex.GetMsg().c_str());
                return false;
            }
            // The tolerance is relative above 1 and absolute below: 0.002 for a value of 2000,
            // 1e-6 for a value of 0.5.
            if (std::fabs(mine - theirs) > 1e-6 * std::max(1.0, std::fabs(theirs))) {
                std::fprintf(stderr, "%s.%s \"%s\" at %d: ours %g, muparser %g\n", e.file.c_str(),
                             e.key.c_str(), e.text.c_str(), level, mine, theirs);
                same = false;
            }
        }
    }
    return same;
}

} // namespace

int main(int argc, char** argv) {
    if (Formulas().empty() || !SameResults()) return 1;
    std::printf("%zu shipped formulas, levels 1 to %d\n", Formulas().size(), kLevels);
    bench::RatioReporter reporter;
    if (!bench::RunAll(argc, argv, reporter)) return 1;
    reporter.PrintRatio("formula_vs_muparser", "BM_FormulaTryCalculate", "BM_MuParserParseAndEval", 1.0);
    return reporter.ExitCode();
}
