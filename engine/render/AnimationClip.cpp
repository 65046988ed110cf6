/*
 * Turns curves of timed keys into poses: AddCurve stores a curve with its keys in order, Evaluate
 * finds its value at a moment, and Sample writes the values to the objects the paths name. A clip
 * keeps no playback position; the caller passes the time, so one clip can drive several objects.
 */
#include "engine/render/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : _name(std::move(name)), _length(std::max(length, 0.0f)), _loop(loop) {}

void AnimationClip::AddCurve(Curve curve) {
    // The stable sort keeps keys of equal time in the order given, so two keys at one time make a
    // step: the first ends the ramp before it, the second starts the next.
    std::stable_sort(curve.keys.begin(), curve.keys.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
    _curves.push_back(std::move(curve));
}

Vec4 AnimationClip::Evaluate(const Curve& curve, float time) const {
    if (curve.keys.empty()) return Vec4(0);
    // A time that is not a number (a broken frame time upstream) shows the first key; infinity loops back
    // to the start or holds the last key, as far as the clip can tell it apart.
    if (std::isnan(time) || (_loop && std::isinf(time))) time = 0;
    float t = time;
    if (_loop && _length > 0)
        t = std::fmod(std::max(time, 0.0f), _length);
    else
        t = std::clamp(time, 0.0f, _length > 0 ? _length : time);
    const auto& k = curve.keys;
    if (t <= k.front().time) return k.front().value;
    if (t >= k.back().time) return k.back().value;
    auto hi = std::upper_bound(k.begin(), k.end(), t, [](float v, const Key& key) { return v < key.time; });
    if (hi == k.end()) return k.back().value;
    auto lo = hi - 1;
    float span = hi->time - lo->time;
    // Keys at 0 and 2 with t = 0.5 give u = 0.25, a quarter of the way to the later key.
    float u = span > 0 ? (t - lo->time) / span : 1.0f;
    return glm::mix(lo->value, hi->value, u);
}

void AnimationClip::Sample(SceneObject& root, float time) const {
    for (const Curve& c : _curves) {
        SceneObject* target = c.path.empty() ? &root : root.FindChild(c.path);
        if (!target) continue;
        Vec4 v = Evaluate(c, time);
        Transform& t = target->GetTransform();
        switch (c.property) {
        case Property::LocalPosition:
            t.SetLocalPosition(Vec3(v));
            break;
        case Property::LocalEulerAngles:
            t.SetLocalEulerAngles(Vec3(v));
            break;
        case Property::LocalScale:
            t.SetLocalScale(Vec3(v));
            break;
        case Property::Active:
            // The flag is interpolated like other values, so between keys of 0 and 1 it switches
            // just past halfway.
            target->SetActive(v.x > 0.5f);
            break;
        case Property::SpriteColor:
            if (auto* s = target->GetComponent<SpriteRenderer>()) s->color = Color(v.x, v.y, v.z, v.w);
            break;
        case Property::MaterialColor:
            if (auto* r = target->GetComponent<Renderer>())
                r->GetMaterial().SetColor(c.name.empty() ? "_Color" : c.name, Color(v.x, v.y, v.z, v.w));
            break;
        case Property::MaterialFloat:
            if (auto* r = target->GetComponent<Renderer>()) r->GetMaterial().SetFloat(c.name, v.x);
            break;
        }
    }
}

} // namespace engine
