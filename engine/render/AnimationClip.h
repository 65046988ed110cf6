#pragma once
// A named, timed set of curves that animate properties of an object and its children: local position,
// rotation (Euler degrees), scale, active flag, a sprite's colour, or a renderer's material colour or
// float. Keys are interpolated linearly; a looping clip wraps its time, others hold the last key.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class SceneObject;

class AnimationClip {
public:
    enum class Property {
        LocalPosition,
        LocalEulerAngles,
        LocalScale,
        Active,
        SpriteColor,
        MaterialColor,
        MaterialFloat
    };
    struct Key {
        float time = 0;
        Vec4 value{0};
    };
    struct Curve {
        /// Child path from the animated object ("" for the object itself, "a/b" for a grandchild).
        std::string path;
        Property property = Property::LocalPosition;
        /// Material property name for MaterialColor ("_Color" when empty) and MaterialFloat.
        std::string name;
        std::vector<Key> keys;
    };

    AnimationClip(std::string name, float length, bool loop = false);

    const std::string& Name() const { return _name; }
    float Length() const { return _length; }
    bool IsLooping() const { return _loop; }

    /// Keys are sorted by time here.
    void AddCurve(Curve curve);
    const std::vector<Curve>& Curves() const { return _curves; }

    /// The value of a curve at `time` (in clip time, before wrapping).
    Vec4 Evaluate(const Curve& curve, float time) const;
    /// Applies every curve at `time` to `root` and its children; missing children are skipped.
    void Sample(SceneObject& root, float time) const;

private:
    std::string _name;
    float _length;
    bool _loop;
    std::vector<Curve> _curves;
};

} // namespace engine
