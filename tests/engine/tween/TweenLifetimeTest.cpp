// Tweens die with the object they were created for, at the moment it is destroyed: their setters and
// callbacks reach into that object's memory, which is freed at the end of the frame.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "tests/support/TestApp.h"

using namespace engine::tween;
using engine::Quat;
using engine::SceneObject;
using engine::Vec3;

namespace {

// Animates its own field; its callbacks count into a counter it points at, so anything that runs after the
// component is freed reads freed memory.
struct Fader : engine::Component {
    float alpha = 0.0f;
    int* kills = nullptr;
    bool destroyInLateUpdate = false;
    void LateUpdate() override {
        if (destroyInLateUpdate) SceneObject::Destroy(&GetObject());
    }
};

struct OwnedForm {
    std::string name;
    std::function<Tween(Fader&)> make;
};
const std::vector<OwnedForm>& OwnedForms() {
    static const std::vector<OwnedForm> forms = {
        {"To",
         [](Fader& f) {
             return To(
                 f, [&f] { return f.alpha; }, [&f](const float& a) { f.alpha = a; }, 1.0f, 1.0f);
         }},
        {"FromTo",
         [](Fader& f) { return FromTo(f, 0.0f, 1.0f, 1.0f, [&f](const float& a) { f.alpha = a; }); }},
        {"ToRotation euler",
         [](Fader& f) {
             return ToRotation(
                 f, [] { return Quat(1, 0, 0, 0); }, [&f](const Quat& q) { f.alpha = q.w; }, Vec3(0, 90, 0),
                 1.0f);
         }},
        {"ToRotation quaternion",
         [](Fader& f) {
             return ToRotation(
                 f, [] { return Quat(1, 0, 0, 0); }, [&f](const Quat& q) { f.alpha = q.w; }, Quat(0, 0, 1, 0),
                 1.0f);
         }},
        {"NewSequence",
         [](Fader& f) {
             Sequence s = NewSequence(f);
             s.AppendInterval(0.5f).AppendCallback([&f] { f.alpha = 1.0f; }).AppendInterval(0.5f);
             return Tween(s);
         }},
    };
    return forms;
}

class TweenLifetimeTest : public ::testing::Test {
protected:
    TweenLifetimeTest() { app.LoadEmptyScene(); }
    Fader& NewFader() {
        auto& f = SceneObject::Create("Fader").AddComponent<Fader>();
        f.kills = &kills;
        return f;
    }
    testing_support::TestApp app;
    int kills = 0;
};

} // namespace

TEST_F(TweenLifetimeTest, OwnedTweensDieWhenTheirOwnerIsDestroyedNotWhenItIsInactive) {
    for (const auto& form : OwnedForms()) {
        SCOPED_TRACE(form.name);
        kills = 0;
        Fader& f = NewFader();
        Tween t = form.make(f).OnKill([&f] { ++*f.kills; });
        f.GetObject().SetActive(false);
        app.Step(3);
        EXPECT_TRUE(t.IsPlaying()) << "an inactive owner keeps its tweens";
        f.GetObject().SetActive(true);
        f.destroyInLateUpdate = true; // after the tween phase: freed before the next one runs
        app.Step(1);
        EXPECT_FALSE(t.IsActive());
        EXPECT_EQ(kills, 1) << "OnKill runs while the owner still exists";
        app.Step(3);
        EXPECT_EQ(kills, 1);
        EXPECT_EQ(TweenManager::Get().ActiveCount(), 0);
    }
}

TEST_F(TweenLifetimeTest, DestroyingTheOwnerComponentAloneKillsItsTweens) {
    Fader& f = NewFader();
    SceneObject& object = f.GetObject();
    Tween t = To(
        f, [&f] { return f.alpha; }, [&f](const float& a) { f.alpha = a; }, 1.0f, 1.0f);
    t.Pause(); // a paused tween must not outlive its owner either
    SceneObject::Destroy(&f);
    EXPECT_FALSE(t.IsActive());
    app.Step(3);
    EXPECT_TRUE(object.IsAlive());
}

// Naming a target (for KillTarget) or a further link never releases the owner the tween was created for.
TEST_F(TweenLifetimeTest, ATargetOrLinkAddsToTheOwnerInsteadOfReplacingIt) {
    auto& keeper = SceneObject::Create("Keeper");
    Fader& a = NewFader();
    Tween targeted = To(
                         a, [&a] { return a.alpha; }, [&a](const float& v) { a.alpha = v; }, 1.0f, 1.0f)
                         .SetTarget(keeper);
    Fader& b = NewFader();
    Tween linked = To(
                       b, [&b] { return b.alpha; }, [&b](const float& v) { b.alpha = v; }, 1.0f, 1.0f)
                       .SetLink(keeper);
    EXPECT_TRUE(IsTweening(keeper));
    a.destroyInLateUpdate = b.destroyInLateUpdate = true;
    app.Step(1);
    EXPECT_FALSE(targeted.IsActive());
    EXPECT_FALSE(linked.IsActive());
    app.Step(3);
    // And the added object counts too.
    Fader& c = NewFader();
    Tween both = To(
                     c, [&c] { return c.alpha; }, [&c](const float& v) { c.alpha = v; }, 1.0f, 1.0f)
                     .SetLink(keeper);
    SceneObject::Destroy(&keeper);
    EXPECT_FALSE(both.IsActive());
}

// Every transform shortcut is bound to the transform's object: killed at the destruction itself, so a
// paused, delayed or completed-but-kept tween cannot linger holding the object's callbacks.
TEST_F(TweenLifetimeTest, TransformShortcutsDieWithTheirObjectAtOnce) {
    using Make = std::function<Tween(engine::Transform&)>;
    const std::vector<std::pair<std::string, Make>> shortcuts = {
        {"Move",
         [](engine::Transform& t) {
             return Move(t, {1, 0, 0}, 1.0f);
         }},
        {"LocalMoveY", [](engine::Transform& t) { return LocalMoveY(t, 1.0f, 1.0f); }},
        {"Rotate",
         [](engine::Transform& t) {
             return Rotate(t, {0, 90, 0}, 1.0f);
         }},
        {"LocalRotateQuaternion",
         [](engine::Transform& t) { return LocalRotateQuaternion(t, Quat(0, 0, 1, 0), 1.0f); }},
        {"Scale", [](engine::Transform& t) { return Scale(t, 2.0f, 1.0f); }},
        {"Path",
         [](engine::Transform& t) {
             return Path(t, {{1, 0, 0}, {1, 1, 0}}, 1.0f);
         }},
        {"PunchScale",
         [](engine::Transform& t) {
             return PunchScale(t, {1, 1, 1}, 1.0f);
         }},
    };
    for (const auto& [name, make] : shortcuts) {
        SCOPED_TRACE(name);
        auto& object = SceneObject::Create("Mover");
        auto& child = SceneObject::Create("Child", &object.GetTransform());
        Tween paused = make(object.GetTransform());
        paused.Pause();
        Tween delayed = make(child.GetTransform()).SetDelay(5.0f);
        Tween kept = make(object.GetTransform()).SetAutoKill(false);
        kept.Complete();
        int killed = 0;
        for (Tween* t : {&paused, &delayed, &kept})
            t->OnKill([&killed] { ++killed; });
        app.Step(1);
        SceneObject::Destroy(&object);
        EXPECT_FALSE(paused.IsActive());
        EXPECT_FALSE(delayed.IsActive());
        EXPECT_FALSE(kept.IsActive());
        EXPECT_EQ(killed, 3);
        EXPECT_EQ(TweenManager::Get().ActiveCount(), 0);
    }
}

// A component that starts many tweens over its life keeps paying little per tween, and ended tweens are
// not kept alive by their owner.
TEST_F(TweenLifetimeTest, AnOwnerDoesNotHoldItsFinishedTweens) {
    Fader& f = NewFader();
    auto probe = std::make_shared<int>(0);
    std::weak_ptr<int> watch = probe;
    To(
        f, [&f] { return f.alpha; }, [&f, probe](const float& a) { f.alpha = a; }, 1.0f, 0.25f);
    probe.reset();
    for (int i = 0; i < 300; ++i)
        FromTo(f, 0.0f, 1.0f, 0.1f, [&f](const float& a) { f.alpha = a; });
    app.Step(30);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(TweenManager::Get().ActiveCount(), 0);
}
