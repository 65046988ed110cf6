#pragma once
// A tween of one value read and written through a getter/setter pair: floats, 2D, 3D and 4D vectors and
// colours. The start is read when the tween starts (after its delay) unless one is given; Incremental loops
// add the change once per completed loop; snapping rounds each written value to whole numbers.

#include <cmath>
#include <cstddef>
#include <functional>
#include <type_traits>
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

/// Setters that may be empty (they are checked before each call); a lambda never is.
template <class F>
inline constexpr bool kNullableSetter = std::is_pointer_v<F>;
template <class R, class... A>
inline constexpr bool kNullableSetter<std::function<R(A...)>> = true;

/// `Setter` is the setter's own type, so a frame calls it directly (and usually inline) and a small lambda
/// sits in the tween's per-frame cache line next to the start and the change; std::function works too.
template <class T, class Setter = std::function<void(const T&)>>
class ValueTweener final : public TweenCore {
public:
    using Space = TweenSpace<T>;
    using Storage = typename Space::Storage;
    using Getter = std::function<T()>;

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

    WalkRun RunFunction() const override { return &RunOf<ValueTweener>; }
    /// Bytes from HotData() to the end of the setter: what one frame reads (one cache line for a float
    /// tween whose setter holds a pointer).
    std::size_t HotBytes() const {
        return static_cast<std::size_t>(reinterpret_cast<const char*>(&_setter + 1) -
                                        static_cast<const char*>(HotData()));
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
    friend class TweenCore;

    void RenderWithinLoop(double loopTime, int increments) {
        // Inside a loop the duration is positive, so the fraction needs no guard.
        Show(EaseFraction(static_cast<float>(loopTime / Duration())) + static_cast<float>(increments));
    }
    void Show(float f) {
        Storage v = _start + _change * f;
        if (_snapping) v = Space::Round(v);
        if constexpr (kNullableSetter<Setter>) {
            if (!_setter) return;
        }
        _setter(Space::From(v));
    }

    // Per frame, right after the base's per-frame data (the same cache line for a float and a lambda
    // holding a pointer or two).
    bool _snapping = false;
    Storage _start{};
    Storage _change{};
    Setter _setter;
    // Only when the tween starts.
    bool _fixedStart = false;
    Storage _end{};
    Getter _getter;
};

} // namespace engine::tween
