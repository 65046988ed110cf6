/*
 * Takes a snapshot of the running game and returns it as JSON text. Describe first makes sure that
 * a scene is active, since the helpers search that scene and its context, and then gathers
 * progress, prices, buttons and board into one object. Screen places go through Point, which pairs
 * the position with whether a press there gets past the tutorial's shadow. Nothing is kept between
 * calls.
 */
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
#include "game/catalogues/BallsContainer.h"
#include "game/menu/PlayButton.h"
#include "game/merge/Cell.h"
#include "game/merge/DraggableObject.h"
#include "game/merge/MergeManager.h"
#include "game/merge/UIBuyButton.h"
#include "game/navigation/NextLevelButton.h"
#include "game/run/UIStartButton.h"
#include "game/save/Currency.h"
#include "game/save/GameSaver.h"
#include "game/tutorial/ShadowingComplex.h"
#include "game/tutorial/TutorialController.h"

namespace {

/// A point where a finger would press, and whether a press there reaches the game: the tutorial's shadow
/// takes every touch outside its holes.
nlohmann::json Point(engine::Vec2 p) {
    const ShadowingComplex* shadow = engine::FindObjectOfType<ShadowingComplex>();
    // The test is negated because a location valid for the shadow's raycast is one where the
    // shadow itself catches the press. No shadow, or one that is not shadowing, leaves every point
    // open.
    const bool open = !shadow || !shadow->IsShadowing() || !shadow->IsRaycastLocationValid(p);
    return {{"at", nlohmann::json::array({p.x, p.y})}, {"open", open}};
}

/// The centre of the first shown interface element of type T, or null.
template <class T>
nlohmann::json ShownAt() {
    // An element that is hidden, or has no RectTransform, is passed over and the search goes on.
    // The rectangle's centre is used unconverted, so this relies on interface world units being
    // screen pixels.
    for (T* c : engine::FindObjectsOfType<T>()) {
        if (!c->GetObject().ActiveInHierarchy()) continue;
        if (const auto* rect = c->template GetComponent<engine::ui::RectTransform>())
            return Point(rect->WorldRect().Center());
    }
    return nullptr;
}

// Callers must check for null, as not every scene provides a T.
template <class T>
T* FromScene() {
    return engine::SceneManager::GetActiveScene().GetContext().TryResolve<T>();
}

/// The board's active cells and the items in them, each where it shows.
struct Board {
    // Set up as arrays because a default json value is null: without a board or camera both lists
    // are written as [].
    nlohmann::json cells = nlohmann::json::array();
    nlohmann::json items = nlohmann::json::array();

    Board() {
        const auto* board = FromScene<MergeManager>();
        const engine::Camera* camera = engine::Camera::Main();
        if (!board || !camera) return;
        auto screenOf = [camera](const engine::Component& c) {
            const engine::Vec3 at = camera->WorldToScreenPoint(c.GetTransform().Position());
            return Point({at.x, at.y});
        };
        // Counts active cells only, so an item's "cell" is a position in the cells list written
        // here, not in board->Cells(). If the second of three cells is inactive, the third gets
        // index 1.
        int index = 0;
        for (const Cell* cell : board->Cells()) {
            if (!cell->IsActive()) continue;
            nlohmann::json place = screenOf(*cell);
            place["occupied"] = cell->Item() != nullptr;
            cells.push_back(std::move(place));
            if (const DraggableObject* item = cell->Item()) {
                // Uses the item's own transform, which can differ from its cell's.
                nlohmann::json entry = screenOf(*item);
                entry["cell"] = index;
                entry["type"] = static_cast<int>(item->Info().Type);
                entry["level"] = item->Info().Level;
                items.push_back(std::move(entry));
            }
            ++index;
        }
    }
};

// Null means no step is current, which keeps it distinct from a step whose number is 0.
nlohmann::json TutorialStep() {
    const TutorialController* tutorial = engine::FindObjectOfType<TutorialController>();
    if (!tutorial || !tutorial->CurrentStep()) return nullptr;
    return static_cast<int>(*tutorial->CurrentStep());
}

} // namespace

std::string PageProbe::Describe() {
    // Before the first scene the platform may still be loading the profile's folder: reading the profile
    // now would make a fresh one in its place.
    if (!engine::SceneManager::HasActiveScene()) return R"({"scene":null})";
    const auto& progress = GameSaver::Save().LevelProgress;
    const BallsContainer* shop = FromScene<BallsContainer>();
    Board board;
    // The json library turns a brace list made up of string-led pairs into an object, while the
    // two screen numbers become an array.
    nlohmann::json state = {
        {"scene", engine::SceneManager::GetActiveScene().Path()},
        {"frame", engine::Time::frameCount},
        {"levelIndex", progress.Index},
        {"coins", Currency::GetValue(CurrencyType::Coins)},
        {"price", shop ? nlohmann::json(shop->GetBuyPrice()) : nlohmann::json(nullptr)},
        {"tutorial", TutorialStep()},
        {"screen", {engine::Screen::width, engine::Screen::height}},
        {"play", ShownAt<PlayButton>()},
        {"buy", ShownAt<UIBuyButton>()},
        {"start", ShownAt<UIStartButton>()},
        {"next", ShownAt<NextLevelButton>()},
        {"cells", std::move(board.cells)},
        {"items", std::move(board.items)},
    };
    return state.dump();
}
