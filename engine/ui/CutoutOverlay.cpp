/*
 * Resolves the holes anew for every touch test and every draw, so both use their current places;
 * the cut pieces are kept between draws in mutable members.
 */
#include "engine/ui/CutoutOverlay.h"

namespace engine::ui {

CutoutOverlay::CutoutOverlay() {
    SetColor(Color(0, 0, 0, 0.7f));
}

std::vector<HoleArea> CutoutOverlay::HoleAreas() const {
    std::vector<HoleArea> areas;
    for (const CutoutHole& h : holes)
        if (auto a = h.Resolve()) areas.push_back(*a);
    return areas;
}

bool CutoutOverlay::IsRaycastLocationValid(Vec2 p) const {
    for (const CutoutHole& h : holes)
        if (auto a = h.Resolve(); a && a->Contains(p)) return false;
    return true;
}

void CutoutOverlay::Populate(std::vector<UIDrawCommand>& out, const DrawState& state) const {
    std::vector<HoleArea> areas = HoleAreas();
    // The pieces carry geometry and coverage only, so a change of colour or alpha needs no new
    // cut.
    if (_cutArea != state.worldRect || _cutHoles != areas) {
        _pieces.clear();
        CutoutMesh::Build(state.worldRect, areas, _pieces);
        _cutArea = state.worldRect;
        _cutHoles = std::move(areas);
    }
    const UIDrawCommand base = BaseCommand(state);
    for (const CutoutMesh::Piece& p : _pieces) {
        UIDrawCommand& c = out.emplace_back(base);
        c.rect = p.rect;
        // At the default alpha of 0.7, untinted and unfaded, a piece half outside the holes draws
        // at 0.35.
        c.color.a *= p.coverage;
    }
}

} // namespace engine::ui
