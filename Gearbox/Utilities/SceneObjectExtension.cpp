/*
 * Tests for null before asking IsAlive, so a null pointer is never dereferenced.
 */
#include "Gearbox/Utilities/SceneObjectExtension.h"

#include "engine/core/SceneObject.h"

void SceneObjectExtension::SetActiveSafe(engine::SceneObject* go, bool active) {
    if (go && go->IsAlive()) go->SetActive(active);
}
