// The component lookups find by a remembered answer per class instead of casting; they must give what a
// scan with dynamic_cast gives, for a class found through its base, through an interface at another
// address, through an interface shared along two paths, and not at all through one that is ambiguous.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ComponentCast.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {
struct IHit {
    virtual ~IHit() = default;
    virtual int Hit() const = 0;
};
struct IOther {
    virtual ~IOther() = default;
    virtual int Other() const = 0;
};
// Reached along two paths of virtual inheritance: one subobject, so one answer.
struct IShared {
    virtual ~IShared() = default;
    int shared = 7;
};
struct SharedLeft : virtual IShared {};
struct SharedRight : virtual IShared {};
// Reached along two plain paths: ambiguous, so dynamic_cast says none.
struct ITwice {
    virtual ~ITwice() = default;
};
struct TwiceLeft : ITwice {};
struct TwiceRight : ITwice {};

struct Plain : Component {};
struct Base : Component {
    int base = 1;
};
struct Derived : Base, IHit {
    int Hit() const override { return 10 + base; }
};
struct MoreDerived final : Derived, IOther {
    int Other() const override { return 20; }
};
struct Both : Component, IOther, IHit {
    int Other() const override { return 30; }
    int Hit() const override { return 31; }
};
struct Diamond : Component, SharedLeft, SharedRight {};
struct Ambiguous : Component, TwiceLeft, TwiceRight {};

/// What the lookups gave before they were keyed: every component cast in order.
template <class T>
std::vector<T*> Scan(const SceneObject& object) {
    std::vector<T*> out;
    for (auto& c : object.Components())
        if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) out.push_back(t);
    return out;
}
template <class T>
void ScanTree(const SceneObject& object, std::vector<T*>& out) {
    for (T* t : Scan<T>(object))
        out.push_back(t);
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        ScanTree(object.Child(i), out);
}

/// Every lookup for T on every object of the tree against the scan.
template <class T>
void ExpectLookupsAsScanned(const SceneObject& root, const std::vector<SceneObject*>& objects,
                            const std::string& type) {
    for (const SceneObject* o : objects) {
        const std::vector<T*> scanned = Scan<T>(*o);
        EXPECT_EQ(o->GetComponents<T>(), scanned) << type << " on " << o->Name();
        EXPECT_EQ(o->GetComponent<T>(), scanned.empty() ? nullptr : scanned.front())
            << type << " on " << o->Name();
        T* up = nullptr;
        for (const SceneObject* a = o; a && !up; a = a->Parent())
            if (auto found = Scan<T>(*a); !found.empty()) up = found.front();
        EXPECT_EQ(o->GetComponentInParent<T>(), up) << type << " above " << o->Name();
    }
    std::vector<T*> tree;
    ScanTree(root, tree);
    EXPECT_EQ(root.GetComponentsInChildren<T>(), tree) << type << " in the tree";
    EXPECT_EQ(root.GetComponentInChildren<T>(), tree.empty() ? nullptr : tree.front())
        << type << " in the tree";
}
} // namespace

TEST(TypedLookup, FindsWhatACastingScanFinds) {
    testing_support::TestApp app;
    app.LoadEmptyScene();
    auto& root = SceneObject::Create("root");
    auto& a = SceneObject::Create("a", &root.GetTransform());
    auto& b = SceneObject::Create("b", &a.GetTransform());
    auto& c = SceneObject::Create("c", &root.GetTransform());
    root.AddComponent<Plain>();
    root.AddComponent<Ambiguous>();
    a.AddComponent<Base>();
    a.AddComponent<MoreDerived>();
    a.AddComponent<Diamond>();
    b.AddComponent<Both>();
    b.AddComponent<Derived>();
    b.AddComponent<Plain>();
    c.AddComponent<Derived>();
    c.AddComponent<Both>();
    auto& gone = c.AddComponent<MoreDerived>();
    SceneObject::Destroy(&gone);
    const std::vector<SceneObject*> objects{&root, &a, &b, &c};

    // Twice: the first pass fills the remembered answers, the second reads them.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE("pass " + std::to_string(pass));
        ExpectLookupsAsScanned<Component>(root, objects, "Component");
        ExpectLookupsAsScanned<Transform>(root, objects, "Transform");
        ExpectLookupsAsScanned<Plain>(root, objects, "Plain");
        ExpectLookupsAsScanned<Base>(root, objects, "Base");
        ExpectLookupsAsScanned<Derived>(root, objects, "Derived");
        ExpectLookupsAsScanned<MoreDerived>(root, objects, "MoreDerived");
        ExpectLookupsAsScanned<const Derived>(root, objects, "const Derived");
        ExpectLookupsAsScanned<IHit>(root, objects, "IHit");
        ExpectLookupsAsScanned<IOther>(root, objects, "IOther");
        ExpectLookupsAsScanned<IShared>(root, objects, "IShared");
        ExpectLookupsAsScanned<ITwice>(root, objects, "ITwice");
        ExpectLookupsAsScanned<Object>(root, objects, "Object");
    }
}

TEST(TypedLookup, AnInterfaceFoundElsewhereInItsClassCallsThatClass) {
    testing_support::TestApp app;
    app.LoadEmptyScene();
    auto& o = SceneObject::Create("o");
    auto& more = o.AddComponent<MoreDerived>();
    auto& both = o.AddComponent<Both>();
    auto& diamond = o.AddComponent<Diamond>();
    diamond.shared = 8;
    for (int pass = 0; pass < 2; ++pass) {
        const std::vector<IHit*> hits = o.GetComponents<IHit>();
        ASSERT_EQ(hits.size(), 2u);
        EXPECT_EQ(hits[0], static_cast<IHit*>(&more));
        EXPECT_EQ(hits[0]->Hit(), 11);
        EXPECT_EQ(hits[1]->Hit(), 31);
        EXPECT_EQ(o.GetComponent<IOther>()->Other(), 20);
        EXPECT_EQ(ComponentCast::To<IOther>(&both)->Other(), 30);
        EXPECT_EQ(o.GetComponent<Base>(), static_cast<Base*>(&more));
        EXPECT_EQ(o.GetComponent<IShared>()->shared, 8);
        EXPECT_EQ(ComponentCast::To<ITwice>(&diamond), nullptr);
        EXPECT_EQ(ComponentCast::To<Derived>(static_cast<Component*>(nullptr)), nullptr);
    }
}
