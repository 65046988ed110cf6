#include "app/web/PageProbe.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/FindObjects.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/di/Context.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/merge/Cell.h"
#include "game/merge/DraggableObject.h"
#include "game/merge/MergeManager.h"
#include "game/merge/UIBuyButton.h"
#include "game/run/UIStartButton.h"
#include "game/save/Currency.h"
#include "game/save/GameSaver.h"
#include "game/save/navigation/NextLevelButton.h"
#include "game/tutorial/ShadowingComplex.h"
#include "game/tutorial/TutorialController.h"

namespace {

/// A point where a finger would press, and whether a press there reaches the game: the tutorial's shadow
/// takes every touch outside its holes.
nlohmann::json Point(engine::Vec2 p) {
    const ShadowingComplex* shadow = engine::FindObjectOfType<ShadowingComplex>();
    const bool open = !shadow || !shadow->IsShadowing() || !shadow->IsRaycastLocationValid(p);
    return {{"at", nlohmann::json::array({p.x, p.y})}, {"open", open}};
}

/// The centre of the first shown interface element of type T, or null.
template <class T>
nlohmann::json ShownAt() {
    for (T* c : engine::FindObjectsOfType<T>()) {
        if (!c->GetObject().ActiveInHierarchy()) continue;
        if (const auto* rect = c->template GetComponent<engine::ui::RectTransform>())
            return Point(rect->WorldRect().Center());
    }
    return nullptr;
}

nlohmann::json BoardItems() {
    auto items = nlohmann::json::array();
    const auto* board = engine::SceneManager::GetActiveScene().GetContext().TryResolve<MergeManager>();
    const engine::Camera* camera = engine::Camera::Main();
    if (!board || !camera) return items;
    int index = 0;
    for (const Cell* cell : board->Cells()) {
        if (!cell->IsActive()) continue;
        if (const DraggableObject* item = cell->Item()) {
            const engine::Vec3 at = camera->WorldToScreenPoint(item->GetTransform().Position());
            nlohmann::json entry = Point({at.x, at.y});
            entry["cell"] = index;
            entry["type"] = static_cast<int>(item->Info().Type);
            entry["level"] = item->Info().Level;
            items.push_back(std::move(entry));
        }
        ++index;
    }
    return items;
}

nlohmann::json TutorialStep() {
    const TutorialController* tutorial = engine::FindObjectOfType<TutorialController>();
    if (!tutorial || !tutorial->CurrentStep()) return nullptr;
    return static_cast<int>(*tutorial->CurrentStep());
}

} // namespace

std::string PageProbe::Describe() {
    const auto& progress = GameSaver::Save().LevelProgress;
    nlohmann::json state = {
        {"scene", engine::SceneManager::GetActiveScene().Path()},
        {"frame", engine::Time::frameCount},
        {"levelIndex", progress.Index},
        {"coins", Currency::GetValue(CurrencyType::Coins)},
        {"tutorial", TutorialStep()},
        {"screen", {engine::Screen::width, engine::Screen::height}},
        {"buy", ShownAt<UIBuyButton>()},
        {"start", ShownAt<UIStartButton>()},
        {"next", ShownAt<NextLevelButton>()},
        {"items", BoardItems()},
    };
    return state.dump();
}
