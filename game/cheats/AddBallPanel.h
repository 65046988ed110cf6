#pragma once
// A cheats panel that puts a ball of a chosen level on the board: down and up buttons pick the level
// (shown as the player counts it, from 1), the get button adds the ball at the board's first free cell.
// Scenes without a board take no ball.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class BallsContainer;
class MergeManager;

class AddBallPanel : public engine::Component {
public:
    struct Config {
        engine::Ref<engine::ui::Text> choosenLevel;
        engine::Ref<engine::ui::Button> downLevelButton;
        engine::Ref<engine::ui::Button> upLevelButton;
        engine::Ref<engine::ui::Button> getButton;
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    /// Zero-based.
    int CurrentLevel() const { return _currLevel; }
    void DownLevel();
    void UpLevel();
    void GetBall();
    void UpdateView();

protected:
    void Inject(engine::Context& context) override;
    void Start() override;

private:
    Config _config;
    const BallsContainer* _container = nullptr;
    engine::Ref<MergeManager> _mergeManager;
    int _currLevel = 0;
};
