#pragma once
// The timeline of a sequence: tweens and callbacks placed at times, played as one tween with its own
// delay, loops, ease and callbacks. Children are driven by the sequence only; a tween that has not reached
// its place yet leaves its property alone, and a Restart loop rewinds the children (last first) before
// playing them again.

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine::tween {

class SequenceCore final : public TweenCore {
public:
    SequenceCore() { SetEase(Ease::Linear, Easing::kDefault, Easing::kDefault); }

    void Append(std::shared_ptr<TweenCore> tween);
    void Prepend(std::shared_ptr<TweenCore> tween);
    void Join(std::shared_ptr<TweenCore> tween);
    void Insert(double at, std::shared_ptr<TweenCore> tween);
    void AppendInterval(double seconds);
    void PrependInterval(double seconds);
    void AppendCallback(std::function<void()> callback);
    void PrependCallback(std::function<void()> callback);
    void InsertCallback(double at, std::function<void()> callback);

    std::size_t ItemCount() const { return _items.size(); }

protected:
    void Startup() override {}
    void Render(double loopTime, int loopIndex, int increments, bool forward) override;
    void OnLoopRestart() override;
    void OnRewound() override;
    void RenderRewound() override;
    void OnKilled() override;

private:
    struct Item {
        std::shared_ptr<TweenCore> tween; // none for a callback
        std::function<void()> callback;
        double start = 0.0;
        bool touched = false;
    };

    bool CanEdit(const char* what) const;
    bool Adopt(const std::shared_ptr<TweenCore>& tween, const char* what);
    static double Span(const TweenCore& t);
    void Place(Item item);
    void Shift(double seconds);
    void RecomputeDuration();
    bool Process(Item& item, double tau, bool forward);
    void RewindChildren();

    std::vector<Item> _items;
    double _last = -1.0; // -1: before the start, so callbacks at 0 fire
    double _lastPlacedStart = 0.0;
    double _end = 0.0;
};

} // namespace engine::tween
