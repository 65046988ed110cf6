#pragma once
// Tells the player, in a few words, when their progress stops reaching the disk and when it does again:
// the first failed write of a failing spell shows the failure notice, the write that ends it the recovery
// notice; the store's retries in between show nothing. Each notice fades in, stays and fades out, in real
// time (a paused game still shows it and hides it), and takes no touches.
//
// The notice follows the store's state (GameSaver::IsFailing), woken by its write events, rather than the
// log: the log's lines are for developers (paths, system errors) and carry every other error too.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class AssetReader;
}

class SaveNotice : public engine::Component {
public:
    struct Config {
        /// The panel shown and hidden (its object), its picture tinted per notice, its icon and its text.
        engine::Ref<engine::ui::CanvasGroup> panel;
        engine::Ref<engine::ui::Image> back;
        engine::Ref<engine::ui::Image> icon;
        engine::Ref<engine::ui::Text> text;
        /// Atlas sprites of the icon.
        std::string failedIcon;
        std::string recoveredIcon;
        std::string failedText = "Progress can't be saved\nThe device may be full";
        std::string recoveredText = "Progress is saved again";
        engine::Color failedColor = engine::Color::FromHex(0xA3333D, 0.95f);
        engine::Color recoveredColor = engine::Color::FromHex(0x2E8B57, 0.95f);
        /// Seconds a notice is on screen, its fades included.
        float showSeconds = 4.0f;
        float fadeSeconds = 0.25f;
        /// The texts, colours and times (the look asset's keys; the references and icons are the builder's).
        void Read(engine::AssetReader& r);
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnWriteFailed(const std::string& message);
    void OnWritesRecovered();
    /// Shows the notice for a change of the store's state since the player was last told.
    void FollowStore();
    void Show(bool failed);
    /// Fades the panel in, keeps it and fades it out; nothing runs while no notice shows.
    engine::Routine Present(double shownAt);
    void Hide();

    Config _config;
    /// What the player was last told: that saving fails.
    bool _toldFailing = false;
    engine::RoutineHandle _showing;
};
