/*
 * Routes the three level events through Report, which writes the log line, then tells the
 * analytics service, then the publisher. Only the start consults and extends the profile's list
 * first.
 */
#include "game/save/AnalyticsEventSender.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/services/PlatformServices.h"
#include "game/save/GameSaver.h"

namespace {
// The analytics service gets the padded name and the publisher the plain number: level 7 goes out
// as "007" to one and as 7 to the other. `ending` is for the log alone and brings its own leading
// space.
void Report(int levelNumber, const char* ending, engine::ProgressionStatus status) {
    const std::string name = AnalyticsEventSender::GetLevelName(levelNumber);
    engine::Log::Info("<color=#2AEC3A>Analytics:</color> Level " + name + ending);
    engine::PlatformServices::Analytics().ProgressionEvent(status, name);
    auto& publisher = engine::PlatformServices::Publisher();
    switch (status) {
    case engine::ProgressionStatus::Start:
        publisher.LevelStarted(levelNumber, nullptr, "");
        break;
    case engine::ProgressionStatus::Complete:
        publisher.LevelCompleted(levelNumber, nullptr, "");
        break;
    case engine::ProgressionStatus::Fail:
        publisher.LevelFailed(levelNumber, nullptr, "");
        break;
    }
}
} // namespace

void AnalyticsEventSender::SendLevelStarted(int levelNumber) {
    if (IsLevelStarted(levelNumber)) return;
    // Remembered before the report, so a replay of the level returns at the check above.
    GameSaver::Save().StartedLevels.push_back(levelNumber);
    GameSaver::SaveChanged();
    Report(levelNumber, " started.", engine::ProgressionStatus::Start);
}

void AnalyticsEventSender::SendLevelCompleted(int levelNumber) {
    Report(levelNumber, " completed.", engine::ProgressionStatus::Complete);
}

void AnalyticsEventSender::SendLevelFailed(int levelNumber) {
    Report(levelNumber, " failed.", engine::ProgressionStatus::Fail);
}

bool AnalyticsEventSender::IsLevelStarted(int level) {
    const auto& started = GameSaver::Save().StartedLevels;
    return std::find(started.begin(), started.end(), level) != started.end();
}

std::string AnalyticsEventSender::GetLevelName(int level) {
    // Zero-padded digits after any sign, as a "D3" number format writes them.
    const long long value = level;
    // The longest 32-bit value takes 11 characters with its sign, plus the terminator.
    char buf[24];
    // The sign is written apart because a width of 3 would count it: -5 becomes "-005", not "-05".
    // The wider type lets the lowest int be negated without overflow.
    std::snprintf(buf, sizeof buf, "%s%03lld", value < 0 ? "-" : "", value < 0 ? -value : value);
    return buf;
}
