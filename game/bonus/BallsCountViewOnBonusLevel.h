#pragma once
// The bonus level's launch counter: "launches left/launches allowed" beside the picture of the ball being
// launched, counting down with every launch.

#include <string>

#include "Gearbox/UserInterfaceManager/AbstractText.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class RawImage;
}
class BallEntity;
class BallPreview;
class BonusLevelManager;

class BallsCountViewOnBonusLevel : public Gearbox::UserInterfaceManager::AbstractText {
public:
    struct Config {
        /// Shows the ball preview's picture.
        engine::Ref<engine::ui::RawImage> icon{};
        /// {0} launches left, {1} launches allowed.
        std::string format = "{0}/{1}";
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    /// The counter's text for these numbers.
    static std::string Format(const std::string& format, int left, int total);

protected:
    void Inject(engine::Context& context) override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnBallCreated(BallEntity& ball);
    void Show();

    Config _config;
    engine::Ref<BonusLevelManager> _manager;
    engine::Ref<BallPreview> _ballPreview;
};
