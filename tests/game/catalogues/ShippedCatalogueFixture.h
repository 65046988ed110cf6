#pragma once
// The catalogue fixture reading the shipped assets/config, with the scenes its level flow names and the
// templates its catalogues name stood in for when this program has not registered them.

#include <filesystem>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Scene.h"
#include "tests/game/catalogues/CatalogueFixture.h"
#include "tests/support/TemplateStandIns.h"

class ShippedCatalogueFixture : public CatalogueFixture {
protected:
    void SetUp() override {
        CatalogueFixture::SetUp();
        engine::AssetDatabase::SetRoot(std::filesystem::path(SHATTERLANE_SOURCE_DIR) / "assets");
        for (const char* scene : {"Scenes/Menu", "Scenes/Game", "Scenes/Bonus"})
            if (!engine::SceneRegistry::Find(scene))
                engine::SceneRegistry::Register(scene, [](engine::Scene&) {});
        testing_support::RegisterTemplateStandIns();
    }
};
