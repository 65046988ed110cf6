/*
 * Feeds hand-built SDL events to SdlInput and checks the pointer and key states that result.
 * ToPointer converts a single event on the spot, while Feed passes it to the engine's Input, whose
 * state the tests read after the next app step.
 */
#include <gtest/gtest.h>

#include "engine/platform/sdl/SdlInput.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {

SDL_Event Button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

} // namespace

TEST(SdlInput, MousePointsBecomeLowerLeftDrawablePixels) {
    struct Case {
        const char* name;
        Vec2 window, drawable;
        int x, y;
        Vec2 expected;
    };
    // Expected values are pixel centres scaled to the drawable, with y turned over. For the
    // high-DPI case x is (270 + 0.5) * 2 = 541 and y is 1920 - (480 + 0.5) * 2 = 959.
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
    EXPECT_NEAR(Input::PointerPosition().y, 99.5f, 1e-4f);

    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 200;
    motion.motion.y = 860;
    // The move and the release arrive within one frame, so a single step has to apply both and end
    // at the release position.
    in.Feed(motion);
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
    // No key-up was fed, so the press lasts for one frame while the held state goes on.
    app.Step();
    EXPECT_FALSE(Input::GetKeyDown(SDLK_F3));
    EXPECT_TRUE(Input::GetKey(SDLK_F3));
}
