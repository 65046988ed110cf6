#pragma once
// A scene of the build named by its registered path ("Scenes/Menu"), as assets and buttons refer to scenes.
// Loading it replaces the current scene at the end of the frame.

#include <string>

struct SceneReference {
    std::string path;

    bool IsSet() const { return !path.empty(); }
    /// Registered in the scene registry.
    bool Exists() const;
    /// Requests the load; an unset or unknown reference is logged and changes nothing.
    bool Load() const;
    bool operator==(const SceneReference&) const = default;
};
