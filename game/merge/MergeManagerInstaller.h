#pragma once
// Binds the scene's board, whatever its layout, as the scene's MergeManager (and as its layout type, and as
// the items' IDragBoard), so the items, shop and run receive it without knowing the layout.

#include "engine/core/Ref.h"
#include "engine/di/Context.h"
#include "engine/di/Installer.h"
#include "game/merge/IDragBoard.h"
#include "game/merge/MergeManager.h"

template <class Layout>
class MergeManagerInstaller : public engine::SceneInstaller {
public:
    struct Config {
        engine::Ref<Layout> mergeManager{};
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    void InstallBindings(engine::Context& context) override {
        Layout* board = _config.mergeManager.Get();
        if (!board) return;
        context.Bind<MergeManager>(*board);
        context.Bind<Layout>(*board);
        context.Bind<IDragBoard>(*board);
    }

private:
    Config _config;
};
