#pragma once
// What an autoplay session tells a designer: the CSV of every attempt (one row each, the same text for the
// same seed and content) and the summary printed at the end (first-attempt win rate and losses per window of
// levels, attempts per level, best ball level, the longest stretch without anything new, the longest run of
// idle coins, coins over time, run durations). A report file read back gives the tally of its session, so
// another session's report can be drawn beside this one.

#include <string>
#include <vector>

#include "app/autoplay/AttemptRecord.h"
#include "app/autoplay/AttemptTally.h"
#include "engine/core/Result.h"

class AutoplayReport {
public:
    static constexpr const char* CsvHeader =
        "level,bonus,attempt,outcome,run_seconds,coins_before,coins_after,balls_by_level,best_ball,price,new,"
        "fault";
    /// Levels in one window of the summary's first-attempt losses.
    static constexpr int LossWindow = 50;

    /// One attempt's row with its line end. balls_by_level lists "level:count" pairs, one-based levels.
    static std::string CsvRow(const AttemptRecord& attempt);
    /// The header and one row per attempt.
    static std::string Csv(const std::vector<AttemptRecord>& attempts);
    /// Several lines of plain text for the end of a session.
    static std::string Summary(const AttemptTally& tally);
    static std::string Summary(const std::vector<AttemptRecord>& attempts);

    static AttemptTally Tally(const std::vector<AttemptRecord>& attempts);
    /// The tally of a report's text as Csv writes it; a malformed text fails naming its line and column.
    static engine::Result<AttemptTally> TallyOfCsv(const std::string& csv);
};
