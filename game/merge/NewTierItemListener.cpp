#include "game/merge/NewTierItemListener.h"

#include <algorithm>

#include "Gearbox/UserInterfaceManager/IWindowsManager.h"
#include "Gearbox/UserInterfaceManager/WindowData.h"
#include "engine/core/Log.h"
#include "engine/di/Context.h"
#include "game/merge/Consts.h"
#include "game/merge/DraggableObject.h"
#include "game/merge/MergeManager.h"
#include "game/merge/NewTierItemWindow.h"
#include "game/previews/BallPreview.h"
#include "game/save/GameSaver.h"

using Gearbox::UserInterfaceManager::IWindowsManager;

void NewTierItemListener::Inject(engine::Context& context) {
    _windowsManager = context.TryResolve<IWindowsManager>();
    _mergeManager = context.Resolve<MergeManager>();
    _ballPreview = context.TryResolveId<BallPreview>(Consts::BALL_NEW_TIER);
}

void NewTierItemListener::Start() {
    // An older profile's record is derived once from what it holds; from here on every ball that reaches
    // the board raises it.
    SaveGame& save = GameSaver::Save();
    if (save.BestBallHeld != save.BestBallEverHeld()) {
        save.BestBallHeld = save.BestBallEverHeld();
        GameSaver::SaveChanged();
    }
    _heldBeforeLastItem = save.BestBallHeld;
    if (MergeManager* board = _mergeManager.Get()) {
        board->onItemAdded.Subscribe(this, &NewTierItemListener::OnItemAdded);
        board->onItemMerged.Subscribe(this, &NewTierItemListener::OnItemMerged);
    }
}

void NewTierItemListener::OnDestroy() {
    if (MergeManager* board = _mergeManager.Get()) {
        board->onItemAdded.Unsubscribe(this, &NewTierItemListener::OnItemAdded);
        board->onItemMerged.Unsubscribe(this, &NewTierItemListener::OnItemMerged);
    }
}

void NewTierItemListener::OnItemAdded(DraggableObject& item) {
    // The board in the profile already holds the new ball; the record does not yet.
    SaveGame& save = GameSaver::Save();
    _heldBeforeLastItem = save.BestBallHeld;
    if (item.Info().Type != ItemType::Ball || item.Info().Level <= _heldBeforeLastItem) return;
    save.BestBallHeld = item.Info().Level;
    GameSaver::SaveChanged();
}

void NewTierItemListener::OnItemMerged(int level) {
    // The merged ball has just been added: what counts is what was held before it.
    if (level < _config.firstAnnouncedLevel || level <= _heldBeforeLastItem) return;
    auto& announced = GameSaver::Save().NewTierItems;
    if (std::find(announced.begin(), announced.end(), level) != announced.end()) return;
    announced.push_back(level);
    GameSaver::SaveChanged();
    if (BallPreview* preview = _ballPreview.Get()) preview->Spawn(level);
    StartRoutine(Announce(level));
}

engine::Routine NewTierItemListener::Announce(int level) {
    if (_config.openDelay > 0) co_await engine::WaitRealtime(_config.openDelay);
    if (!_windowsManager || !_config.newTierWindow) {
        engine::Log::Error("NewTierItemListener: no window manager or no window to announce level " +
                           std::to_string(level + 1));
        co_return;
    }
    _windowsManager->OpenWindow(_config.newTierWindow, false);
    auto* window = dynamic_cast<NewTierItemWindow*>(_windowsManager->GetWindowByData(_config.newTierWindow));
    if (!window) {
        engine::Log::Error("NewTierItemListener: the window '" + _config.newTierWindow->AssetName() +
                           "' has no NewTierItemWindow");
        co_return;
    }
    // Asked for safely: the picture exists even when nobody has shown this preview before.
    BallPreview* preview = _ballPreview.Get();
    window->Init(level, preview ? preview->GetRenderTextureSafe() : nullptr);
}
