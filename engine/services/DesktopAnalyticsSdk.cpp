/*
 * Turns each progression event into one compact JSON object and appends it to a bounded log file
 * in the data directory.
 */
#include "engine/services/DesktopAnalyticsSdk.h"

#include <chrono>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/BoundedLineFile.h"
#include "engine/platform/Files.h"

namespace engine {

std::filesystem::path DesktopAnalyticsSdk::FilePath() {
    return DataDirectory::Get() / "analytics.jsonl";
}

// The switch has no default; a value cast from outside the enum falls through to "unknown".
const char* DesktopAnalyticsSdk::StatusName(ProgressionStatus status) {
    switch (status) {
    case ProgressionStatus::Start:
        return "start";
    case ProgressionStatus::Complete:
        return "complete";
    case ProgressionStatus::Fail:
        return "fail";
    }
    return "unknown";
}

void DesktopAnalyticsSdk::ProgressionEvent(ProgressionStatus status, const std::string& progression01) {
    // The ordered variant keeps keys in insertion order, so each line starts with "event".
    nlohmann::ordered_json line;
    line["event"] = "progression";
    line["status"] = StatusName(status);
    line["progression01"] = progression01;
    // Wall-clock milliseconds since the Unix epoch, stored as an integer.
    line["time"] = std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
    const auto path = FilePath();
    Status st = Files::CreateDirectories(path.parent_path());
    // Runs only if the directory is there; st keeps the first failure for the log. dump() without
    // indentation escapes line breaks inside strings, so the added newline is the only one in the
    // record.
    if (st) st = BoundedLineFile(path.parent_path(), path.filename().string()).Append(line.dump() + "\n");
    if (!st) Log::Error("Analytics event not recorded: " + st.error());
}

} // namespace engine
