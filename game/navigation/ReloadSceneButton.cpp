/*
 * Reads the active build index at press time and loads it.
 */
#include "game/navigation/ReloadSceneButton.h"

#include "engine/core/SceneManager.h"

void ReloadSceneButton::OnButtonClick() {
    engine::SceneManager::LoadScene(engine::SceneManager::ActiveBuildIndex());
}
