#pragma once
// A tween of one value read and written through a getter/setter pair: floats, 2D, 3D and 4D vectors and
// colours. The start is read when the tween starts (after its delay) unless one is given; Incremental loops
// add the change once per completed loop; snapping rounds each written value to whole numbers.

#include <cmath>
#include <functional>
#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/TweenCore.h"

namespace engine::tween {

/// How a tweened type maps onto a vector space (colours tween as RGBA vectors).
template <class T>
struct TweenSpace {
    using Storage = T;
    static Storage To(const T& v) { return v; }
    static T From(const Storage& v) { return v; }
    static Storage Round(const Storage& v) {
        if constexpr (std::is_same_v<T, float>)
            return std::round(v);
        else
            return glm::round(v);
    }
};

template <>
struct TweenSpace<Color> {
    using Storage = Vec4;
    static Storage To(const Color& c) { return c.ToVec4(); }
    static Color From(const Storage& v) { return {v.x, v.y, v.z, v.w}; }
    static Storage Round(const Storage& v) { return glm::round(v); }
};

template <class T>
class ValueTweener final : public TweenCore {
public:
    using Space = TweenSpace<T>;
    using Storage = typename Space::Storage;
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTweener(Getter getter, Setter setter, const T& end, float seconds)
        : _setter(std::move(setter)), _end(Space::To(end)), _getter(std::move(getter)) {
        SetDuration(seconds);
    }

    /// Starts from `start` instead of the value read when the tween starts.
    void SetStart(const T& start) {
        _start = Space::To(start);
        _fixedStart = true;
    }
    void SetSnapping(bool snapping) { _snapping = snapping; }

    bool AdvanceWithinLoop(double dt) override {
        // Inside a loop the duration is positive, so the fraction needs no guard.
        return AdvanceWithinLoopWith(dt, [this](double t, int, int inc, bool) {
            Show(EaseFraction(static_cast<float>(t * InverseDuration())) + static_cast<float>(inc));
        });
    }

protected:
    void Startup() override {
        if (!_fixedStart && _getter) _start = Space::To(_getter());
        _change = _end - _start;
    }
    void Render(double loopTime, int, int increments, bool) override {
        Show(EasedFraction(loopTime) + static_cast<float>(increments));
    }

private:
    void Show(float f) {
        Storage v = _start + _change * f;
        if (_snapping) v = Space::Round(v);
        if (_setter) _setter(Space::From(v));
    }

    // Hot first: the per-frame render reads the setter, the start and the change.
    Setter _setter;
    Storage _start{};
    Storage _change{};
    bool _snapping = false;
    bool _fixedStart = false;
    Storage _end{};
    Getter _getter;
};

} // namespace engine::tween
