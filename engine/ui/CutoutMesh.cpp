#include "engine/ui/CutoutMesh.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {

// A hole across one band: fully open on [innerLeft, innerRight], opening linearly on [outerLeft, innerLeft]
// and closing on [innerRight, outerRight], where its outline runs slanted through the band.
struct BandSpan {
    float outerLeft, innerLeft, innerRight, outerRight;

    float Openness(float x) const {
        if (x <= outerLeft || x >= outerRight) return 0.0f;
        if (x < innerLeft) return (x - outerLeft) / (innerLeft - outerLeft);
        if (x > innerRight) return (outerRight - x) / (outerRight - innerRight);
        return 1.0f;
    }
};

// How dark a band is at x: closed where no hole is open, overlapping holes open it once.
float Darkness(const std::vector<BandSpan>& spans, float x) {
    float open = 0.0f;
    for (const BandSpan& s : spans)
        open = std::max(open, s.Openness(x));
    return 1.0f - open;
}

// Integral over [a, b] of the line through (x0, v0) and (x1, v1), with [a, b] inside [x0, x1].
float RampIntegral(float x0, float v0, float x1, float v1, float a, float b) {
    if (b <= a) return 0.0f;
    if (x1 <= x0) return v1 * (b - a);
    auto at = [&](float x) { return v0 + (v1 - v0) * (x - x0) / (x1 - x0); };
    return 0.5f * (at(a) + at(b)) * (b - a);
}

// Integral of a span's openness over [a, b].
float OpenIntegral(const BandSpan& s, float a, float b) {
    auto part = [&](float from, float to) { return std::pair{std::max(a, from), std::min(b, to)}; };
    const auto [la, lb] = part(s.outerLeft, s.innerLeft);
    const auto [ma, mb] = part(s.innerLeft, s.innerRight);
    const auto [ra, rb] = part(s.innerRight, s.outerRight);
    return RampIntegral(s.outerLeft, 0, s.innerLeft, 1, la, lb) + std::max(0.0f, mb - ma) +
           RampIntegral(s.innerRight, 1, s.outerRight, 0, ra, rb);
}

// Average darkness over [a, b). Mostly one outline crosses a pixel and the area is exact; where outlines of
// overlapping holes meet, sampling finds how much of it any of them opens.
float MeanDarkness(const std::vector<BandSpan>& spans, float a, float b) {
    const BandSpan* only = nullptr;
    int touching = 0;
    for (const BandSpan& s : spans)
        if (s.outerLeft < b && s.outerRight > a) {
            only = &s;
            ++touching;
        }
    if (touching == 0) return 1.0f;
    if (touching == 1) return 1.0f - std::clamp(OpenIntegral(*only, a, b) / (b - a), 0.0f, 1.0f);
    constexpr int kSamples = 32;
    float sum = 0.0f;
    for (int i = 0; i < kSamples; ++i)
        sum += Darkness(spans, a + (b - a) * (static_cast<float>(i) + 0.5f) / kSamples);
    return sum / kSamples;
}

} // namespace

void CutoutMesh::Build(const Rect& area, const std::vector<HoleArea>& holes, std::vector<Piece>& out) {
    // Screen rectangles only: a rectangle beyond float's whole-pixel range could not be cut per pixel.
    constexpr float kLimit = 1 << 22;
    if (!(area.width > 0 && area.height > 0) || !(std::abs(area.x) + area.width < kLimit) ||
        !(std::abs(area.y) + area.height < kLimit))
        return;
    const float x0 = area.x, x1 = area.x + area.width, y0 = area.y, y1 = area.y + area.height;

    std::vector<float> cuts{y0, y1};
    auto cut = [&](float y) {
        if (y > y0 && y < y1) cuts.push_back(y);
    };
    for (const HoleArea& hole : holes) {
        const float bottom = hole.bounds.y, top = hole.bounds.y + hole.bounds.height;
        if (top <= y0 || bottom >= y1) continue;
        cut(bottom);
        cut(top);
        const float k = hole.cornerRadius;
        if (k <= 0) continue;
        // Inside the rounded parts the sides move with every row: one band per pixel row.
        const float lo = std::max(bottom, y0), hi = std::min(top, y1);
        auto rows = [&](float from, float to) {
            for (int r = 1; std::floor(from) + static_cast<float>(r) < to; ++r)
                cut(std::floor(from) + static_cast<float>(r));
        };
        rows(lo, std::min(bottom + k, hi));
        rows(std::max(top - k, lo), hi);
        cut(bottom + k);
        cut(top - k);
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());

    std::vector<BandSpan> spans;
    std::vector<float> xs;
    std::vector<Vec2> smooth; // the pixel columns an outline runs through, [from, to)
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        const float ya = cuts[i], h = cuts[i + 1] - ya;
        if (h <= 0) continue;
        spans.clear();
        for (const HoleArea& hole : holes) {
            // The sides where the outline enters and leaves the band (a hair inside it: its top edge
            // belongs to the next band).
            const auto lowSide = hole.Span(ya + 1e-3f * h), highSide = hole.Span(ya + h * (1 - 1e-3f));
            if (!lowSide || !highSide) continue;
            BandSpan s{std::min(lowSide->x, highSide->x), std::max(lowSide->x, highSide->x),
                       std::min(lowSide->y, highSide->y), std::max(lowSide->y, highSide->y)};
            if (s.outerRight <= x0 || s.outerLeft >= x1) continue;
            spans.push_back(s);
        }
        xs.assign({x0, x1});
        smooth.clear();
        for (const BandSpan& s : spans)
            for (auto [from, to] :
                 {std::pair{s.outerLeft, s.innerLeft}, std::pair{s.innerRight, s.outerRight}}) {
                const float a = std::floor(from), b = std::ceil(to);
                for (float x : {a, b})
                    if (x > x0 && x < x1) xs.push_back(x);
                // An outline on a pixel boundary needs no smoothing, only the stop.
                if (b > a) smooth.push_back({a, b});
            }
        std::sort(xs.begin(), xs.end());
        xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
        auto onOutline = [&](float x) {
            for (Vec2 s : smooth)
                if (x >= s.x && x < s.y) return true;
            return false;
        };
        // Between two stops the band is all dark, all open, or crossed by outlines pixel by pixel.
        float runStart = 0.0f;
        bool inRun = false;
        auto endRun = [&](float at) {
            if (inRun && at > runStart) out.push_back({{runStart, ya, at - runStart, h}, 1.0f});
            inRun = false;
        };
        for (std::size_t j = 0; j + 1 < xs.size(); ++j) {
            const float a = xs[j], b = xs[j + 1];
            if (!onOutline(0.5f * (a + b))) {
                if (Darkness(spans, 0.5f * (a + b)) > 0.5f) {
                    if (!inRun) runStart = a;
                    inRun = true;
                } else {
                    endRun(a);
                }
                continue;
            }
            for (int n = 0; a + static_cast<float>(n) < b; ++n) {
                const float pa = a + static_cast<float>(n), pb = std::min(pa + 1.0f, b);
                const float dark = MeanDarkness(spans, pa, pb);
                if (dark >= 1.0f - 1e-4f) {
                    if (!inRun) runStart = pa;
                    inRun = true;
                    continue;
                }
                endRun(pa);
                if (dark > 1e-4f) out.push_back({{pa, ya, pb - pa, h}, dark});
            }
        }
        endRun(x1);
    }
}

} // namespace engine::ui
