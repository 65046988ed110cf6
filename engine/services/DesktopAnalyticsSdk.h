#pragma once
// The desktop analytics SDK: each progression event is appended as one JSON line to
// <data dir>/analytics.jsonl, e.g. {"event":"progression","status":"start","progression01":"001","time":...}.
// The file holds whole lines only and stays within a bound, with one older file beside it (see
// BoundedLineFile), so it never takes the disk space the profile needs; a symlink or FIFO under its name is
// refused, never followed or waited on. A failed write is logged; the game goes on.

#include <filesystem>

#include "engine/services/IAnalyticsSdk.h"

namespace engine {

class DesktopAnalyticsSdk : public IAnalyticsSdk {
public:
    void ProgressionEvent(ProgressionStatus status, const std::string& progression01) override;

    /// <data dir>/analytics.jsonl
    static std::filesystem::path FilePath();
    static const char* StatusName(ProgressionStatus status);
};

} // namespace engine
