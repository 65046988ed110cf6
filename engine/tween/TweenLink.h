#pragma once
// Ties a tween's life to a scene object or component: the link is one of the object's disposables, so the
// tween is killed while Destroy runs (its OnKill still sees a live owner) instead of being found dead on a
// later frame, when the owner's memory may already be gone. A scene object's tweens hang on its transform.

#include <memory>

#include "engine/core/IDisposable.h"

namespace engine {
class Object;
}

namespace engine::tween {

class TweenCore;

class TweenLink final : public IDisposable {
public:
    /// Kills `tween` when `object` is destroyed (at once when it already is). Tweens stay in the object's
    /// list only by a weak handle, so a tween that ended earlier is freed as usual.
    static void Bind(const std::shared_ptr<TweenCore>& tween, const Object& object);

    explicit TweenLink(std::weak_ptr<TweenCore> tween) : _tween(std::move(tween)) {}
    void Dispose() override;
    bool IsDisposed() const override;

private:
    std::weak_ptr<TweenCore> _tween;
};

} // namespace engine::tween
