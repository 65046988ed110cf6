#pragma once
// One attempt of the autoplay player at one level: what the board held when it pressed start, how the run
// went and what it paid. The report's CSV row is made from each as it ends, the summary and the chart from
// their AttemptTally.

#include <string>
#include <vector>

struct AttemptRecord {
    enum class Outcome { Win, Loss, Fault };

    /// One-based overall level number (bonus levels counted), as the level label shows it.
    int level = 0;
    bool bonus = false;
    /// One-based attempt at this level.
    int attempt = 1;
    Outcome outcome = Outcome::Fault;
    /// Game seconds from the start press (or the first launch) to the level's end.
    double runSeconds = 0.0;
    /// Coins when the run started (after the board work), and after the outcome: their difference is what
    /// the run paid.
    int coinsBefore = 0;
    int coinsAfter = 0;
    /// Element i: balls of zero-based level i on the board when the run started.
    std::vector<int> ballsByLevel;
    /// One-based level of the best ball on the board when the run started (0: none).
    int bestBall = 0;
    /// The price of the ball on sale when the run started: coins worth many of it lie idle.
    int price = 0;
    /// What the player met for the first time at this attempt (NoveltyTracker), empty when nothing.
    std::string arrivals;
    /// What went wrong: why a fault ended the attempt, or moves the board refused in a played one.
    std::string fault;

    static const char* OutcomeName(Outcome outcome) {
        switch (outcome) {
        case Outcome::Win:
            return "win";
        case Outcome::Loss:
            return "loss";
        case Outcome::Fault:
            return "fault";
        }
        return "fault";
    }
};
