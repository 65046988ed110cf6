#pragma once
// The notice about saving (SaveNotice) over every scene: one object kept between scenes, its own root
// canvas drawn in front of every scene's interface (windows, the tutorial and the cheats panel included),
// so a notice raised as a level ends and the next scene loads stays for its whole time. Looks as the
// SaveNoticeLook asset says (a bad file is logged and its defaults stand in). GameProject::Install builds it
// once per app.

namespace engine {
class SceneObject;
}

class SaveNoticeOverlay {
public:
    static constexpr const char* kObjectName = "Save Notice";
    static constexpr const char* kPanelName = "Save Notice Panel";
    /// In front of the windows (10-20) and the tutorial (50).
    static constexpr int kSortingOrder = 100;

    /// Builds the notice and keeps it between scenes.
    static engine::SceneObject& Build();
};
