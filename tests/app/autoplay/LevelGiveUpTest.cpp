// When the autoplay session gives up on a level: faults and runs of losses count against the level until it
// is finished.

#include "app/autoplay/LevelGiveUp.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Outcome = AttemptRecord::Outcome;

/// One attempt at level 4: its outcome, and whether it finished the level.
struct Attempt {
    Outcome outcome;
    bool finished = false;
};

/// Attempts of `count` losses in a row.
std::vector<Attempt> Losses(int count) {
    return std::vector<Attempt>(static_cast<std::size_t>(count), Attempt{Outcome::Loss});
}

std::vector<Attempt> operator+(std::vector<Attempt> a, const std::vector<Attempt>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<Attempt> kFault{{Outcome::Fault}};
const std::vector<Attempt> kWin{{Outcome::Win, true}};

TEST(LevelGiveUp, FaultsAndRunsOfLossesCountUntilTheLevelIsFinished) {
    struct Case {
        const char* name;
        std::vector<Attempt> attempts;
        int stopsAfter; // attempts played when the session stops; 0: it goes on
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"three faults", kFault + kFault + kFault, 3, "level 4 failed 3 times in a row: the run did not end"},
        {"a level only ever lost", Losses(200), 75,
         "level 4 failed 3 times in a row: lost 25 times in a row"},
        {"losses between faults do not clear them", kFault + Losses(3) + kFault + Losses(24) + kFault, 30,
         "the run did not end"},
        {"losses and faults add up", Losses(25) + kFault + Losses(25), 51, "lost 25 times in a row"},
        {"a fault breaks a run of losses", Losses(24) + kFault + Losses(24) + kFault + Losses(24), 0, ""},
        {"a win starts afresh", kFault + kFault + kWin + kFault + kFault + Losses(24), 0, ""},
        {"a finished level starts afresh", Losses(74) + kWin + Losses(74), 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelGiveUp giveUp(3, 25);
        int played = 0;
        bool stopped = false;
        for (const Attempt& a : c.attempts) {
            AttemptRecord record;
            record.level = 4;
            record.outcome = a.outcome;
            if (a.outcome == Outcome::Fault) record.fault = "the run did not end";
            ++played;
            if ((stopped = giveUp.StopsAfter(record, a.finished))) break;
        }
        EXPECT_EQ(stopped ? played : 0, c.stopsAfter);
        EXPECT_NE(giveUp.Reason().find(c.reason), std::string::npos) << giveUp.Reason();
    }
}

} // namespace
