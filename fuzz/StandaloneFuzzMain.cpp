// Drives a libFuzzer-style target without libFuzzer (GCC builds): runs every file of the corpus folders given
// on the command line, then seeded random inputs and byte-level mutations of the corpus until the time is up.
// Usage: fuzz_<name> [--seconds N] [--seed N] [corpus dirs or files...]

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

// The fuzz target linked into this program supplies this function. Its return value is ignored
// below, so a target reports a failure by ending the process, for example with abort.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {
// A file that is empty or cannot be opened gives an empty vector, which still joins the corpus and
// is run as an empty input.
std::vector<std::uint8_t> ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
} // namespace

int main(int argc, char** argv) {
    double seconds = 10;
    std::uint64_t seed = 1;
    std::vector<std::vector<std::uint8_t>> corpus;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--seconds" && i + 1 < argc) {
            // Text that is not a number reads as 0, which leaves the timed loop no time, so only
            // the corpus is run.
            seconds = std::atof(argv[++i]);
        } else if (a == "--seed" && i + 1 < argc) {
            seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (std::filesystem::is_directory(a)) {
            for (auto& e : std::filesystem::recursive_directory_iterator(a))
                if (e.is_regular_file()) corpus.push_back(ReadFile(e.path()));
        } else if (std::filesystem::is_regular_file(a)) {
            corpus.push_back(ReadFile(a));
        }
    }
    // The corpus runs unchanged and before the clock starts, so a large one is finished whatever
    // the time limit.
    for (auto& c : corpus)
        LLVMFuzzerTestOneInput(c.data(), c.size());

    std::mt19937_64 rng(seed);
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    long runs = 0;
    std::vector<std::uint8_t> input;
    while (std::chrono::steady_clock::now() < end) {
        // Corpus entries are picked by index, so a seed repeats its sequence only if the files
        // were loaded in the same order.
        if (!corpus.empty() && rng() % 2 == 0) {
            input = corpus[rng() % corpus.size()];
            int edits = 1 + static_cast<int>(rng() % 8);
            for (int e = 0; e < edits; ++e) {
                switch (rng() % 4) {
                case 0:
                    if (!input.empty()) input[rng() % input.size()] = static_cast<std::uint8_t>(rng());
                    break;
                case 1:
                    // The new byte goes before an existing one; an empty input is handled apart
                    // because a remainder by zero is undefined.
                    input.insert(input.begin() + (input.empty() ? 0 : rng() % input.size()),
                                 static_cast<std::uint8_t>(rng()));
                    break;
                case 2:
                    if (!input.empty()) input.erase(input.begin() + rng() % input.size());
                    break;
                default:
                    if (!input.empty()) {
                        std::size_t from = rng() % input.size(), len = 1 + rng() % 16;
                        // The chunk is a copy because a vector cannot insert a range of itself. It
                        // stops at the end of the input: size 10, from 7 and len 5 copy 3 bytes.
                        std::vector<std::uint8_t> chunk(input.begin() + from,
                                                        input.begin() + std::min(input.size(), from + len));
                        input.insert(input.begin() + rng() % input.size(), chunk.begin(), chunk.end());
                    }
                }
            }
        } else {
            // Lengths run from 0 to 255. About a quarter of the bytes take any value; the rest
            // come from 31 listed characters and the string's closing zero byte.
            input.resize(rng() % 256);
            for (auto& b : input)
                b = static_cast<std::uint8_t>(
                    rng() % 4 == 0 ? rng() : "0123456789{}[]\",:+-*/%^()., abc"[rng() % 32]);
        }
        LLVMFuzzerTestOneInput(input.data(), input.size());
        ++runs;
    }
    std::printf("fuzz: %ld random inputs and %zu corpus files, no crash\n", runs, corpus.size());
    return 0;
}
