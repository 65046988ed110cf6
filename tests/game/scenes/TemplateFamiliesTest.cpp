// The game's template families: each registers exactly the names its catalogue lists, a normal start
// reports no missing template, and the models follow their look assets.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetError.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Instantiator.h"
#include "engine/di/Prefab.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldText.h"
#include "game/catalogues/BallsContainer.h"
#include "game/catalogues/DestructibleObjectsConfig.h"
#include "game/catalogues/LevelsContainer.h"
#include "game/save/GameSaver.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/templates/GameTemplates.h"
#include "game/scenes/templates/ball/BallLook.h"
#include "game/scenes/templates/ball/BallTemplates.h"
#include "game/scenes/templates/bottle/BottleLook.h"
#include "game/scenes/templates/bottle/BottleTemplates.h"
#include "game/scenes/templates/gift/GiftTemplates.h"
#include "tests/support/ColourDifference.h"
#include "tests/support/TemplateStandIns.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {

// Straight-line distance between red, green and blue, each from 0 to 1, with alpha ignored. Black
// to white is about 1.73; the tests ask for more than 0.25, so a gap of 0.25 in one channel alone
// is not enough.
float Distance(const Color& a, const Color& b) {
    return glm::length(Vec3(a.r - b.r, a.g - b.g, a.b - b.b));
}

// Throws for an unknown name, so the test fails with that name instead of dereferencing null.
SceneObject& Build(const std::string& name) {
    const Prefab* prefab = PrefabRegistry::Find(name);
    if (!prefab) throw std::runtime_error("no template " + name);
    return Instantiator::Instantiate(*prefab);
}

// The path starts below the root, whose own name is left out: a model has its body at "Body", a
// ball or bottle that contains the model has it at "Model/Body".
MeshRenderer& Part(SceneObject& root, const std::string& path) {
    SceneObject* part = root.FindChild(path);
    if (!part || !part->GetComponent<MeshRenderer>()) throw std::runtime_error("no part " + path);
    return *part->GetComponent<MeshRenderer>();
}

// Gives each test a fresh app with the templates newly registered. Assets, templates and the
// profile live in static registries, so they are cleared around the tests.
class TemplateFamilies : public ::testing::Test {
protected:
    void SetUp() override {
        // The registries are emptied before the app and scenes are set up, so that what a test
        // finds was registered during this set-up and not left by an earlier test.
        AssetDatabase::Clear();
        GameSaver::Unload();
        PrefabRegistry::Clear();
        app = std::make_unique<testing_support::TestApp>();
        RegisterGameScenes();
        app->LoadEmptyScene();
    }
    void TearDown() override {
        // The app goes first, so its scene objects are gone before the assets they were built from
        // are cleared.
        app.reset();
        GameSaver::Unload();
        AssetDatabase::Clear();
        // BadLookIsAFileAndKeyErrorWithDefaultsStandingIn points the root at a temporary copy;
        // this brings it back even when that test stops early.
        AssetDatabase::SetRoot(std::filesystem::path(SHATTERLANE_SOURCE_DIR) / "assets");
    }

    std::unique_ptr<testing_support::TestApp> app;
};

// The start-up the executable makes: every shipped catalogue loads without a single config asset error,
// and every template any catalogue names exists.
TEST_F(TemplateFamilies, NormalStartReportsNoMissingTemplate) {
    // Installed before the catalogues are fetched, so that whatever their loading reports is
    // captured.
    CaptureLogSink log;
    AssetDatabase::Get<BallsContainer>("BallsContainer");
    AssetDatabase::Get<DestructibleObjectsConfig>("DestructibleObjectsConfig");
    AssetDatabase::Get<LevelsContainer>("LevelsContainer");
    for (const auto& e : log.Entries())
        ADD_FAILURE() << e.message;
    const auto names = testing_support::TemplateNamesInContent();
    // At least 48 names. Without a floor, an empty list would let the loop below pass without
    // checking anything.
    EXPECT_GE(names.size(), 12u * 2 + 8u * 3);
    for (const auto& name : names)
        EXPECT_TRUE(PrefabRegistry::Contains(name)) << name;
    // Asked for by itself, not through the names gathered from the content.
    EXPECT_TRUE(PrefabRegistry::Contains(GiftTemplates::kModelName));
}

// Each family registers one name per level of its look and not one more, and every level the catalogue
// names is one of them: a name past the last look would hide a look that lost an entry.
TEST_F(TemplateFamilies, EachFamilyRegistersOneNamePerLevelOfItsLook) {
    const auto& ballLook = AssetDatabase::Load<BallLook>(BallLook::kAssetName);
    const int ballLevels = static_cast<int>(ballLook.Levels().size());
    EXPECT_EQ(ballLevels, 24);
    // Template names count levels from 1, while the look and the catalogues are indexed from 0.
    for (int level = 1; level <= ballLevels; ++level) {
        EXPECT_TRUE(PrefabRegistry::Contains(BallTemplates::BallName(level))) << level;
        EXPECT_TRUE(PrefabRegistry::Contains(BallTemplates::ModelName(level))) << level;
    }
    EXPECT_FALSE(PrefabRegistry::Contains(BallTemplates::BallName(ballLevels + 1)));
    EXPECT_FALSE(PrefabRegistry::Contains(BallTemplates::ModelName(ballLevels + 1)));
    const auto& balls = AssetDatabase::Load<BallsContainer>("BallsContainer");
    // The catalogue may use fewer levels than the look offers, but not more, or its last levels
    // would have no template.
    ASSERT_LE(balls.BallsCount(), ballLevels);
    for (int level = 0; level < balls.BallsCount(); ++level) {
        // Catalogue entry 0 is level 1, hence the + 1 in both names.
        EXPECT_EQ(balls.GetConfig(level).Template().name, BallTemplates::BallName(level + 1));
        EXPECT_EQ(balls.GetConfig(level).VisualTemplate().name, BallTemplates::ModelName(level + 1));
    }

    const auto& bottleLook = AssetDatabase::Load<BottleLook>(BottleLook::kAssetName);
    const int bottleLevels = static_cast<int>(bottleLook.Tints().size());
    EXPECT_EQ(bottleLevels, 16);
    std::vector<std::string> kinds;
    for (const auto& kind : bottleLook.Kinds())
        kinds.push_back(kind.name);
    // Compares the order as well as the names, so moving a kind within the asset fails here too.
    EXPECT_EQ(kinds, (std::vector<std::string>{"Bottle", "Flask", "Jug", "Vase", "Crate"}));
    // A level has one preview model shared by the kinds and one breakable for each kind: with 16
    // levels and 5 kinds that is 16 models and 80 breakables.
    for (int level = 1; level <= bottleLevels; ++level) {
        EXPECT_TRUE(PrefabRegistry::Contains(BottleTemplates::ModelName(level))) << level;
        for (const auto& kind : kinds)
            EXPECT_TRUE(PrefabRegistry::Contains(BottleTemplates::Name(kind, level))) << kind << " " << level;
    }
    EXPECT_FALSE(PrefabRegistry::Contains(BottleTemplates::ModelName(bottleLevels + 1)));
    for (const auto& kind : kinds)
        EXPECT_FALSE(PrefabRegistry::Contains(BottleTemplates::Name(kind, bottleLevels + 1)));

    const auto& bottles = AssetDatabase::Load<DestructibleObjectsConfig>("DestructibleObjectsConfig");
    ASSERT_LE(bottles.BottlesCount(), bottleLevels);
    for (int level = 0; level < bottles.BottlesCount(); ++level) {
        const BottleConfig& config = bottles.GetConfig(level);
        EXPECT_EQ(config.Model().name, BottleTemplates::ModelName(level + 1));
        for (const auto& pair : config.Bottles()) {
            // The entry may name whichever kind it likes, but of its own level: for config 0, the
            // jug of level 1 passes and the jug of level 2 does not.
            const bool ofItsLevel = std::any_of(kinds.begin(), kinds.end(), [&](const std::string& kind) {
                return pair.Bottle.name == BottleTemplates::Name(kind, level + 1);
            });
            EXPECT_TRUE(ofItsLevel) << pair.Bottle.name << " is a kind of bottle level " << level + 1;
        }
    }
}

// Every template builds without an error: parts, layers and colliders all resolve.
TEST_F(TemplateFamilies, EveryTemplateBuildsCleanly) {
    CaptureLogSink log;
    auto names = testing_support::TemplateNamesInContent();
    // Added by hand, so that the gift model is built along with the templates named in the
    // content.
    names.insert(GiftTemplates::kModelName);
    for (const auto& name : names) {
        SceneObject& root = Build(name);
        // Counts renderers anywhere below the root, since a ball or bottle shows itself through
        // its model child.
        EXPECT_FALSE(root.GetComponentsInChildren<MeshRenderer>().empty()) << name << " shows something";
    }
    // Read after the last template is built; one captured message of whatever level fails the
    // test.
    for (const auto& e : log.Entries())
        ADD_FAILURE() << e.message;
}

TEST_F(TemplateFamilies, RunBallIsABodyOnTheBallLayerAroundItsModel) {
    const auto& look = AssetDatabase::Load<BallLook>(BallLook::kAssetName);
    // Spot checks at both ends and in the middle of the first twelve levels; level 7 reads entry 6
    // of the look.
    for (int level : {1, 7, 12}) {
        SceneObject& ball = Build(BallTemplates::BallName(level));
        const float diameter = look.Levels()[level - 1].diameter;
        EXPECT_EQ(ball.Layer(), LayerMask::NameToLayer("Ball"));
        ASSERT_NE(ball.GetComponent<Rigidbody>(), nullptr);
        ASSERT_NE(ball.GetComponent<SphereCollider>(), nullptr);
        // The collider follows the look's diameter, so the physical ball matches the one on
        // screen: a diameter of 0.5 gives a radius of 0.25.
        EXPECT_FLOAT_EQ(ball.GetComponent<SphereCollider>()->Radius(), diameter * 0.5f);
        EXPECT_EQ(Part(ball, "Model/Body").SharedMaterial()->GetColor(), look.Levels()[level - 1].color);
    }
}

TEST_F(TemplateFamilies, BreakablesStandOnTheBottleLayerWithATriggerAroundTheirGlass) {
    const auto& look = AssetDatabase::Load<BottleLook>(BottleLook::kAssetName);
    for (const char* kind : {"Bottle", "Flask"}) {
        SCOPED_TRACE(kind);
        // Dereferenced at once, so both kinds in the list must exist in the shipped look.
        const auto& shape = *look.Find(kind);
        SceneObject& bottle = Build(BottleTemplates::Name(kind, 3));
        EXPECT_EQ(bottle.Layer(), LayerMask::NameToLayer("Bottle"));
        auto* volume = bottle.GetComponent<BoxCollider>();
        ASSERT_NE(volume, nullptr);
        // As a trigger the volume reports contact but does not push the ball back.
        EXPECT_TRUE(volume->IsTrigger());
        EXPECT_FLOAT_EQ(volume->Size().y, shape.Height());
        // A centre at half the height puts the box from 0 up to the full height, so the breakable
        // stands on its origin and can be placed directly on a floor.
        EXPECT_FLOAT_EQ(volume->Center().y, shape.Height() * 0.5f);
        const MeshRenderer& body = Part(bottle, "Model/Body");
        // Level 3 takes entry 2 of the tints, which count from 0.
        EXPECT_EQ(body.SharedMaterial()->GetColor(), look.Tints()[2]);
        EXPECT_GT(body.SharedMaterial()->Specular(), 0.0f) << "glass is glossy";
        // Compares the material objects and not their values: neck and body must share one
        // material, so equal colours in two materials would fail.
        EXPECT_EQ(Part(bottle, "Model/Neck").SharedMaterial(), body.SharedMaterial()) << "one glass";
        EXPECT_EQ(Part(bottle, "Model/Cork").SharedMaterial()->GetColor(), look.CorkColor());
        // The cork caps the bottle at its full height.
        const auto& cork = Part(bottle, "Model/Cork").GetTransform();
        // Position plus scale gives the top because the cork's mesh reaches one unit above its own
        // origin before scaling.
        EXPECT_NEAR(cork.LocalPosition().y + cork.LocalScale().y, shape.Height(), 1e-4f);
    }
    // The preview stays on layer 0, so that whatever looks for the bottle layer does not find it.
    EXPECT_EQ(Build(BottleTemplates::ModelName(2)).Layer(), 0) << "a preview model is no breakable";
}

// The shipped look: every level its own colour, clearly apart from every other, and a larger ball each
// level; the built model shows exactly that colour and size, and its number.
TEST_F(TemplateFamilies, BallModelsFollowTheLookAndGrowWithLevel) {
    const auto& look = AssetDatabase::Load<BallLook>(BallLook::kAssetName);
    ASSERT_EQ(look.Levels().size(), 24u);
    // Starting from 0 makes the first level prove that its diameter is positive.
    float previous = 0;
    for (int level = 1; level <= 24; ++level) {
        SceneObject& model = Build(BallTemplates::ModelName(level));
        const MeshRenderer& body = Part(model, "Body");
        const BallLook::Level& expected = look.Levels()[level - 1];
        EXPECT_EQ(body.SharedMaterial()->GetColor(), expected.color) << level;
        // A plain ball has exactly the look's general gloss; a metallic one must exceed it, by no
        // fixed amount.
        if (!expected.metallic)
            EXPECT_FLOAT_EQ(body.SharedMaterial()->Specular(), look.Specular());
        else
            EXPECT_GT(body.SharedMaterial()->Specular(), look.Specular()) << level << " shines as metal";
        // The body's mesh is one unit across, so its scale is the diameter itself.
        const float diameter = body.GetTransform().LocalScale().x;
        EXPECT_FLOAT_EQ(diameter, expected.diameter);
        EXPECT_GT(diameter, previous) << "level " << level << " is larger than the one below";
        previous = diameter;
        auto* number = model.GetComponentInChildren<WorldText>();
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->Text(), std::to_string(level));
        // The digits show the level from 1, but their colour is looked up from 0: level 24 asks
        // for entry 23.
        EXPECT_EQ(number->GetConfig().color, look.NumberColorOf(level - 1)) << level;
    }
    // The wheel's first round: each plain colour apart from every other.
    for (std::size_t i = 0; i < 12; ++i)
        for (std::size_t j = i + 1; j < 12; ++j)
            EXPECT_GT(Distance(look.Levels()[i].color, look.Levels()[j].color), 0.25f)
                << "levels " << i + 1 << " and " << j + 1 << " look alike";
}

// A designer's edit reaches the models: the family reads the asset, not values of its own.
TEST_F(TemplateFamilies, ModelsTakeTheirValuesFromTheLookAsset) {
    // Loaded under the shipped look's own name, so that the family finds this one when it looks
    // for its asset.
    AssetDatabase::LoadFromText<BallLook>(BallLook::kAssetName, R"({
        "_levels": [{"Color": "#102030", "Diameter": 0.5}, {"Color": "#405060", "Diameter": 0.7}],
        "_specular": 0.25, "_shininess": 12, "_flatShading": false})");
    // The family was already registered from the shipped look in SetUp; it has to register again
    // after the new look is in place for the names to carry the new values.
    BallTemplates::Register();
    SceneObject& second = Build(BallTemplates::ModelName(2));
    EXPECT_EQ(Part(second, "Body").SharedMaterial()->GetColor(), Color::FromHex(0x405060));
    EXPECT_FLOAT_EQ(Part(second, "Body").SharedMaterial()->Shininess(), 12.0f);
    EXPECT_FLOAT_EQ(Part(second, "Body").GetTransform().LocalScale().x, 0.7f);
    // Half of the 0.5 diameter given above. This checks the run ball as well, so both templates of
    // a level follow the edit.
    EXPECT_FLOAT_EQ(Build(BallTemplates::BallName(1)).GetComponent<SphereCollider>()->Radius(), 0.25f);
}

// A bad look file is an error naming the file and the key; the defaults stand in, so every level the
// catalogue names still exists and the balls stay told apart.
TEST_F(TemplateFamilies, BadLookIsAFileAndKeyErrorWithDefaultsStandingIn) {
    struct Case {
        const char* asset;
        const char* json;
        const char* key;
    };
    // Each file breaks one rule. In the first, the second ball is smaller than the first, 0.9
    // after 1, although sizes must grow with the level; the next has an unknown key, and the third
    // a colour component above 1. The expected key leads to the exact entry, with positions
    // counted from 0.
    const Case cases[] = {
        {"BallLook",
         R"({"_levels": [{"Color": "#FF0000", "Diameter": 1}, {"Color": "#00FF00", "Diameter": 0.9}]})",
         "_levels[1].Diameter"},
        {"BallLook", R"({"_levels": [{"Colour": "#FF0000"}]})", "_levels[0].Colour"},
        {"BallLook", R"({"_levels": [{"Color": [1.5, 0, 0]}]})", "_levels[0].Color"},
        {"BallLook", R"({"_levels": []})", "_levels"},
        {"BottleLook", R"({"_kinds": [{"Name": "Bottle", "NeckDiameter": 2}]})", "_kinds[0].NeckDiameter"},
        {"BottleLook", R"({"_tints": ["green"]})", "_tints[0]"},
        {"GiftLook", R"({"_ribbonWidth": 1.5})", "_ribbonWidth"},
    };
    const auto root = std::filesystem::temp_directory_path() / "shatterlane-bad-look";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // A full fresh copy for each case means only one look is bad at a time. The old copy must
        // go first, because copying over existing files without an overwrite option is an error.
        std::filesystem::remove_all(root);
        std::filesystem::copy(std::filesystem::path(SHATTERLANE_SOURCE_DIR) / "assets", root,
                              std::filesystem::copy_options::recursive);
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before anything reads it.
        std::ofstream(root / "config" / (std::string(c.asset) + ".json")) << c.json;
        // Cached assets and registered templates both have to go; either one left behind could
        // hide the bad file behind values from the shipped look.
        AssetDatabase::Clear();
        AssetDatabase::SetRoot(root);
        PrefabRegistry::Clear();
        CaptureLogSink log;
        // Does not throw for a bad look: the error goes to the log and registration carries on
        // with the defaults, unlike a direct load, which throws AssetError.
        RegisterGameTemplates();
        EXPECT_TRUE(log.ContainsError(std::string(c.asset) + ".json")) << "names the file";
        EXPECT_TRUE(log.ContainsError(std::string("'") + c.key + "'")) << "names the key";
        EXPECT_TRUE(log.ContainsError("using defaults"));

        // Drops the look errors just checked, so the count below covers only the loading of the
        // catalogues.
        log.Clear();
        AssetDatabase::Get<BallsContainer>("BallsContainer");
        AssetDatabase::Get<DestructibleObjectsConfig>("DestructibleObjectsConfig");
        EXPECT_EQ(log.Count(LogLevel::Error), 0) << "every catalogue name still has its template";
        std::vector<Color> colours;
        for (int level = 1; level <= 12; ++level)
            colours.push_back(
                Part(Build(BallTemplates::ModelName(level)), "Body").SharedMaterial()->GetColor());
        // Compares each pair once, 66 pairs for 12 levels. The balls are built for this, so it
        // tests the colours actually shown and not only the values in the look.
        for (std::size_t i = 0; i < colours.size(); ++i)
            for (std::size_t j = i + 1; j < colours.size(); ++j)
                EXPECT_GT(Distance(colours[i], colours[j]), 0.25f) << i + 1 << " and " << j + 1;
    }
    // Reached only when the cases ran through; a directory left by a stopped run is removed at the
    // start of the next one.
    std::filesystem::remove_all(root);
}

} // namespace

// The colour distance a glance needs: neighbouring ball levels at least 20 apart in CIEDE2000 (10 is
// already an obvious difference side by side), and each level's digits at a contrast of at least 3:1
// on its colour. Black against white (100 apart, 21:1) keeps the two formulas themselves honest.
TEST_F(TemplateFamilies, NeighbouringBallLevelsDifferInColourAndTheirDigitsRead) {
    using testing_support::DeltaE2000;
    // Contrast adds 0.05 to both luminances before dividing, so white on black gives 1.05 / 0.05 =
    // 21.
    EXPECT_NEAR(testing_support::DeltaE2000(Color::FromHex(0x000000), Color::FromHex(0xFFFFFF)), 100.0, 0.1);
    EXPECT_NEAR(testing_support::ContrastRatio(Color::FromHex(0x000000), Color::FromHex(0xFFFFFF)), 21.0,
                0.01);
    const auto& look = AssetDatabase::Load<BallLook>(BallLook::kAssetName);
    ASSERT_EQ(look.Levels().size(), 24u);
    for (std::size_t i = 0; i < look.Levels().size(); ++i) {
        const Color colour = look.Levels()[i].color;
        // Level 1 has no level below it, so the comparisons start with levels 1 and 2 and end with
        // 23 and 24. Levels further apart are not compared here.
        if (i > 0) {
            EXPECT_GE(DeltaE2000(look.Levels()[i - 1].color, colour), 20.0)
                << "levels " << i << " and " << i + 1 << " look alike";
        }
        // Takes the digits' colour from the look by zero-based level, the same lookup the built
        // models are checked against.
        EXPECT_GE(testing_support::ContrastRatio(look.NumberColorOf(static_cast<int>(i)), colour), 3.0f)
            << "the digits of level " << i + 1;
    }
}

// Every kind at every bottle level and every ball level builds without an error, each kind with its own
// pre-broken variants, and a kind that holds bottles shows them.
TEST_F(TemplateFamilies, EveryKindAndLevelBuildsCleanly) {
    CaptureLogSink log;
    const auto& look = AssetDatabase::Load<BottleLook>(BottleLook::kAssetName);
    for (const auto& kind : look.Kinds())
        for (int level = 1; level <= static_cast<int>(look.Tints().size()); ++level) {
            SceneObject& root = Build(BottleTemplates::Name(kind.name, level));
            // Asserted, because the next line dereferences the same child.
            ASSERT_NE(root.FindChild("Pieces"), nullptr) << kind.name;
            // One child under "Pieces" for each entry in the kind's list of cuts; a missing or an
            // extra variant fails alike.
            EXPECT_EQ(root.FindChild("Pieces")->GetTransform().ChildCount(), kind.breaks.around.size())
                << kind.name << " has a variant per cut";
            // Compares presence with presence, so a band that should not be there fails just like
            // one that is absent.
            EXPECT_EQ(root.FindChild("Model/Band") != nullptr, look.BandOf(level - 1).has_value())
                << kind.name << " " << level << " wears its level's band";
            // An empty kind name means that the kind holds nothing. For the others, finding the
            // first held bottle is enough.
            if (!kind.holds.kind.empty()) {
                EXPECT_NE(root.FindChild("Model/Held 0"), nullptr) << kind.name << " shows what it holds";
            }
        }
    // Goes through all 24 levels of the look, including those the ball catalogue may not use.
    for (int level = 1; level <= 24; ++level)
        Build(BallTemplates::BallName(level));
    for (const auto& e : log.Entries())
        ADD_FAILURE() << e.message;
}

// A bad kind entry is an error naming the file, the entry and the kind.
TEST_F(TemplateFamilies, BadKindEntryIsAnErrorNamingItsEntry) {
    struct Case {
        const char* kinds;
        const char* key;
    };
    // The second jug is the one reported for a repeated name, so its position is 1. In the last
    // case the JSON sets only NeckHeight, yet the error names CorkHeight: the two are checked
    // against each other, and the cork's value comes from its default.
    const Case cases[] = {
        {R"([{"Name": "Jug", "NeckDiameter": 2}])", "_kinds[0].NeckDiameter"},
        {R"([{"Name": "Jug"}, {"Name": "Jug"}])", "_kinds[1].Name"},
        {R"([{"Name": "Big Jug"}])", "_kinds[0].Name"},
        {R"([{"Name": "Crate", "Holds": {"Kind": "Keg", "Rows": 1, "Columns": 1}, "Profile": "Box"}])",
         "_kinds[0].Holds.Kind"},
        {R"([{"Name": "Jug", "Profile": "Barrel"}])", "_kinds[0].Profile"},
        {R"([{"Name": "Jug", "Break": {"Around": [2]}}])", "_kinds[0].Break.Around[0]"},
        {R"([{"Name": "Jug", "NeckHeight": 0}])", "_kinds[0].CorkHeight"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kinds);
        try {
            // Loading the text directly lets the error out as an exception whose key can be
            // compared exactly; registering the templates would turn it into a log message and go
            // on with the defaults.
            AssetDatabase::LoadFromText<BottleLook>("BottleLook",
                                                    std::string(R"({"_kinds": )") + c.kinds + "}");
            ADD_FAILURE() << "accepted";
        } catch (const AssetError& e) {
            EXPECT_EQ(e.Key(), c.key) << e.what();
        }
    }
}
