#pragma once
// The shop's button: one tap buys the ball on sale and flies it from under the button to the first free
// cell. It shows the price (or the no-space text on a full board), the level on sale with its picture and
// the purchases counted towards the next level; red price and grey button whenever a tap cannot buy.
//
// A purchase is one save step: the coins, the buy counter and the placed ball reach the profile in one
// write, and a ball that cannot be placed after all gives the coins back, so coins are never taken
// without a ball nor a ball placed without its coins.

#include <string>

#include "Gearbox/UserInterfaceManager/AbstractButton.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/save/CurrencyType.h"

namespace engine::ui {
class Grayscale;
class RawImage;
class Text;
} // namespace engine::ui
class BallPreview;
class BallsContainer;
class DraggableObject;
class MergeManager;
class SoundsManager;

class UIBuyButton : public Gearbox::UserInterfaceManager::AbstractButton {
public:
    struct Config {
        engine::Ref<engine::ui::RawImage> ballIcon{};
        engine::Ref<engine::ui::Text> priceText{};
        /// The level on sale, one-based.
        engine::Ref<engine::ui::Text> levelText{};
        engine::Ref<engine::ui::Text> ballsCounterText{};
        /// Greys the button; none: the one on the button's object (added when missing).
        engine::Ref<engine::ui::Grayscale> effect{};
        /// {0} is the formatted price.
        std::string textFormat = "Buy: {0}";
        /// Shown instead of the price while the board is full, whatever the coins.
        std::string noSpaceString = "No space";
        /// {0} is the level on sale, one-based.
        std::string levelFormat = "{0}";
        /// {0} balls of the level on sale bought of {1} needed for the next level.
        std::string counterFormat = "{0}/{1}";
        /// The price's colour when a tap buys, and when it cannot.
        engine::Color canBuyColor = engine::Color::White();
        engine::Color cannotBuyColor{1, 0, 0, 1};
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    /// Price text and colour, and greying, from the board, the coins and the catalogue.
    void UpdateView();
    /// The level on sale: its picture, its level text and the buy counter.
    void UpdateBallVisual();

protected:
    void Inject(engine::Context& context) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnButtonClick() override;

private:
    bool HasSpace() const;
    bool HasCurrency() const;
    /// Screen position of the button's centre: the bought ball starts its flight under it.
    engine::Vec2 ScreenCentre() const;
    void OnCurrencyChanged(CurrencyType type);
    void OnItemAdded(DraggableObject& item);

    Config _config;
    engine::Ref<MergeManager> _mergeManager;
    const BallsContainer* _ballsContainer = nullptr;
    engine::Ref<SoundsManager> _soundsManager;
    /// Renders the ball on sale ("Ball Buy").
    engine::Ref<BallPreview> _ballPreview;
    engine::Ref<engine::ui::Grayscale> _effect;
};
