/*
 * Checks which object receives a touch and which events it gets, from hit testing through press,
 * drag and release. Buttons with click counters show who took a tap, while Recorder writes down
 * the exact order of events on one object. HoleFilter and FixedRaycaster stand in for a shaped
 * overlay and for a 3D camera, so hit testing can be steered by plain numbers. Most tests lay
 * elements over each other and compare the counters after each tap; a counter that stays put
 * matters as much as one that grows. The counters are running totals, so the order of the taps is
 * part of each expectation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/WorldRaycaster.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

/// Records every pointer event its object receives.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IDropHandler {
public:
    // One list for all kinds of event, so a comparison checks their order as well as their number.
    std::vector<std::string> log;
    void OnPointerDown(PointerEventData&) override { log.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { log.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { log.push_back("click"); }
    void OnBeginDrag(PointerEventData&) override { log.push_back("begin"); }
    void OnDrag(PointerEventData&) override { log.push_back("drag"); }
    void OnEndDrag(PointerEventData&) override { log.push_back("end"); }
    void OnDrop(PointerEventData&) override { log.push_back("drop"); }
};

/// Lets touches through a round hole, like the tutorial overlay.
class HoleFilter : public Component, public IRaycastFilter {
public:
    Vec2 centre{0, 0};
    // At 0 only the exact centre lets a touch through.
    float radius = 0;
    // True means the element is hit here, false that the touch passes on to what lies behind. With
    // centre (500, 500) and radius 80, the point (420, 420) is about 113 away and is hit, while
    // the centre itself is let through. A point exactly on the rim also passes.
    bool IsRaycastLocationValid(Vec2 p) const override { return glm::length(p - centre) > radius; }
};

/// A 3D raycaster that reports one fixed object at a fixed distance wherever the pointer is.
class FixedRaycaster : public WorldRaycaster {
public:
    Ref<SceneObject> target;
    float distance = 0;
    // Appends to the list and never clears it, since it may already hold other hits. The position
    // is only copied into the result, so the target is reported even where nothing is drawn. The
    // world flag and the distance are what the order among hits is checked by.
    void Raycast(Vec2 p, std::vector<RaycastResult>& out) override {
        RaycastResult r;
        r.gameObject = target;
        r.screenPosition = p;
        r.isWorld = true;
        r.distance = distance;
        out.push_back(r);
    }
};

class EventSystemTest : public ui_test::UiFixture {
protected:
    // Places an image, which is what a touch hits, and puts the button on the same object. The
    // counter is held by pointer, so it has to outlive the clicks; the tests pass locals of their
    // own body.
    Button& ButtonAt(const std::string& name, Vec2 pos, Vec2 size, int* clicks) {
        auto& img = ImageAt(name, pos, size);
        auto& b = img.GetObject().AddComponent<Button>();
        b.onClick.SubscribeUnowned([clicks] { ++*clicks; });
        return b;
    }
};

TEST_F(EventSystemTest, TheFrontMostElementTakesTheClick) {
    int back = 0, front = 0;
    ButtonAt("Back", {100, 100}, {400, 400}, &back);
    ButtonAt("Front", {200, 200}, {100, 100}, &front); // later sibling: drawn in front
    app->Step();
    // The point lies in both squares, 100..500 and 200..300, yet only one counter may move.
    Tap({250, 250});
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 0);
    Tap({150, 150}); // only the back one is there
    EXPECT_EQ(back, 1);
    Tap({700, 700}); // nothing there
    EXPECT_EQ(front + back, 2);

    // A canvas with a higher sorting order is in front of the first one, whatever the hierarchy says.
    auto& overlay = RectTransform::Create("Overlay");
    overlay.GetObject().AddComponent<Canvas>().sortingOrder = 5;
    int top = 0;
    auto& img = ImageAt("Top", {0, 0}, {1080, 1920}, &overlay);
    img.GetObject().AddComponent<Button>().onClick.SubscribeUnowned([&] { ++top; });
    app->Step();
    // The same point as the first tap, now covered by the other canvas: its button counts one and
    // the front button's count stays at 1.
    Tap({250, 250});
    EXPECT_EQ(top, 1);
    EXPECT_EQ(front, 1);
}

TEST_F(EventSystemTest, ReorderingAndReparentingChangeWhoIsInFront) {
    int back = 0, front = 0;
    Button& b = ButtonAt("Back", {100, 100}, {400, 400}, &back);
    ButtonAt("Front", {200, 200}, {100, 100}, &front);
    app->Step();
    // Siblings are drawn in order, so the last one is in front and is the first to be hit.
    b.GetTransform().SetAsLastSibling(); // brought to the front
    Tap({250, 250});
    EXPECT_EQ(back, 1);
    EXPECT_EQ(front, 0);

    // Moved under another canvas drawn behind: the front button wins again.
    auto& under = RectTransform::Create("Under");
    under.GetObject().AddComponent<Canvas>().sortingOrder = -1;
    // The button was the last sibling on its old canvas; now the lower sorting order of its new
    // canvas decides. The front counter was still 0, so the 1 below comes from this tap alone.
    b.GetTransform().SetParent(&under.GetTransform(), true);
    Tap({250, 250});
    EXPECT_EQ(front, 1);
}

TEST_F(EventSystemTest, AFilterLetsTouchesThroughItsHole) {
    int below = 0, overlayClicks = 0;
    ButtonAt("Target", {400, 400}, {200, 200}, &below);
    auto& overlay = ButtonAt("Overlay", {0, 0}, {1080, 1920}, &overlayClicks);
    // The filter sits on the same object as the overlay's image and decides for that image only;
    // the target below has none.
    auto& hole = overlay.GetObject().AddComponent<HoleFilter>();
    hole.centre = {500, 500};
    hole.radius = 80;
    app->Step();
    Tap({500, 500});
    EXPECT_EQ(below, 1);
    EXPECT_EQ(overlayClicks, 0);
    Tap({420, 420}); // on the target but outside the hole: the overlay blocks it
    EXPECT_EQ(below, 1);
    EXPECT_EQ(overlayClicks, 1);
    // The tap at the hole's centre, which reached the target before, now stops at the overlay.
    hole.SetEnabled(false); // a disabled filter filters nothing
    Tap({500, 500});
    EXPECT_EQ(overlayClicks, 2);
}

// Goes through the ways a control can be out of action, one at a time, undoing each before the
// next. They fall into two kinds: the control does nothing but its image still stops the touch, so
// the counter behind stays at 0, or the image is not hit at all and the counter behind goes up by
// one.
TEST_F(EventSystemTest, ADisabledControlGetsNothing) {
    int clicks = 0, behind = 0;
    ButtonAt("Behind", {0, 0}, {1080, 1920}, &behind);
    Button& b = ButtonAt("Button", {100, 100}, {200, 200}, &clicks);
    app->Step();

    b.SetInteractable(false);
    Tap({150, 150});
    b.SetInteractable(true);
    // The group is on the button's own object, so a group governs the object it sits on and not
    // just those below it.
    auto& group = b.GetObject().AddComponent<CanvasGroup>();
    group.SetInteractable(false);
    Tap({150, 150});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(behind, 0) << "a non-interactable control still blocks the touch";
    group.SetInteractable(true);

    b.SetEnabled(false); // a disabled component is not a handler; the image still blocks
    Tap({150, 150});
    b.SetEnabled(true);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(behind, 0);

    b.GetObject().SetActive(false); // an inactive object is not hit at all
    Tap({150, 150});
    EXPECT_EQ(behind, 1);
    b.GetObject().SetActive(true);

    group.blocksRaycasts = false; // a group that lets touches through
    Tap({150, 150});
    EXPECT_EQ(behind, 2);
    group.blocksRaycasts = true;

    b.GetComponent<Image>()->SetRaycastTarget(false);
    Tap({150, 150});
    EXPECT_EQ(behind, 3);
    b.GetComponent<Image>()->SetRaycastTarget(true);

    // With everything restored the button gets exactly one click, so each earlier silence came
    // from the setting under test and none of them left a trace.
    Tap({150, 150});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, PressDragAndReleaseReachTheRightObjects) {
    auto& source = ImageAt("Source", {100, 100}, {100, 100});
    auto& rec = source.GetObject().AddComponent<Recorder>();
    auto& target = ImageAt("Target", {600, 600}, {100, 100});
    auto& drop = target.GetObject().AddComponent<Recorder>();
    app->Step();

    // The first move is already well past the drag threshold, so begin comes before the first of
    // the five drag entries. The release reaches the pressed object as up and then end, while the
    // object under the pointer gets the drop and nothing else.
    app->Drag({150, 150}, {650, 650}, 5);
    app->Step();
    EXPECT_EQ(rec.log, (std::vector<std::string>{"down", "begin", "drag", "drag", "drag", "drag", "drag",
                                                 "up", "end"}));
    EXPECT_EQ(drop.log, std::vector<std::string>{"drop"}) << "a release over another object is no click";

    rec.log.clear();
    // The pointer moves only 5 along x, so no begin, drag or end may appear and the click
    // survives.
    app->Drag({150, 150}, {155, 150}, 2); // under the drag threshold: a plain click
    app->Step();
    EXPECT_EQ(rec.log, (std::vector<std::string>{"down", "up", "click"}));

    // The handler may sit on a parent of the hit graphic.
    rec.log.clear();
    // The child covers 100..120 on both axes and has no handler, so the tap at (110, 110) hits it
    // and the events go up to the source's recorder.
    ImageAt("Child", {0, 0}, {20, 20}, source.GetRectTransform());
    app->Step();
    Tap({110, 110});
    EXPECT_EQ(rec.log, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(EventSystemTest, ADragTakenByAnotherObjectCancelsTheClick) {
    auto& list = ImageAt("List", {0, 0}, {1080, 1920});
    // Implements the drag handler alone, without begin or end, which is enough to be chosen as the
    // object being dragged.
    struct DragOnly : Component, IDragHandler {
        int drags = 0;
        void OnDrag(PointerEventData&) override { ++drags; }
    };
    auto& scroller = list.GetObject().AddComponent<DragOnly>();
    int clicks = 0;
    auto& btn = ImageAt("Button", {100, 100}, {300, 300}, list.GetRectTransform());
    btn.GetObject().AddComponent<Button>().onClick.SubscribeUnowned([&] { ++clicks; });
    app->Step();
    // Both ends lie inside the button, 100..400, so the click is not lost by leaving it. It is
    // lost because the drag went to the list above it.
    app->Drag({150, 150}, {250, 250}, 4);
    app->Step();
    EXPECT_GT(scroller.drags, 0);
    EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, RaycastAllListsInterfaceFrontMostFirstThenWorldHits) {
    ImageAt("A", {0, 0}, {500, 500});
    ImageAt("B", {100, 100}, {500, 500});
    auto& c = ImageAt("C", {200, 200}, {500, 500});
    // C covers the tested point and is the last sibling, but as no raycast target it must be
    // missing from the hits.
    c.SetRaycastTarget(false);
    SceneObject& cube = SceneObject::Create("Cube");
    auto& es = EventSystem::Current();
    auto& raycaster = SceneObject::Create("Camera").AddComponent<FixedRaycaster>();
    raycaster.target = &cube;
    raycaster.distance = 4;
    app->Step();
    // The point lies in A, B and C. B comes before A as the later sibling, and the cube comes last
    // because world hits follow the interface.
    auto hits = es.RaycastAll({300, 300});
    std::vector<std::string> names;
    for (auto& h : hits)
        names.push_back(h.gameObject->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"B", "A", "Cube"}));
    EXPECT_TRUE(es.IsPointerOverInterface({300, 300}));
    // The raycaster reports the cube here too, so a world hit does not count as interface.
    EXPECT_FALSE(es.IsPointerOverInterface({800, 800}));

    // With no interface under the pointer the 3D object takes the press.
    auto& rec = cube.AddComponent<Recorder>();
    Tap({800, 800});
    EXPECT_EQ(rec.log, (std::vector<std::string>{"down", "up", "click"}));
    // A and B have no handlers of their own, yet the press must not fall through them to the cube.
    Tap({300, 300});
    EXPECT_EQ(rec.log.size(), 3u) << "the interface in front shields the 3D object";
}

TEST_F(EventSystemTest, EveryLiveRaycasterIsAskedAndTheirHitsMergeNearestFirst) {
    ImageAt("Panel", {0, 0}, {200, 200});
    auto& es = EventSystem::Current();
    auto names = [&](Vec2 p) {
        std::vector<std::string> out;
        for (auto& h : es.RaycastAll(p))
            out.push_back(h.gameObject->Name());
        return out;
    };
    // Makes a camera object with a raycaster and a separate object for it to report, so either can
    // be changed or destroyed without the other. The returned reference lets a test change the
    // distance later.
    auto raycasterFor = [&](const std::string& name, float distance) -> FixedRaycaster& {
        auto& r = SceneObject::Create(name + " Camera").AddComponent<FixedRaycaster>();
        r.target = &SceneObject::Create(name);
        r.distance = distance;
        return r;
    };
    // Joined in the order 9, 3, 5, so a list sorted by distance cannot be mistaken for one in
    // joining order.
    FixedRaycaster& far = raycasterFor("Far", 9);
    FixedRaycaster& near = raycasterFor("Near", 3);
    FixedRaycaster& mid = raycasterFor("Mid", 5);
    auto& nearRec = near.target->AddComponent<Recorder>();
    auto& midRec = mid.target->AddComponent<Recorder>();
    app->Step();

    EXPECT_EQ(names({100, 100}), (std::vector<std::string>{"Panel", "Near", "Mid", "Far"}))
        << "the interface first, then every camera's hits by distance";
    Tap({500, 500});
    EXPECT_EQ(nearRec.log, (std::vector<std::string>{"down", "up", "click"})) << "the nearest hit is pressed";

    // Disabling takes the raycaster out at once: the next question is asked without a step.
    near.SetEnabled(false);
    EXPECT_EQ(names({500, 500}), (std::vector<std::string>{"Mid", "Far"})) << "the others stay in place";
    Tap({500, 500});
    EXPECT_EQ(midRec.log, (std::vector<std::string>{"down", "up", "click"}));
    EXPECT_EQ(nearRec.log.size(), 3u);

    // Destroys the camera's object and not the one it reports. The hit goes because its raycaster
    // is gone, and mid must not be used after this.
    SceneObject::Destroy(&mid.GetObject());
    EXPECT_EQ(names({500, 500}), std::vector<std::string>{"Far"});
    // Enabling already brings the raycaster back, so the explicit call below is the second
    // joining. Far and Near make the count of 2.
    near.SetEnabled(true);
    es.AddRaycaster(near); // joining twice counts once
    EXPECT_EQ(names({500, 500}), (std::vector<std::string>{"Near", "Far"}));
    EXPECT_EQ(es.Raycasters().size(), 2u);

    // Equal distances keep the order the raycasters joined in.
    far.distance = 3;
    EXPECT_EQ(names({500, 500}), (std::vector<std::string>{"Far", "Near"}));
}

TEST_F(EventSystemTest, AHandlerDestroyedDuringThePressIsSkipped) {
    auto& img = ImageAt("Doomed", {0, 0}, {200, 200});
    auto& rec = img.GetObject().AddComponent<Recorder>();
    app->Step();
    app->PointerDown({50, 50});
    app->Step();
    EXPECT_EQ(rec.log, std::vector<std::string>{"down"});
    // The object goes between press and release, while it is the one being pressed. Its recorder
    // goes with it, so rec cannot be read from here on and the test passes by getting through the
    // step.
    SceneObject::Destroy(&img.GetObject());
    app->PointerUp({50, 50});
    app->Step(); // must neither crash nor deliver
}

} // namespace
