#pragma once
// What an autoplay session tells a designer: the CSV of every attempt (one row each, the same text for the
// same seed and content) and the summary printed at the end (first-attempt win rate, attempts per level,
// best ball level, coins over time, run durations).

#include <string>
#include <vector>

#include "app/autoplay/AttemptRecord.h"

class AutoplayReport {
public:
    static constexpr const char* CsvHeader =
        "level,bonus,attempt,outcome,run_seconds,coins_before,coins_after,balls_by_level,best_ball,fault";

    /// The header and one row per attempt. balls_by_level lists "level:count" pairs, one-based levels.
    static std::string Csv(const std::vector<AttemptRecord>& attempts);
    /// Several lines of plain text for the end of a session.
    static std::string Summary(const std::vector<AttemptRecord>& attempts);

    /// Attempts of each level in order of level number, and whether the first one won.
    struct Level {
        int level = 0;
        bool bonus = false;
        int attempts = 0;
        bool firstWon = false;
        bool won = false;
        int coinsAfter = 0;
        int bestBall = 0;
    };
    static std::vector<Level> Levels(const std::vector<AttemptRecord>& attempts);
};
