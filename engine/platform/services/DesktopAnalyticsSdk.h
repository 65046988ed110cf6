#pragma once
// The desktop analytics SDK: each progression event is appended as one JSON line to
// <data dir>/analytics.jsonl, e.g. {"event":"progression","status":"start","progression01":"001","time":...}.
// A failed write is logged; the game goes on.

#include <filesystem>

#include "engine/platform/services/IAnalyticsSdk.h"

namespace engine {

class DesktopAnalyticsSdk : public IAnalyticsSdk {
public:
    void ProgressionEvent(ProgressionStatus status, const std::string& progression01) override;

    /// <data dir>/analytics.jsonl
    static std::filesystem::path FilePath();
    static const char* StatusName(ProgressionStatus status);
};

} // namespace engine
