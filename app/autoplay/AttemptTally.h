#pragma once
// What a session's summary and chart need from its attempts, gathered as they end instead of keeping every
// attempt: one entry per level, the run seconds of each played attempt and the texts of faults and notes.
// A session of a million levels so holds a few dozen bytes per level; the CSV rows go to the report file as
// they are made.

#include <string>
#include <vector>

#include "app/autoplay/AttemptRecord.h"

class AttemptTally {
public:
    /// The attempts of one level, and whether the first one won.
    struct Level {
        int level = 0;
        bool bonus = false;
        int attempts = 0;
        bool firstWon = false;
        bool won = false;
        int coinsAfter = 0;
        int bestBall = 0;
        /// What arrived at the level (its attempts' arrivals, joined).
        std::string arrivals;
        /// The coins at the start of the last run were more than IdleFactor times the ball on sale.
        bool idle = false;
    };
    /// Coins above this many times the next purchase count as idle.
    static constexpr int IdleFactor = 5;
    /// An attempt's fault text, or the moves its board refused.
    struct Note {
        int level = 0;
        int attempt = 0;
        bool fault = false;
        std::string text;
    };

    void Add(const AttemptRecord& attempt);

    /// In order of level number.
    const std::vector<Level>& Levels() const { return _levels; }
    /// Attempts made at `level` so far.
    int AttemptsAt(int level) const;
    int Attempts() const { return _attempts; }
    int Faults() const { return _faults; }
    /// Of the attempts that were played to an outcome (not faults), in the order they ended.
    const std::vector<double>& RunSeconds() const { return _runSeconds; }
    const std::vector<Note>& Notes() const { return _notes; }

private:
    std::vector<Level> _levels;
    std::vector<double> _runSeconds;
    std::vector<Note> _notes;
    int _attempts = 0;
    int _faults = 0;
};
