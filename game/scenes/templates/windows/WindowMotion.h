#pragma once
// How the game's windows come and go: the window fades while its card scales, together, on real time so a
// window keeps its pace whatever the game's time scale. Opening grows the card past its size and settles
// it back (an overshoot), closing shrinks it away.

#include <vector>

#include "Gearbox/Tweens/AbstractTween.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

class WindowMotion {
public:
    /// One way of the animation.
    struct Way {
        float duration;
        engine::tween::Ease cardEase;
        float fromAlpha, toAlpha;
        float fromScale, toScale;
        /// Whether the window starts from this way's first values (the opening one).
        bool startsHere;
    };
    static std::vector<engine::Ref<Gearbox::Tweens::AbstractTween>>
    Card(engine::SceneObject& root, engine::Transform& card, const Way& way);
    /// The window animation of `root` (the window's root) with `card` inside it; a close duration of 0
    /// closes the window at once.
    static void Attach(engine::SceneObject& root, engine::Transform& card, float openDuration,
                       float closeDuration);
};
