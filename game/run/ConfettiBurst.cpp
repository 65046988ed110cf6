/*
 * Drives a shower of UI images by hand, frame by frame, without the physics engine. Enabling the
 * component resets its clock and random stream; Update then adds up unscaled time, throws the
 * pieces once when the delay has passed, and moves, turns and fades them until their lifetime
 * ends. Clear destroys the images and is shared by enabling, disabling and the end of the burst,
 * so two bursts never overlap.
 */
#include "game/run/ConfettiBurst.h"

#include <cmath>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void ConfettiBurst::OnEnable() {
    Clear();
    // Seeding again on each enable replays the same sequence of draws, so with an unchanged config
    // a window shows the same burst every time.
    _random.seed(_config.seed);
    _age = 0;
    _thrown = false;
}

void ConfettiBurst::OnDisable() {
    Clear();
}

void ConfettiBurst::Clear() {
    for (Piece& piece : _pieces)
        if (engine::ui::Image* image = piece.image.Get()) engine::SceneObject::Destroy(&image->GetObject());
    _pieces.clear();
}

void ConfettiBurst::Throw() {
    // Set before the checks below, so a missing origin, parent or palette skips this showing
    // instead of being tried again each frame.
    _thrown = true;
    engine::ui::RectTransform* origin = _config.origin.Get();
    engine::Transform* parent = _config.parent.Get();
    if (!origin || !parent || _config.colours.empty()) return;
    engine::ui::Canvas* canvas = GetObject().GetComponentInParent<engine::ui::Canvas>();
    _pixelsPerUnit = canvas ? canvas->RootCanvas()->ScaleFactor() : 1.0f;
    const engine::Rect along = origin->WorldRect();
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    for (int i = 0; i < _config.count; ++i) {
        auto& rect = engine::ui::RectTransform::Create("Confetti " + std::to_string(i), parent);
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        // The factor runs from 0.7 to 1.3: a 22 by 34 piece comes out between 15.4 by 23.8 and
        // 28.6 by 44.2.
        rect.SetSizeDelta(_config.pieceSize * (0.7f + 0.6f * unit(_random)));
        auto& image = rect.GetObject().AddComponent<engine::ui::Image>();
        image.SetColor(_config.colours[static_cast<std::size_t>(i) % _config.colours.size()]);
        image.SetRaycastTarget(false);
        // From anywhere along the origin, up and out in a wide fan, some further than others.
        const engine::Vec2 from{along.x + along.width * unit(_random),
                                along.y + along.height * unit(_random)};
        const float angle = glm::radians(90.0f + (unit(_random) - 0.5f) * 150.0f);
        const float speed = _config.minSpeed + (_config.maxSpeed - _config.minSpeed) * unit(_random);
        Piece piece{.image = image,
                    .position = from,
                    .velocity = engine::Vec2(std::cos(angle), std::sin(angle)) * speed * _pixelsPerUnit,
                    .spin = (unit(_random) - 0.5f) * 1400.0f,
                    .angle = unit(_random) * 360.0f};
        rect.GetTransform().SetPosition({from.x, from.y, 0});
        _pieces.push_back(piece);
    }
}

void ConfettiBurst::Update() {
    const float dt = engine::Time::unscaledDeltaTime;
    _age += dt;
    if (!_thrown && _age >= _config.delay) Throw();
    if (_pieces.empty()) return;
    // Counted from the end of the delay, not from the frame that threw the pieces.
    const float life = _age - _config.delay;
    if (life >= _config.lifetime) {
        Clear();
        return;
    }
    // Paper: air slows the throw, so the pieces drift down rather than drop.
    const float drag = std::exp(-2.5f * dt);
    // Stays at 1 until the last 30% of the life: with a lifetime of 2.2, fading starts at 1.54 s
    // and reaches 0.5 at 1.87 s.
    const float fade = engine::math::Clamp01((_config.lifetime - life) / (_config.lifetime * 0.3f));
    for (Piece& piece : _pieces) {
        engine::ui::Image* image = piece.image.Get();
        if (!image) continue;
        piece.velocity.y -= _config.gravity * _pixelsPerUnit * dt;
        // The exponential factor makes the slowing over a second independent of the frame rate.
        piece.velocity *= drag;
        piece.position += piece.velocity * dt;
        piece.angle += piece.spin * dt;
        engine::Transform& t = image->GetTransform();
        t.SetPosition({piece.position.x, piece.position.y, 0});
        // A paper turning over: its width shrinks through zero and back.
        t.SetLocalScale({std::cos(glm::radians(piece.angle)), 1, 1});
        engine::Color c = image->GetColor();
        c.a = fade;
        image->SetColor(c);
    }
}
