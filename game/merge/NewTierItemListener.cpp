/*
 * Listens for merges on the board and turns the first sighting of a level into a window showing
 * that level's ball. The saved list of announced levels is the only memory of what was shown, so
 * it decides across sessions. A merge passes from the board to the listener, then to the save, the
 * preview and finally the window.
 */
#include "game/merge/NewTierItemListener.h"

#include <algorithm>

#include "Gearbox/UserInterfaceManager/IWindowsManager.h"
#include "Gearbox/UserInterfaceManager/WindowData.h"
#include "engine/core/Log.h"
#include "engine/di/Context.h"
#include "game/menu/BallPreview.h"
#include "game/merge/Consts.h"
#include "game/merge/MergeManager.h"
#include "game/merge/NewTierItemWindow.h"
#include "game/save/GameSaver.h"

using Gearbox::UserInterfaceManager::IWindowsManager;

void NewTierItemListener::Inject(engine::Context& context) {
    _windowsManager = context.TryResolve<IWindowsManager>();
    _mergeManager = context.Resolve<MergeManager>();
    _ballPreview = context.TryResolveId<BallPreview>(Consts::BALL_NEW_TIER);
}

void NewTierItemListener::Start() {
    if (MergeManager* board = _mergeManager.Get())
        board->onItemMerged.Subscribe(this, &NewTierItemListener::OnItemMerged);
}

void NewTierItemListener::OnDestroy() {
    if (MergeManager* board = _mergeManager.Get())
        board->onItemMerged.Unsubscribe(this, &NewTierItemListener::OnItemMerged);
}

void NewTierItemListener::OnItemMerged(int level) {
    if (level < _config.firstAnnouncedLevel) return;
    // Taken by reference, so the push below edits the profile's own list and not a copy.
    auto& announced = GameSaver::Save().NewTierItems;
    if (std::find(announced.begin(), announced.end(), level) != announced.end()) return;
    announced.push_back(level);
    GameSaver::SaveChanged();
    BallPreview* preview = _ballPreview.Get();
    // The ball is spawned before the window opens; without a preview the window still opens, with
    // a null picture.
    if (preview) preview->Spawn(level);
    if (!_windowsManager || !_config.newTierWindow) {
        engine::Log::Error("NewTierItemListener: no window manager or no window to announce level " +
                           std::to_string(level + 1));
        return;
    }
    _windowsManager->OpenWindow(_config.newTierWindow, false);
    // The cast gives null both when no window came back and when it is of another type.
    auto* window = dynamic_cast<NewTierItemWindow*>(_windowsManager->GetWindowByData(_config.newTierWindow));
    if (!window) {
        engine::Log::Error("NewTierItemListener: the window '" + _config.newTierWindow->AssetName() +
                           "' has no NewTierItemWindow");
        return;
    }
    // Asked for safely: the picture exists even when nobody has shown this preview before.
    window->Init(level, preview ? preview->GetRenderTextureSafe() : nullptr);
}
