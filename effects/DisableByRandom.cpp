/*
 * Draws 0 or 1 on enable and stays active only on 1.
 */
#include "effects/DisableByRandom.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

void DisableByRandom::OnEnable() {
    GetObject().SetActive(engine::Random::Range(0, 2) == 1);
}
