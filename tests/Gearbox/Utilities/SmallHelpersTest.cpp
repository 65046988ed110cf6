/*
 * Checks small helpers: two components that write the global time scale when enabled, one that
 * carries its object over scene loads, and a SetActive that tolerates missing objects. Since the
 * components act on being enabled, most tests create the object inactive, configure it and only
 * then switch it on. The fixture loads an empty scene in its constructor, so a test can create
 * objects at once.
 */
#include <gtest/gtest.h>

#include "Gearbox/Utilities/KeepBetweenScenes.h"
#include "Gearbox/Utilities/SceneObjectExtension.h"
#include "Gearbox/Utilities/TimeScaleEnabler.h"
#include "Gearbox/Utilities/TimeScaleSetter.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "tests/support/TestApp.h"

using namespace Gearbox::Utilities;

namespace {

class SmallHelpersTest : public ::testing::Test {
protected:
    SmallHelpersTest() { app.LoadEmptyScene(); }

    // Returns the component for configuring and hands the object back through `object`, so the
    // caller decides when to enable it. Adding T to an active object would let it act with its
    // default settings before Configure is called.
    template <class T>
    T& AddInactive(const char* name, engine::SceneObject*& object) {
        object = &engine::SceneObject::Create(name);
        object->SetActive(false);
        return object->AddComponent<T>();
    }

    testing_support::TestApp app;
};

} // namespace

// Each enabler saves the scale it finds and writes that back when disabled. A saves 0.8 and sets
// 0, B saves 0 and sets 0.5; disabling A restores 0.8, then disabling B restores 0. The saved
// values do not form a stack, so the order of disabling decides the final scale.
TEST_F(SmallHelpersTest, TimeScaleEnablerPausesAndRestoresWhatItFound) {
    engine::SceneObject *a, *b;
    AddInactive<TimeScaleEnabler>("A", a);
    AddInactive<TimeScaleEnabler>("B", b).Configure({.enableTimeScale = 0.5f});
    engine::Time::timeScale = 0.8f;
    a->SetActive(true);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.0f);
    // Frames still run at scale 0, but scaled time does not advance.
    app.Step(3);
    EXPECT_FLOAT_EQ(engine::Time::time, 0.0f);
    b->SetActive(true); // finds 0
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.5f);
    a->SetActive(false);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.8f);
    b->SetActive(false);
    // Disabled in the order they were enabled: the second one's find wins.
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.0f);
}

// Unlike the enabler, the setter restores nothing: with the scale changed to 1 by hand, disabling
// leaves it at 1, and the next enable writes 2 again.
TEST_F(SmallHelpersTest, TimeScaleSetterSetsOnEveryEnable) {
    engine::SceneObject* o;
    AddInactive<TimeScaleSetter>("S", o).Configure({.timeScale = 2.0f});
    engine::Time::timeScale = 1.0f;
    o->SetActive(true);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 2.0f);
    engine::Time::timeScale = 1.0f;
    o->SetActive(false);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);
    o->SetActive(true);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 2.0f);
}

// The component takes effect on activation, so the object is switched on before the second scene
// loads. Its child travels with it, while Other goes with the old scene and its reference turns
// empty.
TEST_F(SmallHelpersTest, KeepBetweenScenesSurvivesALoad) {
    engine::SceneObject* kept;
    AddInactive<KeepBetweenScenes>("Kept", kept);
    auto& child = engine::SceneObject::Create("Child", &kept->GetTransform());
    auto& other = engine::SceneObject::Create("Other");
    engine::Ref<engine::SceneObject> keptRef(kept), childRef(child), otherRef(other);
    kept->SetActive(true);
    app.LoadEmptyScene("Tests/Second");
    EXPECT_TRUE(keptRef);
    EXPECT_TRUE(childRef);
    EXPECT_FALSE(otherRef);
    EXPECT_EQ(keptRef->GetScene(), &engine::SceneManager::KeptScene());
}

// Both kinds of missing object are covered: a reference whose object has been destroyed, and a
// plain null.
TEST_F(SmallHelpersTest, SetActiveSafeIgnoresMissingObjects) {
    auto& o = engine::SceneObject::Create("O");
    SceneObjectExtension::SetActiveSafe(&o, false);
    EXPECT_FALSE(o.ActiveSelf());
    engine::Ref<engine::SceneObject> ref(o);
    engine::SceneObject::Destroy(&o);
    SceneObjectExtension::SetActiveSafe(ref, true);
    SceneObjectExtension::SetActiveSafe(nullptr, true);
    EXPECT_FALSE(ref);
}

namespace {
// The counter is static and so sums over all instances; a test has to zero it before use.
class EnableCounter : public engine::Component {
public:
    static inline int enables = 0;

protected:
    void OnEnable() override { ++enables; }
};
} // namespace

// Here the object is active while its scene is still being built. Moving it to the kept scene must
// not enable its components a second time, so the count stays at 1 through another load and two
// frames.
TEST_F(SmallHelpersTest, KeepBetweenScenesFromASceneBuilderIsEnabledOnce) {
    EnableCounter::enables = 0;
    engine::SceneRegistry::Register("Tests/WithKept", [](engine::Scene& scene) {
        auto& o = scene.CreateObject("Music");
        o.AddComponent<KeepBetweenScenes>();
        o.AddComponent<EnableCounter>();
    });
    app.LoadScene("Tests/WithKept");
    EXPECT_EQ(EnableCounter::enables, 1);
    app.LoadEmptyScene("Tests/Third");
    app.Step(2);
    engine::SceneObject* music = app.FindObject("Music");
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->ActiveInHierarchy());
    EXPECT_EQ(EnableCounter::enables, 1);
}
