#pragma once
// The analytics SDK as the game sees it: progression events (start, complete, fail) named by level text.

#include <string>

namespace engine {

enum class ProgressionStatus { Start, Complete, Fail };

class IAnalyticsSdk {
public:
    virtual ~IAnalyticsSdk() = default;
    virtual void ProgressionEvent(ProgressionStatus status, const std::string& progression01) = 0;
};

} // namespace engine
