// Named layers and the layer collision matrix from the PhysicsSettings asset: lookups by name, strict errors
// naming the file and the key, and the project's matrix in force once physics starts.

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsSettings.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;

// "Default" is never declared in this text, yet it is found as layer 0 and can be named in a pair,
// so a settings file lists only the layers it adds.
TEST(PhysicsSettings, NamesLayersAndTheirIgnoredPairs) {
    const auto& s = AssetDatabase::LoadFromText<PhysicsSettings>("Tests/PhysicsSettings", R"({
        "_layers": [ { "_index": 3, "_name": "Ball" }, { "_index": 7, "_name": "Shard" } ],
        "_ignoredCollisions": [ ["Shard", "Shard"], ["Ball", "Default"] ] })");
    EXPECT_EQ(s.LayerOf("Default"), 0);
    EXPECT_EQ(s.LayerOf("Ball"), 3);
    EXPECT_EQ(s.LayerOf("Shard"), 7);
    EXPECT_EQ(s.LayerOf("Nope"), -1);
    EXPECT_EQ(s.LayerOf(""), -1) << "unnamed layers are not found by an empty name";
    EXPECT_EQ(s.NameOf(7), "Shard");
    EXPECT_EQ(s.NameOf(4), "");
    // 40 lies past the last layer index, 31, and the lookup still has to return instead of
    // failing.
    EXPECT_EQ(s.NameOf(40), "");
    EXPECT_FALSE(s.Matrix().Collides(7, 7));
    // The file gives this pair once, as Ball then Default; asking as (0, 3) and as (3, 0) shows
    // the matrix is symmetric.
    EXPECT_FALSE(s.Matrix().Collides(0, 3));
    EXPECT_FALSE(s.Matrix().Collides(3, 0));
    // Ball and Shard each appear in an ignored pair, but not together, so this pair still
    // collides.
    EXPECT_TRUE(s.Matrix().Collides(3, 7));
    EXPECT_TRUE(s.Matrix().Collides(4, 4));
}

TEST(PhysicsSettings, BadFilesNameTheFileAndTheKey) {
    struct Case {
        const char* what;
        const char* json;
        // The full path expected from the error, with positions counted from zero: in the first
        // case the pair ["Ball", "Ball"] is valid and "Bal" is the second name of the second pair,
        // hence [1][1].
        const char* key;
        const char* problem;
    };
    const Case cases[] = {
        {"unknown layer in a pair", R"({"_layers": [{"_index": 3, "_name": "Ball"}],
            "_ignoredCollisions": [["Ball", "Ball"], ["Ball", "Bal"]]})",
         "_ignoredCollisions[1][1]", "unknown layer \"Bal\""},
        {"a pair of three", R"({"_ignoredCollisions": [["Default", "Default", "Default"]]})",
         "_ignoredCollisions[0]", "expected two layer names"},
        {"layer out of range", R"({"_layers": [{"_index": 32, "_name": "Far"}]})", "_layers[0]._index",
         "outside 0-31"},
        {"layer without an index", R"({"_layers": [{"_name": "Lost"}]})", "_layers[0]._index",
         "outside 0-31"},
        {"layer named twice", R"({"_layers": [{"_index": 4, "_name": "A"}, {"_index": 4, "_name": "B"}]})",
         "_layers[1]._index", "named twice"},
        {"name used twice", R"({"_layers": [{"_index": 4, "_name": "A"}, {"_index": 6, "_name": "A"}]})",
         "_layers[1]._name", "names both layer 4 and layer 6"},
        {"Default taken by another layer", R"({"_layers": [{"_index": 2, "_name": "Default"}]})",
         "_layers[0]._name", "names both layer 0 and layer 2"},
        {"empty name", R"({"_layers": [{"_index": 2, "_name": ""}]})", "_layers[0]._name", "needs a name"},
        {"unknown key", R"({"_layer": []})", "_layer", ""},
        {"wrong type", R"({"_ignoredCollisions": [["Default", 3]]})", "_ignoredCollisions[0][1]", ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The ten cases get the suffixes 0 to 9, so no name is contained in another; with a suffix
        // of 10, the substring check on the file would let the name ending in 1 match it too.
        const std::string name = "Tests/BadPhysicsSettings" + std::to_string(n++);
        try {
            AssetDatabase::LoadFromText<PhysicsSettings>(name, c.json);
            // Reached only when the load did not throw. It records the failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "loaded";
        } catch (const AssetError& e) {
            // The key must match exactly, while file and problem are searched for as substrings,
            // which leaves the rest of the message free to change.
            EXPECT_EQ(e.Key(), c.key) << e.what();
            EXPECT_NE(e.File().find(name), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
        }
    }
}

TEST(PhysicsSettings, TheProjectFileNamesTheGameLayers) {
    // The shipped file loads cleanly and every layer the game names is there.
    const auto& s = AssetDatabase::Load<PhysicsSettings>(PhysicsSettings::kAssetName);
    for (const char* name :
         {"Default", "UI", "Board", "Ball", "Bottle", "Shard", "Ground", "Chest", "Gift", "Preview"})
        EXPECT_GE(s.LayerOf(name), 0) << name;
    EXPECT_EQ(LayerMask::NameToLayer("Ball"), s.LayerOf("Ball"));
    EXPECT_EQ(LayerMask::LayerToName(s.LayerOf("Shard")), "Shard");
    // Mixes a literal with a std::string to show that one call accepts both kinds of name.
    EXPECT_EQ(LayerMask::GetMask("Ball", std::string("Ground")),
              LayerMask::Of(s.LayerOf("Ball"), s.LayerOf("Ground")));
    EXPECT_FALSE(s.Matrix().Collides(s.LayerOf("Shard"), s.LayerOf("Shard")));
    EXPECT_TRUE(s.Matrix().Collides(s.LayerOf("Shard"), s.LayerOf("Ground")));
    EXPECT_TRUE(s.Matrix().Collides(s.LayerOf("Ball"), s.LayerOf("Bottle")));
}

TEST(PhysicsSettings, AnUnknownNameInAMaskIsLoggedAndAddsNothing) {
    CaptureLogSink log;
    EXPECT_EQ(LayerMask::NameToLayer("Balls"), -1);
    // Has to come before the GetMask call below, which does log an error.
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << "a lookup that may miss is not an error";
    // The -1 of the unknown name must not turn into a bit: the mask equals that of Ball alone.
    EXPECT_EQ(LayerMask::GetMask("Balls", "Ball"), LayerMask::Of(LayerMask::NameToLayer("Ball")));
    EXPECT_TRUE(log.ContainsError("\"Balls\""));
    EXPECT_TRUE(log.ContainsError("PhysicsSettings"));
}

// Uses plain TEST because the PhysicsTest fixture starts its tests with every pair colliding,
// which would hide the project's matrix.
TEST(PhysicsSettings, PhysicsStartsWithTheProjectMatrixAndKeepsEarlierChanges) {
    Physics::ResetLayerCollisions(); // what a test before this one may have left
    testing_support::TestApp app;
    app.LoadEmptyScene("Tests/PhysicsSettings");
    const int shard = LayerMask::NameToLayer("Shard"), ground = LayerMask::NameToLayer("Ground");
    const int ball = LayerMask::NameToLayer("Ball"), bottle = LayerMask::NameToLayer("Bottle");
    // The first look at the matrix starts physics with the project's settings.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(shard, shard));
    EXPECT_EQ(Physics::LayerCollisions(), PhysicsSettings::Project().Matrix());
    // Changed before any world exists: the first world does not put the settings back over it.
    Physics::IgnoreLayerCollision(ball, bottle);

    // Two shards dropped onto each other fall through one another and land on the ground.
    auto& floor = SceneObject::Create("Ground");
    floor.SetLayer(ground);
    floor.GetTransform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<BoxCollider>().SetSize({20, 1, 20});
    // Asked again now that the floor's collider has been added, to show that the run-time change
    // survived.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(ball, bottle));
    SceneObject* shards[2];
    for (int i = 0; i < 2; ++i) {
        auto& o = SceneObject::Create("Shard");
        o.SetLayer(shard);
        // The first shard starts at its resting height of 0.5 and the second at 3.5, directly
        // above it.
        o.GetTransform().SetPosition({0, 0.5f + 3.0f * i, 0});
        o.AddComponent<BoxCollider>();
        o.AddComponent<Rigidbody>();
        shards[i] = &o;
    }
    app.StepSeconds(2);
    EXPECT_NEAR(shards[0]->GetTransform().Position().y, 0.5f, 0.05f);
    // Had the shards collided, the upper one would have come to rest on the lower, near 1.5.
    EXPECT_NEAR(shards[1]->GetTransform().Position().y, 0.5f, 0.05f) << "shards pass through each other";

    // The next scene's world keeps what was changed at run time.
    app.LoadEmptyScene("Tests/PhysicsSettings2");
    SceneObject::Create("Probe").AddComponent<SphereCollider>();
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(ball, bottle));
    // The matrix outlives a scene, so the ball and bottle change is cleared here for the tests
    // that follow.
    Physics::ResetLayerCollisions();
}
