/*
 * Runs sequences inside a test app and reads the animated floats and a callback log after a chosen
 * number of frames. Each frame lasts 0.125 s, so a step count translates directly into a position
 * on the timeline. Tweens write to the fixture's floats through captured references, and callbacks
 * append letters to the log, whose order shows when they fired. A sequence is built completely
 * before the first step, because it refuses new children once it is playing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "tests/support/TestApp.h"

using namespace engine::tween;

namespace {

class SequenceTest : public ::testing::Test {
protected:
    static testing_support::TestAppOptions Options() {
        testing_support::TestAppOptions o;
        // One eighth is exact in binary, so summed steps land precisely on borders such as 0.25 or
        // 1.5. A value like 0.1 would drift and make the checks at those borders unreliable.
        o.dt = 0.125f;
        return o;
    }
    SequenceTest() : app(Options()) { app.LoadEmptyScene(); }

    // Builds a tween with no owner that holds v by reference, so v must outlive it. The start
    // value is read through the getter, not passed in, which lets a later child continue from
    // where an earlier one ended. Linear easing keeps the expected values proportional to time.
    Tween Value(float& v, float end, float duration) {
        return ToUnowned([&v] { return v; }, [&v](const float& x) { v = x; }, end, duration)
            .SetEase(Ease::Linear);
    }

    testing_support::TestApp app;
    float a = 0.0f;
    float b = 0.0f;
    std::string log;
};

} // namespace

TEST_F(SequenceTest, AppendJoinInsertAndIntervalsPlaceTweensOnOneTimeline) {
    Sequence s = NewSequenceUnowned();
    s.Append(Value(a, 1.0f, 0.5f))              // 0 .. 0.5
        .AppendInterval(0.25f)                  // .. 0.75
        .Append(Value(a, 3.0f, 0.5f))           // 0.75 .. 1.25, starts from 1
        .Join(Value(b, 2.0f, 0.25f))            // 0.75 .. 1.0
        .Insert(0.25f, Value(b, -1.0f, 0.25f)); // 0.25 .. 0.5
    // The duration is the latest end on the timeline; the joined and inserted tweens lie inside it
    // and add nothing.
    EXPECT_FLOAT_EQ(s.Duration(), 1.25f);
    app.Step(2); // 0.25
    EXPECT_FLOAT_EQ(a, 0.5f);
    // The inserted tween starts at exactly 0.25, so b has not moved yet.
    EXPECT_FLOAT_EQ(b, 0.0f);
    app.Step(2); // 0.5
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, -1.0f);
    app.Step(2); // 0.75: the interval
    EXPECT_FLOAT_EQ(a, 1.0f);
    // Halfway through its second tween a is at 1 + (3 - 1) / 2 = 2, while the shorter joined tween
    // has already taken b from -1 to 2.
    app.Step(2); // 1.0
    EXPECT_FLOAT_EQ(a, 2.0f);
    EXPECT_FLOAT_EQ(b, 2.0f);
    app.Step(2); // 1.25
    EXPECT_FLOAT_EQ(a, 3.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, CallbacksFireInOrderOncePerPass) {
    int completes = 0;
    Sequence s = NewSequenceUnowned();
    s.AppendCallback([&] { log += "a"; })
        .AppendInterval(0.25f)
        .AppendCallback([&] { log += "b"; })
        .InsertCallback(0.125f, [&] { log += "i"; })
        .Append(Value(a, 1.0f, 0.25f))
        .AppendCallback([&] { log += "e"; })
        .OnComplete([&] { ++completes; });
    // Both the callback at 0 and the one at 0.125 fall within this first step. Order follows
    // timeline position, not the order of the calls: "i" was added after "b" but fires before it.
    app.Step(1);
    EXPECT_EQ(log, "ai");
    app.Step(1);
    EXPECT_EQ(log, "aib");
    // Runs far past the end at 0.5 to show that neither the last callback nor OnComplete repeats.
    app.Step(10);
    EXPECT_EQ(log, "aibe");
    EXPECT_EQ(completes, 1);
}

TEST_F(SequenceTest, EndlessRealTimePoseLoopRestartsFromTheFirstPair) {
    // Pointing 1 s, Pressing 0.5 s, for ever, on real time.
    Sequence s = NewSequenceUnowned();
    s.AppendCallback([&] { log += "P"; })
        .AppendInterval(1.0f)
        .AppendCallback([&] { log += "R"; })
        .AppendInterval(0.5f)
        .SetLoops(-1)
        .SetUpdate(true);
    // With scaled time stopped, only a sequence set to real time can advance.
    engine::Time::timeScale = 0.0f;
    app.Step(1);
    EXPECT_EQ(log, "P");
    app.Step(8); // 1.125
    EXPECT_EQ(log, "PR");
    app.Step(3); // 1.5: the loop ends and the next begins
    EXPECT_EQ(log, "PRP");
    // The second pass runs from 1.5 to 3.0: "R" fires at 2.5, and the "P" of the third pass right
    // at 3.0.
    app.Step(12); // 3.0
    EXPECT_EQ(log, "PRPRP");
    EXPECT_TRUE(s.IsPlaying());
}

TEST_F(SequenceTest, RestartLoopsRewindChildrenAndYoyoPlaysBack) {
    Sequence s = NewSequenceUnowned();
    s.Append(Value(a, 1.0f, 0.25f)).Append(Value(a, 2.0f, 0.25f)).SetLoops(2, LoopType::Restart);
    std::vector<float> seen;
    for (int i = 0; i < 8; ++i) {
        app.Step(1);
        seen.push_back(a);
    }
    // A pass takes four steps. The fourth value is 0, not 2, because a step landing on the loop
    // border already shows the start of the next pass; only the last pass rests at its end.
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 1, 1.5f, 0, 0.5f, 1, 1.5f, 2}));

    // The first sequence left a at 2, and the next one would take that as its start value.
    a = 0.0f;
    Sequence y = NewSequenceUnowned();
    y.Append(Value(a, 1.0f, 0.25f)).Append(Value(a, 2.0f, 0.25f)).SetLoops(2, LoopType::Yoyo);
    seen.clear();
    for (int i = 0; i < 8; ++i) {
        app.Step(1);
        seen.push_back(a);
    }
    // Yoyo has no jump at the border: it turns at 2 and plays both children in reverse order back
    // to 0.
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 1, 1.5f, 2, 1.5f, 1, 0.5f, 0}));
}

TEST_F(SequenceTest, CompleteJumpsEveryChildToItsEndAndRewindToItsStart) {
    Sequence s = NewSequenceUnowned();
    // The callback lands at 4 s, after the longer joined tween, so Complete has to pass it for "c"
    // to be logged.
    s.Append(Value(a, 1.0f, 1.0f)).Join(Value(b, 4.0f, 4.0f)).AppendCallback([&] { log += "c"; });
    app.Step(2);
    s.Complete();
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 4.0f);
    EXPECT_EQ(log, "c");
    EXPECT_FALSE(s.IsActive());

    a = b = 0.0f;
    Sequence r = NewSequenceUnowned().SetDelay(0.25f);
    r.Append(Value(a, 1.0f, 1.0f)).Append(Value(b, 1.0f, 1.0f));
    app.Step(12); // delay, then 1.25 s
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 0.25f);
    r.Rewind();
    EXPECT_FLOAT_EQ(a, 0.0f);
    EXPECT_FLOAT_EQ(b, 0.0f);
    EXPECT_FALSE(r.IsPlaying());
    // Were the sequence still playing, these 0.5 s would outlast the 0.25 s delay and move a.
    app.Step(4);
    EXPECT_FLOAT_EQ(a, 0.0f);
}

TEST_F(SequenceTest, ChildrenCannotBeControlledOrAddedTwice) {
    Tween child = Value(a, 1.0f, 1.0f);
    Sequence s = NewSequenceUnowned();
    s.Append(child);
    // Has no effect on a placed child; a reaching 0.5 below proves that it still runs.
    child.Kill(); // the sequence drives it
    Sequence other = NewSequenceUnowned();
    other.Append(child); // refused: already placed
    EXPECT_FLOAT_EQ(other.Duration(), 0.0f);
    app.Step(4);
    EXPECT_FLOAT_EQ(a, 0.5f);
    s.Append(Value(b, 1.0f, 1.0f)); // refused: already playing
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
    // Killing the sequence takes its children with it, the only way this child can be killed.
    s.Kill();
    EXPECT_FALSE(child.IsActive());
}

TEST_F(SequenceTest, ASequenceBoundToAnObjectDiesWithIt) {
    auto& hand = engine::SceneObject::Create("Hand");
    auto& other = engine::SceneObject::Create("Other");
    Sequence s = NewSequenceUnowned();
    // The endless loop means the sequence cannot end by itself. The target is hand although the
    // child moves other, so KillTarget must find it through the sequence's own target.
    s.Append(Move(other.GetTransform(), {1, 0, 0}, 1.0f)).SetLoops(-1).SetTarget(hand);
    app.Step(2);
    EXPECT_EQ(KillTarget(hand), 1);
    EXPECT_FALSE(s.IsActive());

    Sequence t = NewSequenceUnowned();
    t.Append(Value(a, 1.0f, 1.0f)).SetLink(hand);
    app.Step(1);
    engine::SceneObject::Destroy(&hand);
    app.Step(1);
    EXPECT_FALSE(t.IsActive());
    // A child tween whose own object is gone is skipped; the sequence plays on.
    Sequence u = NewSequenceUnowned();
    u.Append(Move(other.GetTransform(), {1, 0, 0}, 0.25f)).Append(Value(b, 1.0f, 0.25f));
    app.Step(1);
    engine::SceneObject::Destroy(&other);
    // Reaches 0.625 s in total, past the 0.5 s end, so the second child has time to finish.
    app.Step(4);
    EXPECT_FLOAT_EQ(b, 1.0f);
}

TEST_F(SequenceTest, ChildDelaysLoopsPrependAndNestedSequences) {
    // A child's own delay and loops are part of its place on the timeline.
    Sequence s = NewSequenceUnowned();
    // The child occupies 0.25 of delay plus two loops of 0.25, which is 0.75; the prepended 0.5
    // brings the total to 1.25.
    s.Append(Value(a, 1.0f, 0.25f).SetDelay(0.25f).SetLoops(2, LoopType::Yoyo)) // 0 .. 0.75
        .Prepend(Value(b, 2.0f, 0.5f));                                         // everything moves by 0.5
    EXPECT_FLOAT_EQ(s.Duration(), 1.25f);
    app.Step(4); // 0.5: b done, a not yet started
    EXPECT_FLOAT_EQ(b, 2.0f);
    EXPECT_FLOAT_EQ(a, 0.0f);
    app.Step(4); // 1.0: a's delay, then up to 1 at 0.25 into it
    EXPECT_FLOAT_EQ(a, 1.0f);
    app.Step(2); // 1.25: back down
    EXPECT_FLOAT_EQ(a, 0.0f);

    a = b = 0.0f;
    Sequence inner = NewSequenceUnowned();
    inner.Append(Value(a, 1.0f, 0.25f)).AppendCallback([&] { log += "i"; });
    Sequence outer = NewSequenceUnowned();
    // One pass is three parts of 0.25, or six steps, so both loops take twelve. The inner sequence
    // counts as one child and its callback fires once in each outer pass.
    outer.AppendInterval(0.25f).Append(inner).Append(Value(b, 1.0f, 0.25f)).SetLoops(2);
    app.Step(4);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_EQ(log, "i");
    app.Step(1);
    EXPECT_FLOAT_EQ(b, 0.5f);
    // Step nine is 1.125 s, or 0.375 into the second pass: a is halfway through the inner tween
    // and b is back at its start.
    app.Step(4); // second loop: rewound, then into the inner sequence again
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 0.0f);
    app.Step(3);
    EXPECT_EQ(log, "ii");
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_FALSE(outer.IsActive());
}

TEST_F(SequenceTest, GotoJumpsBothWays) {
    // Without auto-kill the tween stays usable for the jumps that follow.
    Tween t = Value(a, 4.0f, 1.0f).SetAutoKill(false);
    t.Goto(0.75f);
    EXPECT_FLOAT_EQ(a, 3.0f);
    EXPECT_FALSE(t.IsPlaying());
    // The second argument makes it play on after the jump; the call without it left the tween
    // paused. Two steps later it is at 0.5 s, hence 4 * 0.5 = 2.
    t.Goto(0.25f, true);
    EXPECT_FLOAT_EQ(a, 1.0f);
    app.Step(2);
    EXPECT_FLOAT_EQ(a, 2.0f);
}
