#pragma once
// The small animations of a board item, with their settings from MergeVisualizerConfig: a punch when it
// appears, is clicked or arrives in a cell, growing while dragged, and the flight to a cell. Every tween
// belongs to the item's object, so none outlives the item. A scale animation replaces the running one.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

class MergeVisualizerConfig;
struct PunchTweenSettings;

class DraggableObjectVisualizer : public engine::Component {
public:
    /// True from Move until the item arrived (EndMove).
    bool IsMoving() const { return _isMoving; }

    void Spawn();
    /// Grows to 1 + the start-drag scale.
    void StartDrag();
    /// Shrinks back to 1 from wherever it is (the board's own drops return to 1 through EndMove).
    void EndDrag();
    void Click();
    /// The ball a merge made, appearing: the merge punch.
    void Merged();
    /// The arrival: back to scale 1, the arrival punch, no longer moving.
    void EndMove();
    /// Flies to a world position; on arrival EndMove, then `action`. The flight is never cut short.
    void Move(const engine::Vec3& position, std::function<void()> action = {});

    /// The running scale animation, if any (none once it completed or was stopped).
    bool IsScaleTweenPlaying() const;

protected:
    void Inject(engine::Context& context) override;

private:
    /// Stops the running scale animation where it is; with `resetScale` back to (1, 1, 1).
    void CheckScaleTween(bool resetScale);
    void PlayPunchTween(const PunchTweenSettings& settings);
    void PlayScaleTween(float to, float duration, engine::tween::Ease ease);
    void KeepScaleTween(engine::tween::Tween tween);

    const MergeVisualizerConfig* _visualizerConfig = nullptr;
    engine::tween::Tween _scaleTween;
    bool _isMoving = false;
};
