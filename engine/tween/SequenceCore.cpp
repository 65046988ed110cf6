/*
 * Holds tweens and callbacks as items with start times and plays them by turning the sequence's
 * own loop time into a time on that line. Building calls pass CanEdit or Adopt first, then update
 * the items or the end of the timeline, from which the duration is set where it changes. In
 * playback Render hands the items to Process, which moves children and fires callbacks, while
 * _last remembers the time reached.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine::tween {

bool SequenceCore::CanEdit(const char* what) const {
    if (!IsActive()) {
        Log::Error(std::string("Tween sequence: ") + what + " on a killed sequence is ignored");
        return false;
    }
    if (IsStarted()) {
        Log::Error(std::string("Tween sequence: ") + what + " after the sequence started is ignored");
        return false;
    }
    return true;
}

// Checks everything before changing the tween, so a refused one is left as it was. Once adopted it
// ignores the control calls of its own handle, and its own frame step declines to move it.
bool SequenceCore::Adopt(const std::shared_ptr<TweenCore>& tween, const char* what) {
    if (!CanEdit(what)) return false;
    if (!tween || tween.get() == this) {
        Log::Error(std::string("Tween sequence: ") + what + " of no tween is ignored");
        return false;
    }
    if (!tween->IsActive() || tween->IsStarted() || tween->InSequence()) {
        Log::Error(std::string("Tween sequence: ") + what +
                   " of a tween that is killed, already playing or in another sequence is ignored");
        return false;
    }
    tween->_cold.sequence = this;
    tween->_inSequence = true;
    tween->InvalidateFastPath();
    return true;
}

double SequenceCore::Span(const TweenCore& t) {
    const int n = t.Loops();
    const double loops = n < 1 ? 1.0 : static_cast<double>(n); // endless plays once here
    return static_cast<double>(t.Delay()) + static_cast<double>(t.Duration()) * loops;
}

// Items stay in the order of placing, not sorted by start. The end only grows, since an item
// inserted early may finish before the others.
void SequenceCore::Place(Item item) {
    _lastPlacedStart = item.start;
    const double end = item.start + (item.tween ? Span(*item.tween) : 0.0);
    _items.push_back(std::move(item));
    _end = std::max(_end, end);
    RecomputeDuration();
}

// The end and the join point move along with the items, so later Append and Join calls still line
// up.
void SequenceCore::Shift(double seconds) {
    for (auto& i : _items)
        i.start += seconds;
    _end += seconds;
    _lastPlacedStart += seconds;
}

void SequenceCore::RecomputeDuration() {
    SetDuration(static_cast<float>(_end));
}

void SequenceCore::Append(std::shared_ptr<TweenCore> tween) {
    if (!Adopt(tween, "Append")) return;
    Place({std::move(tween), {}, _end, false});
}

void SequenceCore::Prepend(std::shared_ptr<TweenCore> tween) {
    if (!Adopt(tween, "Prepend")) return;
    // The span has to be read before the tween is moved into the item. Prepending 1.5 seconds to a
    // 2 second timeline makes it 3.5 long.
    const double span = Span(*tween);
    Shift(span);
    Item item{std::move(tween), {}, 0.0, false};
    _items.insert(_items.begin(), std::move(item));
    _lastPlacedStart = 0.0;
    _end = std::max(_end, span);
    RecomputeDuration();
}

void SequenceCore::Join(std::shared_ptr<TweenCore> tween) {
    if (!Adopt(tween, "Join")) return;
    // After appending A (1 second) and B (2 seconds), a joined tween starts at 1, together with B.
    Place({std::move(tween), {}, _lastPlacedStart, false});
}

void SequenceCore::Insert(double at, std::shared_ptr<TweenCore> tween) {
    if (!Adopt(tween, "Insert")) return;
    Place({std::move(tween), {}, std::max(0.0, at), false});
}

void SequenceCore::AppendInterval(double seconds) {
    if (!CanEdit("AppendInterval")) return;
    // The join point stays put, so a Join after an interval still lines up with the item placed
    // before it.
    _end += std::max(0.0, seconds);
    RecomputeDuration();
}

void SequenceCore::PrependInterval(double seconds) {
    if (!CanEdit("PrependInterval")) return;
    Shift(std::max(0.0, seconds));
    RecomputeDuration();
}

void SequenceCore::AppendCallback(std::function<void()> callback) {
    if (!CanEdit("AppendCallback")) return;
    Place({nullptr, std::move(callback), _end, false});
}

void SequenceCore::PrependCallback(std::function<void()> callback) {
    if (!CanEdit("PrependCallback")) return;
    // A callback takes no time, so nothing shifts; at the front of the list it runs before other
    // items that start at 0.
    _items.insert(_items.begin(), Item{nullptr, std::move(callback), 0.0, false});
}

void SequenceCore::InsertCallback(double at, std::function<void()> callback) {
    if (!CanEdit("InsertCallback")) return;
    Place({nullptr, std::move(callback), std::max(0.0, at), false});
}

// Brings one item to the time tau. Returns false when a callback has killed the sequence, which
// tells Render to stop.
bool SequenceCore::Process(Item& item, double tau, bool forward) {
    if (!item.tween) {
        const double c = item.start;
        // The time just left is excluded and the time reached is included, so a callback at 1.0
        // fires on the step from 0.9 to 1.0 but not again on the step from 1.0 to 1.1.
        const bool crossed = forward ? (_last < c && c <= tau) : (tau <= c && c < _last);
        if (crossed && item.callback) {
            auto copy = item.callback;
            copy();
        }
        return IsActive();
    }
    TweenCore& t = *item.tween;
    if (!t.IsActive() || t.LinkBroken()) return true;
    // Applies to untouched items alone: a child that has already played must still be brought back
    // to its beginning when time runs backward past its start.
    if (!item.touched && tau < item.start) return true;
    double local = std::clamp(tau - item.start, 0.0, Span(t));
    double p = local - t.Delay();
    if (p < 0) {
        if (!t._started) return true; // still in its own delay: nothing to show yet
        p = 0;
    }
    item.touched = true;
    // A child resting at its end is skipped here. Position 0 going forward is rendered even so, to
    // show the start value after a rewind.
    if (t._started && p == t._position && (p > 0 || !forward)) return true; // nothing moved
    // The timeline has already counted the delay, so it is marked as served.
    t._cold.delayElapsed = t.Delay();
    // Startup waits until this moment, so the child reads its start value as earlier children left
    // it. The start callback may kill the sequence or the child, hence the checks below.
    t.EnsureStarted();
    if (!IsActive()) return false;
    if (t.IsActive()) t.MoveTo(p);
    return IsActive();
}

void SequenceCore::Render(double loopTime, int, int, bool) {
    // An eased fraction of 0.75 over 4 seconds gives 3. Linear skips this to keep the loop time in
    // double precision.
    const double tau =
        GetEase() == Ease::Linear ? loopTime : static_cast<double>(EasedFraction(loopTime)) * Duration();
    // The direction comes from the mapped time, because an ease may run backward within a forward
    // loop.
    const bool forward = tau >= _last;
    // Keep the list alive even if a callback kills the sequence.
    if (forward) {
        for (std::size_t i = 0; i < _items.size(); ++i)
            if (!Process(_items[i], tau, true)) return;
    } else {
        // Going back in reverse order lets the earliest of several children on one property write
        // last.
        for (std::size_t i = _items.size(); i-- > 0;)
            if (!Process(_items[i], tau, false)) return;
    }
    _last = tau;
}

void SequenceCore::RewindChildren() {
    for (std::size_t i = _items.size(); i-- > 0;) {
        Item& item = _items[i];
        if (!item.tween || !item.touched) continue;
        item.touched = false;
        TweenCore& t = *item.tween;
        if (!t.IsActive() || t.LinkBroken() || !t._started) continue;
        // The position is set directly instead of through MoveTo, so the rewind fires no update or
        // completion callbacks. The child stays started and replays from the start value it first
        // read.
        t._complete = false;
        t._position = 0.0;
        t.RenderRewound();
        t.OnRewound();
    }
    _last = -1.0;
}

void SequenceCore::OnLoopRestart() {
    RewindChildren();
}

// Resets the bookkeeping without moving children, which the render before it has already done.
void SequenceCore::OnRewound() {
    for (auto& item : _items)
        item.touched = false;
    _last = -1.0;
}

void SequenceCore::RenderRewound() {
    RewindChildren();
}

// Kills the children's cores directly, since their handles refuse control while in a sequence.
// Their values stay where they are and their own onKill callbacks run.
void SequenceCore::OnKilled() {
    for (auto& item : _items)
        if (item.tween) item.tween->Kill(false);
}

} // namespace engine::tween
