#pragma once
// Announces ball levels: the first merge that makes a level (from the third one shown to the player on)
// opens the new-tier window over whatever window is open, with the level and its picture. Each level is
// announced once per profile: the announced levels are saved before the window opens.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Gearbox::UserInterfaceManager {
class IWindowsManager;
class WindowData;
} // namespace Gearbox::UserInterfaceManager
class BallPreview;
class MergeManager;

class NewTierItemListener : public engine::Component {
public:
    struct Config {
        /// The window to open; its template's root carries a NewTierItemWindow.
        Gearbox::UserInterfaceManager::WindowData* newTierWindow = nullptr;
        /// Lower zero-based levels are never announced (the first ones every player meets at once).
        int firstAnnouncedLevel = 2;
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

protected:
    void Inject(engine::Context& context) override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnItemMerged(int level);

    Config _config;
    Gearbox::UserInterfaceManager::IWindowsManager* _windowsManager = nullptr;
    engine::Ref<MergeManager> _mergeManager;
    /// Renders the new level ("Ball New Tier").
    engine::Ref<BallPreview> _ballPreview;
};
