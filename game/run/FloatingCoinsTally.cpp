/*
 * Keeps a short list of the texts on show, each with its running sum, start time and X. Every call
 * to Show first drops stale entries, then either raises a matching text or spawns and records a
 * new one.
 */
#include "game/run/FloatingCoinsTally.h"

#include <algorithm>
#include <cmath>

#include "Gearbox/UserInterfaceManager/TextEffect.h"
#include "Gearbox/Utilities/TextFormatter.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/di/Context.h"
#include "engine/ui/Text.h"
#include "game/run/FloatingText.h"

void FloatingCoinsTally::InstallBindings(engine::Context& context) {
    context.Bind(*this);
}

std::string FloatingCoinsTally::Label(int amount) {
    return "+" + Gearbox::Utilities::TextFormatter::FormatNumber(static_cast<float>(amount));
}

void FloatingCoinsTally::Show(Gearbox::ObjectPool::IObjectPool* pool,
                              const Gearbox::ObjectPool::PoolableObjectData* kind, int amount,
                              const engine::Vec3& position) {
    const double now = engine::Time::time;
    // A text back in the pool, or past its window, takes no more coins.
    std::erase_if(_shown, [&](const Shown& s) {
        // The age counts from the first reward and joining does not renew it. With a window of
        // 0.35, rewards at 0, 0.2 and 0.4 seconds give two texts: the third comes too late for the
        // first.
        return !s.text || !s.text->GetObject().ActiveInHierarchy() || now - s.since > _config.window;
    });
    for (Shown& s : _shown) {
        // Only X decides the lane; height and distance along the track are ignored.
        if (std::abs(s.x - position.x) > _config.laneReach) continue;
        s.total += amount;
        if (engine::ui::Text* text = s.text->GetConfig().text.Get()) text->SetText(Label(s.total));
        return;
    }
    // A failed spawn is not recorded, so the next reward tries for a text again.
    if (auto* text = FloatingText::Spawn(pool, kind, Label(amount), position))
        _shown.push_back({.text = engine::Ref<Gearbox::UserInterfaceManager::TextEffect>(text),
                          .total = amount,
                          .since = now,
                          .x = position.x});
}
