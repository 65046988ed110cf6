#pragma once
// Announces ball levels: a merge that makes a level the player has never held before (from the third one
// shown to the player on) opens the new-tier window over whatever window is open, with the level and its
// picture, once the merge has played. Every ball that reaches the board raises the profile's best ball ever
// held, so a level met first from a chest, a gift or the shop is never announced later; the announced
// levels and the best ball are saved before the window opens.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace Gearbox::UserInterfaceManager {
class IWindowsManager;
class WindowData;
} // namespace Gearbox::UserInterfaceManager
class BallPreview;
class DraggableObject;
class MergeManager;

class NewTierItemListener : public engine::Component {
public:
    struct Config {
        /// The window to open; its template's root carries a NewTierItemWindow.
        Gearbox::UserInterfaceManager::WindowData* newTierWindow = nullptr;
        /// Lower zero-based levels are never announced (the first ones every player meets at once).
        int firstAnnouncedLevel = 2;
        /// Seconds of real time between the merge and the window.
        float openDelay = 0.0f;
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

protected:
    void Inject(engine::Context& context) override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnItemAdded(DraggableObject& item);
    void OnItemMerged(int level);
    engine::Routine Announce(int level);

    Config _config;
    Gearbox::UserInterfaceManager::IWindowsManager* _windowsManager = nullptr;
    engine::Ref<MergeManager> _mergeManager;
    /// Renders the new level ("Ball New Tier").
    engine::Ref<BallPreview> _ballPreview;
    /// The best ball ever held before the last ball reached the board.
    int _heldBeforeLastItem = -1;
};
