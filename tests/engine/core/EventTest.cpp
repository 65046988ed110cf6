#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {
struct Listener : Component {
    std::vector<int> got;
    void OnValue(int v) { got.push_back(v); }
    void OnOther(int v) { got.push_back(-v); }
};
struct Plain {
    int calls = 0;
    void Handle(int) { ++calls; }
};
} // namespace

TEST(Event, MemberHandlersUnsubscribeByTheSamePairLikeDelegates) {
    testing_support::TestApp app;
    app.LoadEmptyScene();
    Event<int> ev;
    auto& a = SceneObject::Create("a").AddComponent<Listener>();
    auto& b = SceneObject::Create("b").AddComponent<Listener>();
    ev.Subscribe(&a, &Listener::OnValue);
    ev.Subscribe(&a, &Listener::OnValue); // twice: called twice
    ev.Subscribe(&a, &Listener::OnOther);
    ev.Subscribe(&b, &Listener::OnValue);
    ev.Invoke(1);
    EXPECT_EQ(a.got, (std::vector<int>{1, 1, -1}));
    ev.Unsubscribe(&a, &Listener::OnValue); // removes one of the two
    ev.Unsubscribe(&b, &Listener::OnOther); // not subscribed: no effect
    ev.Invoke(2);
    EXPECT_EQ(a.got, (std::vector<int>{1, 1, -1, 2, -2}));
    EXPECT_EQ(b.got, (std::vector<int>{1, 2}));
}

TEST(Event, DeadOwnersAreSkippedAndDropped) {
    testing_support::TestApp app;
    app.LoadEmptyScene();
    Event<int> ev;
    auto& a = SceneObject::Create("a").AddComponent<Listener>();
    ev.Subscribe(&a, &Listener::OnValue);
    int lambdaCalls = 0;
    ev.Subscribe(a, [&](int) { ++lambdaCalls; });
    EXPECT_EQ(ev.Count(), 2u);
    SceneObject::Destroy(&a.GetObject());
    EXPECT_EQ(ev.Count(), 0u);
    ev.Invoke(5); // must not call into the destroyed component
    EXPECT_EQ(lambdaCalls, 0);
    app.Step(); // memory freed; the event still holds nothing that points at it
    ev.Invoke(6);
}

TEST(Event, ReentrantSubscribeUnsubscribeAndRaise) {
    Event<int> ev;
    std::vector<std::string> log;
    EventToken second = 0;
    EventToken first = ev.SubscribeUnowned([&](int v) {
        log.push_back("first" + std::to_string(v));
        ev.Unsubscribe(second); // removed before it is reached
        ev.SubscribeUnowned(
            [&](int w) { log.push_back("added" + std::to_string(w)); }); // called from the next raise
        if (v == 1) ev.Invoke(2);                                        // nested raise
    });
    second = ev.SubscribeUnowned([&](int v) { log.push_back("second" + std::to_string(v)); });
    ev.Invoke(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first1", "first2", "added2"}));
    log.clear();
    ev.Unsubscribe(first);
    ev.Invoke(3);
    EXPECT_EQ(log, (std::vector<std::string>{"added3", "added3"}));
}

TEST(Event, PlainOwnersAndTokens) {
    Event<int> ev;
    Plain p;
    ev.Subscribe(&p, &Plain::Handle);
    EventToken t = ev.SubscribeUnowned([](int) {});
    EXPECT_EQ(ev.Count(), 2u);
    ev.Unsubscribe(t);
    ev.Unsubscribe(&p, &Plain::Handle);
    EXPECT_TRUE(ev.Empty());
    ev.Invoke(1);
    EXPECT_EQ(p.calls, 0);
}

// A callable that reaches into its owner must never run once the owner is gone, neither while the memory
// still exists (the frame it was destroyed in) nor after it was freed; an owner that is only inactive or
// disabled keeps hearing the event.
TEST(Event, CallablesDieWithTheirOwnerButNotWithItsDeactivation) {
    testing_support::TestApp app;
    app.LoadEmptyScene();
    Event<int> ev;
    auto& object = SceneObject::Create("listener");
    auto& a = object.AddComponent<Listener>();
    auto& b = SceneObject::Create("other").AddComponent<Listener>();
    ev.Subscribe(a, [&a](int v) { a.got.push_back(v); });
    ev.Subscribe(b, [&a](int v) { a.got.push_back(-v); }); // owned by b, writes into a's memory
    object.SetActive(false);
    ev.Invoke(1);
    a.SetEnabled(false);
    object.SetActive(true);
    ev.Invoke(2);
    EXPECT_EQ(a.got, (std::vector<int>{1, -1, 2, -2}));
    a.SetEnabled(true);
    SceneObject::Destroy(&b.GetObject()); // its handler must go with it, before a is freed
    SceneObject::Destroy(&object);
    EXPECT_EQ(ev.Count(), 0u);
    app.Step(); // both freed
    ev.Invoke(3);
    EXPECT_TRUE(ev.Empty());
}

// A static event that is seldom raised must not pile up what dead owners' callables hold.
TEST(Event, DeadOwnersCallablesAreLetGoWithoutARaise) {
    testing_support::TestApp app;
    app.LoadEmptyScene();
    Event<> ev;
    std::vector<std::weak_ptr<int>> held;
    for (int i = 0; i < 40; ++i) {
        auto& panel = SceneObject::Create("panel").AddComponent<Listener>();
        auto resource = std::make_shared<int>(i);
        held.push_back(resource);
        ev.Subscribe(panel, [resource] {});
        SceneObject::Destroy(&panel.GetObject());
    }
    const auto alive = std::count_if(held.begin(), held.end(), [](auto& w) { return !w.expired(); });
    EXPECT_LT(alive, 20);
    ev.Invoke();
    EXPECT_TRUE(std::all_of(held.begin(), held.end(), [](auto& w) { return w.expired(); }));
}
