#pragma once
// One level of the menu's row: its number, the picture of the current level's bottle or of any other, the
// cork of the current level (it pops when Play is pressed) or the cork that closes a level still ahead,
// the star that marks a bonus level, and the size of its rectangle (the current level's bottle is the big
// one).

#include "Gearbox/Tweens/AbstractTween.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/menu/UIMenuBottleStatus.h"

class UIMenuBottle : public engine::Component {
public:
    struct Config {
        engine::Ref<engine::ui::Text> level{};
        engine::Ref<engine::SceneObject> chosenBottle{};
        engine::Ref<engine::SceneObject> notChosenBottle{};
        engine::Ref<engine::SceneObject> chosenCork{};
        engine::Ref<engine::SceneObject> closedCork{};
        engine::Ref<Gearbox::Tweens::AbstractTween> corkTween{};
        /// Shown on a bonus level only.
        engine::Ref<engine::SceneObject> bonusMark{};
        engine::Vec2 bigSize{336, 504};
        engine::Vec2 smallSize{204, 304};
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    /// Shows `level` (the one-based number) as `status`, with the bonus mark when it is a bonus level.
    void Init(UIMenuBottleStatus status, int level, bool bonus = false);
    void DoCompleted();
    void DoChosen();
    void DoClosed();
    /// Plays the cork's animation forwards.
    void AnimateCork();

    UIMenuBottleStatus Status() const { return _status; }
    int Level() const { return _level; }
    bool IsBonus() const { return _bonus; }

private:
    void Show(bool chosen, bool chosenCork, bool closedCork, engine::Vec2 size);

    Config _config;
    UIMenuBottleStatus _status = UIMenuBottleStatus::Closed;
    int _level = 0;
    bool _bonus = false;
};
