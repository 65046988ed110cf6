#pragma once
// Scene loading. LoadScene asks for a scene by path, name or build index; the current scene is replaced at
// the end of the frame (all its objects destroyed, except those kept between scenes).

#include <memory>
#include <string>

#include "engine/core/Event.h"

namespace engine {

class Scene;
class SceneObject;

class SceneManager {
public:
    /// Requests a load at the end of this frame; an unknown scene is an error in the log and changes nothing.
    static bool LoadScene(const std::string& pathOrName);
    static bool LoadScene(int buildIndex);
    /// Loads at once (boot and tests); must not be called from inside a frame's hooks.
    static bool LoadSceneImmediate(const std::string& pathOrName);
    static bool LoadSceneImmediate(int buildIndex);

    static Scene& GetActiveScene();
    static bool HasActiveScene();
    static int ActiveBuildIndex();
    /// The scene that holds objects kept between scenes.
    static Scene& KeptScene();
    /// Moves a root object (or the root of the given object) into the kept scene. Kept while its scene is
    /// being built, it is injected (from the kept scene's context) and activated with that scene's objects.
    static void KeepBetweenScenes(SceneObject& object);
    static bool IsLoadPending();

    /// Raised after a scene is built and activated.
    static inline Event<Scene&> sceneLoaded;
    /// Raised before a scene's objects are destroyed.
    static inline Event<Scene&> sceneUnloading;
};

} // namespace engine
