/*
 * Takes instances of registered prefabs from an object pool, hands them back and takes them again,
 * checking identity, active flag, parent and pose at each stage. The fixture registers prefabs and
 * a scene, loads the data assets that name those prefabs, then loads the scene and resolves the
 * pool from its context. A probe component on the prefabs records what it sees at activation,
 * which is how the order of steps inside the pool becomes visible. Time passes only when a test
 * steps the application, so waits can be checked from both sides of their limit.
 */
#include <gtest/gtest.h>

#include "Gearbox/ObjectPool/ExampleObjectsSpawner.h"
#include "Gearbox/ObjectPool/IObjectPool.h"
#include "Gearbox/ObjectPool/ObjectPool.h"
#include "Gearbox/ObjectPool/ObjectPoolInstaller.h"
#include "Gearbox/ObjectPool/ObjectReturnerAtPool.h"
#include "Gearbox/ObjectPool/PoolableObjectData.h"
#include "Gearbox/ObjectPool/PoolableObjectInfo.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/FindObjects.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Context.h"
#include "engine/di/Instantiator.h"
#include "engine/di/Prefab.h"
#include "tests/support/TestApp.h"

using namespace Gearbox::ObjectPool;
using engine::Vec3;

namespace {

// Remembers where its object was when enabled and how often, and a value the pool must not reset.
class Probe : public engine::Component {
public:
    int enables = 0;
    int state = 0;
    Vec3 positionWhenEnabled{0};

protected:
    void OnEnable() override {
        ++enables;
        // Read during activation, so a pool that placed the object only afterwards would leave a
        // wrong position here.
        positionWhenEnabled = GetTransform().Position();
    }
};

class ObjectPoolTest : public ::testing::Test {
protected:
    ObjectPoolTest() {
        engine::PrefabRegistry::Register("PoolTest/Text",
                                         [](engine::SceneObject& root) { root.AddComponent<Probe>(); });
        engine::PrefabRegistry::Register("PoolTest/Burst", [](engine::SceneObject& root) {
            root.AddComponent<Probe>();
            // One second of life; the returner test steps to just below and just above this value.
            root.AddComponent<ObjectReturnerAtPool>().Configure({.lifeTime = 1.0f});
        });
        // The template string must equal the name the prefab was registered under above.
        text = &engine::AssetDatabase::LoadFromText<PoolableObjectData>("PoolTestText",
                                                                        R"({"_template": "PoolTest/Text"})");
        burst = &engine::AssetDatabase::LoadFromText<PoolableObjectData>(
            "PoolTestBurst", R"({"_template": "PoolTest/Burst"})");
        engine::SceneRegistry::Register("Tests/Pool", [](engine::Scene& scene) {
            engine::AssetDatabase::LoadFromText<ObjectPoolInstaller>("ObjectPoolInstaller", "{}")
                .InstallBindings(scene.GetContext());
        });
        app.LoadScene("Tests/Pool");
        // The bindings are made by the scene builder, so the pool can be resolved only after
        // LoadScene.
        pool = &engine::SceneManager::GetActiveScene().GetContext().Resolve<IObjectPool>();
    }

    // Constructed before the constructor body runs, which already needs it; the raw pointers below
    // own nothing.
    testing_support::TestApp app;
    const PoolableObjectData* text = nullptr;
    const PoolableObjectData* burst = nullptr;
    IObjectPool* pool = nullptr;
};

} // namespace

TEST_F(ObjectPoolTest, ReturnedInstancesAreReusedFirstInFirstOut) {
    engine::SceneObject* x = pool->GetObject(*text);
    ASSERT_NE(x, nullptr);
    EXPECT_TRUE(x->ActiveSelf());
    ASSERT_NE(x->GetComponent<PoolableObjectInfo>(), nullptr);
    EXPECT_EQ(x->GetComponent<PoolableObjectInfo>()->Data, text);
    engine::SceneObject* y = pool->GetObject(*text);
    EXPECT_NE(x, y);
    // x goes back before y, and the takes below expect that order; a last-in first-out pool would
    // give y first.
    pool->ReturnObject(*x);
    pool->ReturnObject(*y);
    EXPECT_FALSE(x->ActiveSelf());
    EXPECT_EQ(pool->GetObject(*text), x);
    EXPECT_EQ(pool->GetObject(*text), y);
    EXPECT_EQ(engine::FindObjectsOfType<Probe>().size(), 2u); // nothing new was made
}

TEST_F(ObjectPoolTest, ReturningTwiceQueuesOnceAndForeignObjectsAreOnlyParked) {
    engine::SceneObject* x = pool->GetObject(*text);
    pool->ReturnObject(*x);
    // If this queued x a second time, both takes below would return x and two users would share
    // one instance.
    pool->ReturnObject(*x);
    EXPECT_EQ(pool->GetObject(*text), x);
    EXPECT_NE(pool->GetObject(*text), x);

    auto& parent = engine::SceneObject::Create("Parent");
    // Made directly rather than taken from the pool, with a parent so that the detaching on return
    // can be seen.
    auto& foreign = engine::SceneObject::Create("Foreign", &parent.GetTransform());
    pool->ReturnObject(foreign);
    EXPECT_FALSE(foreign.ActiveSelf());
    EXPECT_EQ(foreign.Parent(), nullptr);
    EXPECT_TRUE(foreign.IsAlive());
}

TEST_F(ObjectPoolTest, AnInstanceIsPlacedBeforeItIsActivatedAndKeepsItsState) {
    auto& parent = engine::SceneObject::Create("Parent");
    parent.GetTransform().SetPosition({10, 0, 0});
    // The position counts from the parent here: (10, 0, 0) plus (1, 2, 3) gives (11, 2, 3). The
    // probe saw that value, so parent and position were both set before activation.
    engine::SceneObject* x = pool->GetObject(*text, Vec3(1, 2, 3), false, true, &parent.GetTransform());
    auto* probe = x->GetComponent<Probe>();
    EXPECT_EQ(x->Parent(), &parent);
    EXPECT_EQ(probe->positionWhenEnabled, Vec3(11, 2, 3));
    probe->state = 7;
    x->GetTransform().SetLocalScale({2, 2, 2});
    pool->ReturnObject(*x);
    EXPECT_EQ(x->Parent(), nullptr);
    EXPECT_EQ(x->GetTransform().Position(), Vec3(11, 2, 3)); // world pose kept on the way back

    engine::SceneObject* again = pool->GetObject(*text, Vec3(5, 0, 0), true, Vec3(0, 90, 0), true, true);
    ASSERT_EQ(again, x);
    EXPECT_EQ(probe->state, 7);
    // Two takes make two activations on the same component; together with the kept state this
    // shows that the instance was not rebuilt.
    EXPECT_EQ(probe->enables, 2);
    // Position and rotation are set anew on each of these takes, but a scale changed by the last
    // user stays.
    EXPECT_EQ(x->GetTransform().LocalScale(), Vec3(2, 2, 2));
    EXPECT_EQ(probe->positionWhenEnabled, Vec3(5, 0, 0));
    EXPECT_NEAR(x->GetTransform().EulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(ObjectPoolTest, ReturnerCountsFromActivationInGameTime) {
    // IdleCount is called on the concrete class; the unchecked cast relies on the installer having
    // bound an ObjectPool.
    auto& impl = static_cast<ObjectPool&>(*pool);
    // Passing false hands the instance out still inactive, so the test chooses when its life
    // begins.
    engine::SceneObject* b = pool->GetObject(*burst, false);
    app.StepSeconds(2.0f);
    EXPECT_EQ(impl.IdleCount(*burst), 0u); // not counting while inactive
    b->SetActive(true);
    app.StepSeconds(0.9f);
    EXPECT_TRUE(b->ActiveSelf());
    // 0.9 s and 0.2 s make 1.1 s since activation, just past the lifetime of 1 s.
    app.StepSeconds(0.2f);
    EXPECT_FALSE(b->ActiveSelf());
    EXPECT_EQ(impl.IdleCount(*burst), 1u);

    EXPECT_EQ(pool->GetObject(*burst), b);
    app.StepSeconds(0.5f);
    b->SetActive(false); // ends the wait
    b->SetActive(true);  // and starts a new one
    // Now 1.2 s since the take but only 0.7 s since the restart, so a wait that had survived the
    // deactivation would already have returned b. The next 0.4 s brings the new wait to 1.1 s.
    app.StepSeconds(0.7f);
    EXPECT_TRUE(b->ActiveSelf());
    app.StepSeconds(0.4f);
    EXPECT_FALSE(b->ActiveSelf());
}

TEST_F(ObjectPoolTest, ExampleSpawnerTakesOneOfEachKindPerRoundWhileEnabled) {
    auto& spot = engine::SceneObject::Create("Spot");
    spot.GetTransform().SetPosition({0, 3, 0});
    engine::Ref<engine::Transform> spotRef(spot.GetTransform());
    // A local copy, captured by value, keeps the registered builder free of any reference to the
    // fixture.
    const PoolableObjectData* kind = text;
    const auto& prefab =
        engine::PrefabRegistry::Register("PoolTest/Spawner", [kind, spotRef](engine::SceneObject& root) {
            root.AddComponent<ExampleObjectsSpawner>().Configure(
                {.spawnDelay = 0.5f, .datas = {kind}, .positions = {spotRef}});
        });
    engine::SceneObject& spawner = engine::Instantiator::Instantiate(prefab);
    app.StepSeconds(1.1f);
    auto probes = engine::FindObjectsOfType<Probe>();
    ASSERT_EQ(probes.size(), 3u); // at the first frame, after 0.5 s and after 1 s
    EXPECT_EQ(probes[0]->positionWhenEnabled, Vec3(0, 3, 0));
    spawner.GetComponent<ExampleObjectsSpawner>()->SetEnabled(false);
    // Four more rounds of 0.5 s would fit in here if disabling did not stop the spawning.
    app.StepSeconds(2.0f);
    EXPECT_EQ(engine::FindObjectsOfType<Probe>().size(), 3u);
}

TEST_F(ObjectPoolTest, AKindWithoutATemplateGivesNothing) {
    auto& empty = engine::AssetDatabase::LoadFromText<PoolableObjectData>("PoolTestEmpty", "{}");
    // Must exist before the call below so that it catches the error logged there.
    engine::CaptureLogSink log;
    EXPECT_EQ(pool->GetObject(empty), nullptr);
    EXPECT_TRUE(log.ContainsError("has no template"));
}

TEST_F(ObjectPoolTest, AnIdleInstanceDestroyedElsewhereIsSkipped) {
    engine::SceneObject* x = pool->GetObject(*text);
    pool->ReturnObject(*x);
    // x is idle in the pool at this point, so the next take meets a dead entry and has to pass
    // over it to give a live object.
    engine::SceneObject::Destroy(x);
    engine::SceneObject* y = pool->GetObject(*text);
    ASSERT_NE(y, nullptr);
    EXPECT_TRUE(y->IsAlive());
    EXPECT_TRUE(y->ActiveSelf());
}
