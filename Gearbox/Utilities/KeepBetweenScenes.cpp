/*
 * Passes its own object to the scene manager in OnCreate; nothing here undoes that.
 */
#include "Gearbox/Utilities/KeepBetweenScenes.h"

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"

namespace Gearbox::Utilities {

void KeepBetweenScenes::OnCreate() {
    engine::SceneManager::KeepBetweenScenes(GetObject());
}

} // namespace Gearbox::Utilities
