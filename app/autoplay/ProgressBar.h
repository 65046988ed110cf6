#pragma once
// The one-line progress of a long autoplay session on a terminal: levels done of all, the win rate so far,
// the time gone and the time left at the pace so far. Redrawn in place; nothing when the output is not a
// terminal, so reports piped to a file stay clean.

#include <chrono>
#include <string>

class ProgressBar {
public:
    /// Draws on stdout only when it is a terminal (or when `force` says so).
    explicit ProgressBar(int total, bool force = false);

    /// Redraws with `done` levels finished, `won` of them won.
    void Update(int done, int won);
    /// Ends the line so what follows starts on its own.
    void Finish();

    /// The text of the bar (no carriage return), for the given seconds elapsed.
    static std::string Line(int done, int total, int won, double elapsedSeconds, int width = 30);

private:
    int _total;
    bool _enabled;
    bool _drawn = false;
    std::chrono::steady_clock::time_point _start;
};
