/*
 * Checks that a Ref to an interface type follows the component behind it and reads as empty once
 * that component's object is destroyed. An object that implements the interface without being a
 * component is refused: the Ref stays empty and an error is logged.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {
struct IPool {
    virtual ~IPool() = default;
    virtual int Size() const = 0;
};
// A plain service, not an engine object.
struct Pool final : IPool {
    int Size() const override { return 4; }
};
// A component implementing the same interface.
struct PoolComponent : Component, IPool {
    int Size() const override { return 2; }
};
} // namespace

TEST(Ref, ToAnInterfaceFollowsAComponentAndRefusesAPlainService) {
    testing_support::TestApp app;
    app.LoadEmptyScene();
    auto& component = SceneObject::Create("pool").AddComponent<PoolComponent>();
    // The cast drops the component type, so the Ref has to recognise the component from an IPool
    // reference.
    Ref<IPool> toComponent(static_cast<IPool&>(component));
    ASSERT_TRUE(toComponent);
    EXPECT_EQ(toComponent->Size(), 2);

    CaptureLogSink log;
    Pool service;
    Ref<IPool> toService(static_cast<IPool*>(&service));
    EXPECT_FALSE(toService);
    EXPECT_EQ(toService.Get(), nullptr);
    EXPECT_TRUE(log.ContainsError("IPool")) << "the refusal names the type";
    EXPECT_FALSE(toService == toComponent);

    SceneObject::Destroy(&component.GetObject());
    EXPECT_FALSE(toComponent);
}
