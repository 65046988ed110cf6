/*
 * Draws one index, then walks the whole list, activating that entry and deactivating the others;
 * empty references are skipped.
 */
#include "effects/ObjectsActivationRandomizer.h"

#include "engine/core/Random.h"

void ObjectsActivationRandomizer::OnEnable() {
    if (_config.objects.empty()) return;
    const int picked = engine::Random::Range(0, static_cast<int>(_config.objects.size()));
    for (int i = 0; i < static_cast<int>(_config.objects.size()); ++i)
        if (engine::SceneObject* o = _config.objects[i].Get()) o->SetActive(i == picked);
}
