/*
 * Formats the state of a session as one line of text and redraws it over itself on stdout. Line
 * only builds the text; Update gives it the time since construction, and Finish adds the line end
 * that Update leaves out.
 */
#include "app/autoplay/ProgressBar.h"

#include <cstdio>
#include <unistd.h>

namespace {
// Rounds before splitting, so 3599.6 becomes 3600 and prints as 1:00:00, not 59:60.
std::string Clock(double seconds) {
    const long s = seconds < 0 ? 0 : static_cast<long>(seconds + 0.5);
    char text[32];
    if (s >= 3600)
        std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", s / 3600, (s / 60) % 60, s % 60);
    else
        std::snprintf(text, sizeof text, "%ld:%02ld", s / 60, s % 60);
    return text;
}
} // namespace

ProgressBar::ProgressBar(int total, bool force)
    : _total(total), _enabled(force || ::isatty(STDOUT_FILENO)), _start(std::chrono::steady_clock::now()) {}

std::string ProgressBar::Line(int done, int total, int won, double elapsedSeconds, int width) {
    const double part = total > 0 ? static_cast<double>(done) / total : 1.0;
    const int filled = static_cast<int>(part * width);
    std::string bar = "[" + std::string(static_cast<std::size_t>(filled), '#') +
                      std::string(static_cast<std::size_t>(width - filled), '.') + "]";
    char text[160];
    const double rate = done > 0 ? 100.0 * won / done : 0.0;
    // Four of ten levels in 120 s make 30 s each, so 3:00 is left; with none done there is no pace
    // to go by.
    const std::string left = done > 0 ? Clock(elapsedSeconds / done * (total - done)) : "--:--";
    std::snprintf(text, sizeof text, " %d/%d levels  won %.0f %%  %s elapsed  %s left", done, total, rate,
                  Clock(elapsedSeconds).c_str(), left.c_str());
    return bar + text;
}

void ProgressBar::Update(int done, int won) {
    if (!_enabled) return;
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
    // The escape sequence clears what a longer previous line left on the right.
    std::printf("\r%s\033[K", Line(done, _total, won, elapsed).c_str());
    std::fflush(stdout);
    _drawn = true;
}

void ProgressBar::Finish() {
    if (!_drawn) return;
    std::printf("\n");
    std::fflush(stdout);
    _drawn = false;
}
