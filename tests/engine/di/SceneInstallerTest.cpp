// Scene installers (plain ones added to the scene, installer components built with it) fill the scene's
// own context before anything the build made is injected; instances can be made inactive.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Context.h"
#include "engine/di/Installer.h"
#include "engine/di/Instantiator.h"
#include "engine/di/Prefab.h"
#include "tests/support/Recorder.h"
#include "tests/support/TestApp.h"

using namespace engine;
using testing_support::Journal;
using testing_support::Recorder;

namespace {
struct Catalogue {
    int value = 3;
};
struct Board : Component {};

// A config-asset-like installer: binds its catalogue and notes when it ran.
struct CatalogueInstaller : Installer {
    // Only addresses are stored, so the journal and the catalogue must outlive the installer and,
    // for the catalogue, the context it is bound into.
    CatalogueInstaller(Journal& j, Catalogue& c) : journal(&j), catalogue(&c) {}
    void InstallBindings(Context& c) override {
        journal->push_back("catalogue.Install");
        c.Bind(*catalogue);
    }
    Journal* journal;
    Catalogue* catalogue;
};
// The game scene's kind of installer: binds a configured object of the scene into the scene context.
struct BoardInstaller : SceneInstaller {
    explicit BoardInstaller(Journal& j) : journal(&j) {}
    // Assigned by the builder after the component has been added, so it is read in InstallBindings
    // and not in the constructor.
    Ref<Board> board;
    Catalogue* seenCatalogue = nullptr;
    // This component is injected before its own InstallBindings runs, so it can use what earlier
    // installers have already bound.
    void Inject(Context& c) override {
        journal->push_back("board.Inject");
        seenCatalogue = c.TryResolve<Catalogue>();
    }
    void InstallBindings(Context& c) override {
        journal->push_back("board.Install");
        // An unset reference binds nothing, and a later lookup of Board is then left to whatever
        // else was bound.
        if (board) c.Bind(*board);
    }
    Journal* journal;
};
// Receives the board and the catalogue and notes them in its journal.
struct BoardUser : Recorder {
    BoardUser(Journal& j, std::string tag) : Recorder(j, std::move(tag)) {}
    Board* board = nullptr;
    Catalogue* catalogue = nullptr;
    void Inject(Context& c) override {
        // The base call writes the "Inject" entry for this tag; without it the order checks below
        // would lose those entries.
        Recorder::Inject(c);
        board = c.TryResolve<Board>();
        catalogue = c.TryResolve<Catalogue>();
    }
};
} // namespace

// The builder adds things in roughly the reverse of the order they are needed: users first, then
// the board, then the installers. The journal shows that the order of phases does not depend on
// the order in the builder.
TEST(SceneInstaller, InstallersRunIntoTheSceneContextThenEverythingIsInjectedThenActivated) {
    Journal journal;
    Catalogue catalogue;
    testing_support::TestApp app;
    const Prefab& piece = PrefabRegistry::Register("Tests/Piece", [&](SceneObject& root) {
        root.AddComponent<BoardUser>(journal, "piece");
        SceneObject::Create("child", &root.GetTransform()).AddComponent<BoardUser>(journal, "piece.child");
    });
    SceneRegistry::Register("Tests/Installers", [&](Scene& s) {
        s.CreateObject("first").AddComponent<BoardUser>(journal, "first");
        Instantiator::Instantiate(piece);
        auto& board = s.CreateObject("board").AddComponent<Board>();
        s.CreateObject("installers").AddComponent<BoardInstaller>(journal).board = board;
        s.AddInstaller(std::make_shared<CatalogueInstaller>(journal, catalogue));
        EXPECT_TRUE(journal.empty()) << "nothing runs while the builder does";
    });
    app.LoadScene("Tests/Installers");
    // The plain installer runs first although it was added last, then the installer component is
    // injected and run, then the rest are injected in creation order with parents before children.
    // Activation follows as a separate pass, where each object gets OnCreate and OnEnable together
    // before the next one starts. The installer component is not injected a second time.
    EXPECT_EQ(journal,
              (Journal{"catalogue.Install", "board.Inject", "board.Install", "first.Inject", "piece.Inject",
                       "piece.child.Inject", "first.OnCreate", "first.OnEnable", "piece.OnCreate",
                       "piece.OnEnable", "piece.child.OnCreate", "piece.child.OnEnable"}));

    Scene& scene = SceneManager::GetActiveScene();
    EXPECT_TRUE(scene.GetContext().HasLocal<Board>()) << "a scene installer fills the scene's own context";
    EXPECT_TRUE(scene.GetContext().HasLocal<Catalogue>());
    auto* installer = app.FindObject("installers")->GetComponent<BoardInstaller>();
    EXPECT_EQ(installer->seenCatalogue, &catalogue) << "installers see the ones that ran before them";
    // The instance is found under the name its template was registered with, so "Tests/Piece"
    // covers a template's object next to one made directly by the scene.
    for (const char* name : {"first", "Tests/Piece"}) {
        auto* user = app.FindObject(name)->GetComponent<BoardUser>();
        EXPECT_EQ(user->board, installer->board.Get()) << name;
        EXPECT_EQ(user->catalogue, &catalogue) << name;
    }
}

// The scene is already loaded when the template is instantiated, so its installer has to fill an
// existing scene context. The child "user" must still see the board, which means the installer
// runs before the rest of the template is injected.
TEST(SceneInstaller, ATemplateCarryingOneFillsItsSceneBeforeTheTemplateIsInjected) {
    Journal journal;
    testing_support::TestApp app;
    app.LoadEmptyScene();
    const Prefab& board = PrefabRegistry::Register("Tests/Board", [&](SceneObject& root) {
        root.AddComponent<BoardInstaller>(journal).board = root.AddComponent<Board>();
        SceneObject::Create("user", &root.GetTransform()).AddComponent<BoardUser>(journal, "user");
    });
    auto& made = Instantiator::Instantiate(board);
    // The lookup goes through the active scene and not the instance, which shows that the binding
    // is not confined to the template's own hierarchy.
    EXPECT_EQ(SceneManager::GetActiveScene().GetContext().TryResolve<Board>(), made.GetComponent<Board>());
    EXPECT_EQ(made.GetComponentInChildren<BoardUser>()->board, made.GetComponent<Board>());
    EXPECT_EQ(journal,
              (Journal{"board.Inject", "board.Install", "user.Inject", "user.OnCreate", "user.OnEnable"}));
}

// Repeats are recognised by the installer object, not by its type: three additions of two distinct
// objects give two runs.
TEST(SceneInstaller, OneInstallerAskedForTwiceInABuildRunsOnce) {
    Journal journal;
    Catalogue catalogue;
    testing_support::TestApp app;
    // Passed by reference below, so it has to stay alive until the load has run it.
    CatalogueInstaller shared(journal, catalogue);
    SceneRegistry::Register("Tests/SharedInstaller", [&](Scene& s) {
        s.AddInstaller(shared); // two features of one scene each want the same installer
        s.AddInstaller(std::make_shared<CatalogueInstaller>(journal, catalogue));
        s.AddInstaller(shared);
    });
    app.LoadScene("Tests/SharedInstaller");
    EXPECT_EQ(journal, (Journal{"catalogue.Install", "catalogue.Install"})) << "the other one still runs";
}

TEST(SceneInstaller, OutsideABuildAnInstallerFillsTheSceneAtOnce) {
    testing_support::TestApp app;
    Scene& scene = app.LoadEmptyScene();
    Journal journal;
    Catalogue catalogue;
    CatalogueInstaller installer(journal, catalogue);
    // No load or step follows, so the binding must be in the context as soon as this call returns.
    scene.AddInstaller(installer);
    EXPECT_EQ(scene.GetContext().TryResolve<Catalogue>(), &catalogue);
}

namespace {
struct Placed : Recorder {
    using Recorder::Recorder;
};
struct SelfInstaller : ObjectInstaller {
    // Needs a Placed on the same object, since the result is dereferenced without a check.
    void InstallBindings(Context& c) override { c.Bind(*GetObject().GetComponent<Placed>()); }
};
struct SeesPlaced : Component {
    Placed* placed = nullptr;
    void Inject(Context& c) override { placed = c.TryResolve<Placed>(); }
};
} // namespace

// An inactive instance goes through installing and injection when it is made, but OnCreate and
// OnEnable wait for the first activation. The same expectations are applied to a plain call, a
// call with a pose and a call inside a scene build.
TEST(Instantiator, InactiveInstancesAreInjectedButCreatedOnlyWhenActivated) {
    Journal journal;
    testing_support::TestApp app;
    app.LoadEmptyScene();
    const Prefab& pooled = PrefabRegistry::Register("Tests/Pooled", [&](SceneObject& root) {
        // Only the root records, so each phase adds exactly one journal entry for the whole
        // instance.
        root.AddComponent<Placed>(journal, "pooled");
        root.AddComponent<SelfInstaller>();
        SceneObject::Create("child", &root.GetTransform()).AddComponent<SeesPlaced>();
    });

    struct Case {
        const char* how;
        // Creation is wrapped in a function so that each case runs inside the loop, after the
        // journal has been cleared.
        std::function<SceneObject&()> make;
    };
    const Case cases[] = {
        {"now", [&]() -> SceneObject& { return Instantiator::InstantiateInactive(pooled); }},
        {"posed",
         [&]() -> SceneObject& {
             return Instantiator::InstantiateInactive(pooled, Vec3(0, 2, 0), Quat(1, 0, 0, 0));
         }},
        {"in a scene build",
         [&]() -> SceneObject& {
             SceneObject* made = nullptr;
             SceneRegistry::Register("Tests/PoolScene", [&](Scene&) {
                 journal.clear(); // the earlier cases went with the last scene
                 made = &Instantiator::InstantiateInactive(pooled);
             });
             // The builder fills the pointer during this call, so the load must have completed
             // before it is dereferenced.
             app.LoadScene("Tests/PoolScene");
             return *made;
         }},
    };
    for (const Case& c : cases) {
        journal.clear();
        SceneObject& made = c.make();
        EXPECT_FALSE(made.ActiveSelf()) << c.how;
        EXPECT_FALSE(made.ActiveInHierarchy()) << c.how;
        EXPECT_EQ(journal, (Journal{"pooled.Inject"})) << c.how;
        // The child holds the root's component, so the object installer ran and its binding
        // reached the child while the whole hierarchy was inactive.
        EXPECT_EQ(made.GetComponentInChildren<SeesPlaced>(true)->placed, made.GetComponent<Placed>())
            << c.how;
        made.SetActive(true);
        // Activation adds the two missing entries and no second "pooled.Inject", so injected
        // fields are not filled again at this point.
        EXPECT_EQ(journal, (Journal{"pooled.Inject", "pooled.OnCreate", "pooled.OnEnable"})) << c.how;
    }
}
