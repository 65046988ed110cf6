// Cutting the tutorial overlay's holes (two balls and the buy button on a 1080x1920 screen) into bands of
// quads, against the straightforward alternative of filling a per-pixel mask with the same hole tests (what
// a mask texture would need every time a hole moves, before any upload). The ratio shows what the band
// cutting saves each time the holes move.

#include "bench/RatioReporter.h"

#include <cstdint>
#include <vector>

#include "engine/ui/CutoutHole.h"
#include "engine/ui/CutoutMesh.h"

using namespace engine;
using namespace engine::ui;

namespace {

const Rect kScreen{0, 0, 1080, 1920};

std::vector<HoleArea> TutorialHoles() {
    std::vector<HoleArea> holes;
    for (const CutoutHole& h : {CutoutHole::Circle({280, 1180}, 110), CutoutHole::Circle({780, 1380}, 110),
                                CutoutHole::Rectangle({320, 180, 440, 200}, 40)})
        holes.push_back(*h.Resolve());
    return holes;
}

void BM_CutoutBands(benchmark::State& state) {
    const std::vector<HoleArea> holes = TutorialHoles();
    std::vector<CutoutMesh::Piece> pieces;
    for (auto _ : state) {
        pieces.clear();
        CutoutMesh::Build(kScreen, holes, pieces);
        benchmark::DoNotOptimize(pieces.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CutoutBands);

void BM_PixelMask(benchmark::State& state) {
    const std::vector<HoleArea> holes = TutorialHoles();
    std::vector<std::uint8_t> mask(std::size_t(kScreen.width * kScreen.height));
    for (auto _ : state) {
        std::size_t i = 0;
        for (int y = 0; y < int(kScreen.height); ++y)
            for (int x = 0; x < int(kScreen.width); ++x) {
                const Vec2 p{float(x) + 0.5f, float(y) + 0.5f};
                bool open = false;
                for (const HoleArea& h : holes)
                    open = open || h.Contains(p);
                mask[i++] = open ? 0 : 255;
            }
        benchmark::DoNotOptimize(mask.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PixelMask);

} // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter;
    if (!bench::RunAll(argc, argv, reporter)) return 1;
    reporter.PrintRatio("cutout_bands_vs_pixel_mask", "BM_CutoutBands", "BM_PixelMask", 0.1);
    return reporter.ExitCode();
}
