/*
 * Turns a hit or a heal into a signed text and hands it, with a position, to the TextEffect of a
 * pooled object. OnDamaged negates its amount and OnHealed passes it on, so Show and FormatChange
 * deal with a single signed change.
 */
#include "Gearbox/HealthSystem/ChangeHealthTextView.h"

#include <charconv>
#include <string>

#include "Gearbox/ObjectPool/IObjectPool.h"
#include "Gearbox/ObjectPool/PoolableObjectData.h"
#include "Gearbox/UserInterfaceManager/TextEffect.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Gearbox::HealthSystem {

std::string ChangeHealthTextView::FormatChange(float change) {
    if (change == 0.0f) return "0"; // also -0, the negated zero hit
    // Fixed notation can be long: the largest float has 39 digits before the point, and the
    // tiniest ones need nearly 50 characters.
    char buffer[64];
    // The shortest digits that read back as the same float, never in exponent form (1e6 reads 1000000).
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, change, std::chars_format::fixed);
    const std::string digits(buffer, r.ptr);
    // to_chars writes a minus but no plus, so 5 becomes "+5" while -20 is already "-20".
    return change > 0.0f ? "+" + digits : digits;
}

void ChangeHealthTextView::OnDamaged(float value) {
    Show(-value);
}

void ChangeHealthTextView::OnHealed(float value) {
    Show(value);
}

void ChangeHealthTextView::Show(float change) {
    if (!_config.textData) {
        engine::Log::Error("ChangeHealthTextView '" + GetObject().Name() + "' has no floating text to show");
        return;
    }
    ObjectPool::IObjectPool* pool = Pool();
    if (!pool) return;
    const engine::Vec3 position = (_config.spawnPoint ? *_config.spawnPoint : GetTransform()).Position();
    engine::SceneObject* text = pool->GetObject(*_config.textData);
    if (!text) return;
    auto* effect = text->GetComponent<UserInterfaceManager::TextEffect>();
    if (!effect) {
        engine::Log::Error("ChangeHealthTextView '" + GetObject().Name() + "': the floating text '" +
                           text->Name() + "' has no TextEffect");
        // The object has already been taken from the pool, so it goes back before leaving.
        pool->ReturnObject(*text);
        return;
    }
    effect->Spawn(FormatChange(change), position);
}

} // namespace Gearbox::HealthSystem
