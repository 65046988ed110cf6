/*
 * Builds SDL events by hand and checks what SdlInput makes of them. Two tests look at single
 * conversions through ToPointer: which events count, which pointer id they get and where they land
 * in drawable pixels. The last one goes through Feed and a stepped frame, and then reads the
 * result from the engine's Input. Pointer ids depend on the fingers already down, so the order of
 * events given to one SdlInput matters.
 */
#include <gtest/gtest.h>

#include "engine/sdl/SdlInput.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {

// Coordinates are window points with y running down, as SDL reports the mouse; zeroing the event
// first leaves its source id at 0, which is not the touch mouse.
SDL_Event Button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, y down. The touch device is
// the same for all, so fingers differ by their finger id alone.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

} // namespace

TEST(SdlInput, EachFingerIsAPointerOfItsOwnAndTheMouseMadeUpFromTouchesIsDropped) {
    SdlInput in({540, 960}, {1080, 1920});
    struct Step {
        SDL_Event event;
        bool reported;
        PointerEvent::Type type;
        int id;
    };
    // One SdlInput takes all the rows, so each relies on those before it. Finger 7 gets pointer 0
    // and finger 9 pointer 1; once 7 lifts, finger 4 takes over 0 while 9 still keeps 1.
    const Step steps[] = {
        {Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f), false, {}, 0}, // never touched
        {Finger(SDL_FINGERDOWN, 7, 0.25f, 0.75f), true, PointerEvent::Type::Down, 0},
        {Finger(SDL_FINGERDOWN, 9, 0.5f, 0.5f), true, PointerEvent::Type::Down, 1},
        {Finger(SDL_FINGERMOTION, 9, 0.6f, 0.5f), true, PointerEvent::Type::Move, 1},
        {Finger(SDL_FINGERUP, 7, 0.25f, 0.75f), true, PointerEvent::Type::Up, 0},
        {Finger(SDL_FINGERDOWN, 4, 0.1f, 0.1f), true, PointerEvent::Type::Down, 0}, // the free slot again
        {Finger(SDL_FINGERUP, 9, 0.6f, 0.5f), true, PointerEvent::Type::Up, 1},
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        auto p = in.ToPointer(steps[i].event);
        ASSERT_EQ(p.has_value(), steps[i].reported) << "step " << i;
        // Type and id in an unreported row are fillers and are not compared.
        if (!p) continue;
        EXPECT_EQ(p->type, steps[i].type) << "step " << i;
        EXPECT_EQ(p->pointerId, steps[i].id) << "step " << i;
    }
    auto first = in.ToPointer(Finger(SDL_FINGERDOWN, 11, 0.25f, 0.75f));
    ASSERT_TRUE(first);
    EXPECT_NEAR(first->position.x, 270, 1e-3f) << "a quarter of the drawable width";
    EXPECT_NEAR(first->position.y, 480, 1e-3f) << "three quarters down is a quarter up";

    // The same spot as the finger above, in window points: 0.25 * 540 = 135 and 0.75 * 960 = 720.
    SDL_Event fromTouch = Button(SDL_MOUSEBUTTONDOWN, 135, 720);
    fromTouch.button.which = SDL_TOUCH_MOUSEID;
    EXPECT_FALSE(in.ToPointer(fromTouch)) << "the finger already told it";
    fromTouch.type = SDL_MOUSEMOTION;
    fromTouch.motion.which = SDL_TOUCH_MOUSEID;
    EXPECT_FALSE(in.ToPointer(fromTouch));
}

TEST(SdlInput, MousePointsBecomeLowerLeftDrawablePixels) {
    struct Case {
        const char* name;
        Vec2 window, drawable;
        int x, y;
        Vec2 expected;
    };
    // A point stands for the centre of its window pixel, so half is added before scaling and y is
    // flipped after it. For the high-DPI row: (270 + 0.5) * 2 = 541 and 1920 - (480 + 0.5) * 2 =
    // 959.
    const Case cases[] = {
        {"top-left", {540, 960}, {540, 960}, 0, 0, {0.5f, 959.5f}},
        {"bottom-right", {540, 960}, {540, 960}, 539, 959, {539.5f, 0.5f}},
        {"high-DPI doubles", {540, 960}, {1080, 1920}, 270, 480, {541, 959}},
        {"resized window", {300, 600}, {300, 600}, 150, 100, {150.5f, 499.5f}},
    };
    for (const auto& c : cases) {
        SdlInput in(c.window, c.drawable);
        auto p = in.ToPointer(Button(SDL_MOUSEBUTTONDOWN, c.x, c.y));
        ASSERT_TRUE(p) << c.name;
        EXPECT_EQ(p->type, PointerEvent::Type::Down) << c.name;
        EXPECT_NEAR(p->position.x, c.expected.x, 1e-4f) << c.name;
        EXPECT_NEAR(p->position.y, c.expected.y, 1e-4f) << c.name;
    }
}

TEST(SdlInput, FeedsTheSameQueueTestsUse) {
    testing_support::TestApp app;
    app.LoadEmptyScene();
    SdlInput in({540, 960}, {540, 960});
    EXPECT_FALSE(in.Feed(Button(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT)))
        << "only the left button touches";
    EXPECT_TRUE(in.Feed(Button(SDL_MOUSEBUTTONDOWN, 100, 860)));
    app.Step();
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_TRUE(Input::GetPointer());
    // Window and drawable are the same size here: 960 - (860 + 0.5) = 99.5.
    EXPECT_NEAR(Input::PointerPosition().y, 99.5f, 1e-4f);

    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 200;
    motion.motion.y = 860;
    in.Feed(motion);
    // Move and release arrive within one frame; the step must apply both, so the release is seen
    // at the moved position.
    in.Feed(Button(SDL_MOUSEBUTTONUP, 200, 860));
    app.Step();
    EXPECT_TRUE(Input::GetPointerUp());
    EXPECT_FALSE(Input::GetPointer());
    EXPECT_NEAR(Input::PointerPosition().x, 200.5f, 1e-4f);

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_F3;
    in.Feed(key);
    key.key.repeat = 1;
    EXPECT_FALSE(in.Feed(key)) << "auto-repeat is not a new press";
    app.Step();
    EXPECT_TRUE(Input::GetKeyDown(SDLK_F3));
    EXPECT_TRUE(Input::GetKey(SDLK_F3));
    // No key-up was fed: the press lasts one frame, the held state goes on.
    app.Step();
    EXPECT_FALSE(Input::GetKeyDown(SDLK_F3));
    EXPECT_TRUE(Input::GetKey(SDLK_F3));
}
