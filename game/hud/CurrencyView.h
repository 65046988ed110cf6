#pragma once
// The coin counter: a label showing the player's amount of one currency, shortened, inside a format. Every
// change of the amount plays the counter's tween; a purchase refused for want of that currency
// (Currency::onNotEnoughCurrency, raised by BallsContainer::TryBuyBall behind every buy button) plays it
// too and turns the label red for the tween's duration in real time.

#include <string>

#include "Gearbox/Tweens/AbstractTween.h"
#include "Gearbox/UserInterfaceManager/AbstractText.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/RectTransform.h"
#include "game/save/CurrencyType.h"

class CurrencyView : public Gearbox::UserInterfaceManager::AbstractText {
public:
    struct Config {
        /// Played forwards on every change and on the red flash; its duration is the flash's length. None:
        /// the counter neither animates nor flashes, and still follows the amount.
        engine::Ref<Gearbox::Tweens::AbstractTween> tween;
        /// Laid out again at once after each text change, so what sits beside the label fits the new width.
        engine::Ref<engine::ui::RectTransform> parent;
        CurrencyType type = CurrencyType::Coins;
        /// "{0}" is the shortened amount.
        std::string str = "{0}";
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    /// The label's colour when it is not flashing (taken from the label when created).
    engine::Color DefaultColor() const { return _defaultColor; }
    bool IsFlashing() const { return _notEnoughCurrencyRoutine.IsRunning(); }

    static inline const engine::Color kFlashColor{1, 0, 0, 1};

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnValueChange(CurrencyType type);
    void OnNotEnoughMoney(CurrencyType type);
    engine::Routine NotEnoughCurrencyRoutine();
    void Refresh();

    Config _config;
    engine::Color _defaultColor = engine::Color::White();
    engine::RoutineHandle _notEnoughCurrencyRoutine;
};
