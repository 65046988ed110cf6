// The coin counter and the settings switches on their own: a counter with no tween, a currency it does not
// show, a switch enabled while its setting is off, and several live switches of one setting.

#include <gtest/gtest.h>

#include <string>

#include "Gearbox/Tweens/ScaleTween.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/hud/CurrencyView.h"
#include "game/hud/HapticToggle.h"
#include "game/hud/SoundToggle.h"
#include "game/save/Currency.h"
#include "game/services/haptics/HapticsManager.h"
#include "tests/game/services/ServicesFixture.h"

namespace {

// Builds coin counters and settings switches in code under one canvas and checks how they follow
// the currency and the settings. Tests set a starting value, build the control through a helper,
// step the app once and then change the value through the currency, the service or the toggle
// itself. Many checks come straight after the change with no further step, so they also require
// the update to happen within the call. What a control shows is read from its text, colour, scale
// or sprites.
class HudControlsTest : public ServicesTest {
protected:
    // Created on first use and then reused, so every control in a test shares one parent. The
    // pointer starts null for each test because the framework builds a new fixture object each
    // time.
    engine::Transform& Canvas() {
        if (!_canvas) {
            engine::SceneObject& canvas = engine::SceneObject::Create("Canvas");
            canvas.AddComponent<engine::ui::RectTransform>();
            canvas.AddComponent<engine::ui::Canvas>();
            _canvas = &canvas.GetTransform();
        }
        return *_canvas;
    }
    /// A counter labelled in white, with a pop tween when asked for.
    CurrencyView& Counter(bool withTween) {
        auto& rect = engine::ui::RectTransform::Create("Counter", &Canvas());
        rect.GetObject().SetActive(false); // configured before it wakes, as a builder does
        rect.GetObject().AddComponent<engine::ui::Text>().SetColor(engine::Color::White());
        // Stays empty without a tween, and the view is configured with it as it is.
        engine::Ref<Gearbox::Tweens::AbstractTween> tween;
        if (withTween) {
            auto& pop = rect.GetObject().AddComponent<Gearbox::Tweens::ScaleTween>();
            pop.Configure({.ignoreTimeScale = true, .duration = 0.2f});
            // The end scale differs from 1, so a pop under way shows up in the tests' check of the
            // local scale.
            pop.Configure({.startScale = engine::Vec3(1), .endScale = engine::Vec3(1.5f)});
            tween = &pop;
        }
        auto& view = rect.GetObject().AddComponent<CurrencyView>();
        view.Configure({.tween = tween, .parent = {}, .str = "Coins: {0}"});
        rect.GetObject().SetActive(true);
        return view;
    }
    // T has to accept the sprite settings below, and Look needs it to be a SettingToggle. With
    // active false the switch stays asleep after being configured, so a test can choose the moment
    // it is enabled.
    template <class T>
    T& Switch(const std::string& name, bool active = true) {
        auto& rect = engine::ui::RectTransform::Create(name, &Canvas());
        rect.GetObject().SetActive(false);
        auto& back = rect.GetObject().AddComponent<engine::ui::Image>();
        rect.GetObject().AddComponent<engine::ui::Toggle>();
        auto& icon = engine::ui::RectTransform::Create("Icon", &rect.GetTransform()).GetObject();
        auto& t = rect.GetObject().AddComponent<T>();
        t.Configure({.back = back,
                     .onBack = "BackOn",
                     .offBack = "BackOff",
                     .icon = icon.AddComponent<engine::ui::Image>(),
                     .onIcon = "IconOn",
                     .offIcon = "IconOff"});
        rect.GetObject().SetActive(active);
        return t;
    }
    // Joins both sprite names, as in "BackOff IconOff", so one comparison catches a background and
    // an icon that disagree.
    static std::string Look(SettingToggle& t) {
        return t.GetConfig().back->sprite + " " + t.GetConfig().icon->sprite;
    }

private:
    engine::Transform* _canvas = nullptr;
};

TEST_F(HudControlsTest, ACounterWithoutATweenFollowsTheAmountAndNeverFlashes) {
    Currency::SetValue(CurrencyType::Coins, 12);
    CurrencyView& view = Counter(false);
    App().Step();
    EXPECT_EQ(view.GetText()->GetText(), "Coins: 12");
    // 12 + 3 gives 15, and the label must show it without a frame in between.
    Currency::IncreaseValue(CurrencyType::Coins, 3);
    EXPECT_EQ(view.GetText()->GetText(), "Coins: 15");
    Currency::NotEnoughCurrency(CurrencyType::Coins);
    App().Step();
    EXPECT_FALSE(view.IsFlashing());
    EXPECT_EQ(view.GetText()->GetColor(), engine::Color::White());
    EXPECT_EQ(view.GetTransform().LocalScale(), engine::Vec3(1));
}

TEST_F(HudControlsTest, AnotherCurrencysNewsLeavesTheCounterAlone) {
    Currency::SetValue(CurrencyType::Coins, 5);
    CurrencyView& view = Counter(true);
    App().Step();
    // The test relies on this value differing from Coins.
    const auto other = static_cast<CurrencyType>(1);
    // The events are raised directly, so no stored amount changes.
    Currency::onValueChanged.Invoke(other);
    Currency::onNotEnoughCurrency.Invoke(other);
    App().Step();
    EXPECT_FALSE(view.IsFlashing());
    EXPECT_EQ(view.GetTransform().LocalScale(), engine::Vec3(1)) << "no pop";
    // The same event for Coins does flash, which proves the earlier check could have failed.
    Currency::onNotEnoughCurrency.Invoke(CurrencyType::Coins);
    App().Step();
    EXPECT_TRUE(view.IsFlashing()) << "its own currency flashes";
}

TEST_F(HudControlsTest, EnablingTheSoundSwitchWhileSoundsAreOffShowsOffAndLeavesThemOffUnwritten) {
    Sounds()->SetSoundsOn(false);
    SoundToggle& sound = Switch<SoundToggle>("Sound", false);
    App().Step();
    // Counted after the setup and the first frame, so only writes caused by enabling the switch
    // would show.
    const int before = writes;
    sound.GetObject().SetActive(true);
    EXPECT_EQ(writes, before) << "showing a switch changes nothing to write";
    EXPECT_FALSE(Sounds()->SoundsOn());
    EXPECT_FALSE(sound.GetToggle()->IsOn());
    EXPECT_EQ(Look(sound), "BackOff IconOff");
}

TEST_F(HudControlsTest, ASwitchFlippedAnywhereShowsOnEveryLiveSwitchOfItsSetting) {
    HapticToggle& first = Switch<HapticToggle>("Haptics A");
    HapticToggle& second = Switch<HapticToggle>("Haptics B");
    SoundToggle& sound = Switch<SoundToggle>("Sound");
    App().Step();
    // The second switch must start on, otherwise finding it off later would prove nothing.
    ASSERT_EQ(Look(second), "BackOn IconOn");

    first.GetToggle()->SetIsOn(false); // as the player's tap flips it
    EXPECT_FALSE(HapticsManager::HapticsOn());
    EXPECT_FALSE(second.GetToggle()->IsOn());
    EXPECT_EQ(Look(second), "BackOff IconOff");
    EXPECT_EQ(Look(sound), "BackOn IconOn") << "the other setting's switch stays";

    // This change starts at the setting instead of a switch, so the switch that was tapped must
    // follow too.
    HapticsManager::SetHapticsOn(true); // changed elsewhere
    EXPECT_TRUE(first.GetToggle()->IsOn());
    EXPECT_EQ(Look(first), "BackOn IconOn");
    Sounds()->SetSoundsOn(false);
    EXPECT_EQ(Look(sound), "BackOff IconOff");
}

} // namespace
