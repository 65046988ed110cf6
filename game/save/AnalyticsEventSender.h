#pragma once
// Reports level progression to the analytics SDK and the publisher's SDK at once, with one log line per
// report. "Started" goes out at most once per level number over the life of the installation (remembered in
// the profile's StartedLevels); "completed" and "failed" go out every time.

#include <string>

class AnalyticsEventSender {
public:
    /// `levelNumber` is the one-based overall level number (LevelProgress.Index + 1).
    static void SendLevelStarted(int levelNumber);
    static void SendLevelCompleted(int levelNumber);
    static void SendLevelFailed(int levelNumber);

    static bool IsLevelStarted(int level);
    /// The level number with at least three digits: 1 -> "001", 1234 -> "1234".
    static std::string GetLevelName(int level);
};
