#pragma once
// What the game puts in the project context: the process-wide objects that outlive every scene. Installed
// once at start-up, right after the App exists and before the boot scene loads: the executable and the test
// harness both call GameProject::Install() beside RegisterGameTemplates(), so every scene context finds the
// project's bindings (the SoundsManager) through its parent.
//
// The project object ("ProjectContext") is built like a template: an audio source, the SoundsManager that
// plays on it and the ProjectInstaller that binds it; it is kept between scenes, so it lives until the app
// ends. Beside it the notice about saving (SaveNoticeOverlay) is kept between scenes too.

class GameProject {
public:
    static constexpr const char* kObjectName = "ProjectContext";

    /// Builds the project object and runs its installer into the project context; a second call in the same
    /// app changes nothing.
    static void Install();
};
