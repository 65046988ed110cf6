/*
 * Sends each log line to stderr and to the registered sinks. The level helpers all go through
 * Log::Write, which filters and colours only the stderr copy; sinks get every line, debug ones
 * included, with its markup intact. Settings and sink list live in one state object built on first
 * use.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

#include <unistd.h>

#include "engine/core/TerminalColours.h"

namespace engine {

namespace {
struct LogState {
    // Not owned: a sink must stay alive until it is removed.
    std::vector<LogSink*> sinks;
    bool stderrEnabled = true;
    LogLevel stderrLevel = LogLevel::Info;
    // Colours for a person at a terminal; a file or pipe keeps the markup, as tools read it.
    bool stderrIsTerminal = isatty(fileno(stderr)) == 1;
};
LogState& State() {
    static LogState s;
    return s;
}
const char* Prefix(LogLevel l) {
    switch (l) {
    case LogLevel::Debug:
        return "[debug] ";
    case LogLevel::Info:
        return "[info] ";
    case LogLevel::Error:
        return "[error] ";
    }
    return "";
}
} // namespace

void Log::Debug(std::string_view m) {
    Write(LogLevel::Debug, m);
}
void Log::Info(std::string_view m) {
    Write(LogLevel::Info, m);
}
void Log::Error(std::string_view m) {
    Write(LogLevel::Error, m);
}

void Log::Write(LogLevel level, std::string_view message) {
    auto& s = State();
    // Levels compare in declaration order, so at Info a debug line (0 >= 1) is skipped here.
    if (s.stderrEnabled && level >= s.stderrLevel) {
        if (s.stderrIsTerminal) {
            const std::string shown = TerminalColours::FromMarkup(message);
            // A string_view need not end in a null, so the length is passed as the precision,
            // which must be an int.
            std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(shown.size()), shown.data());
        } else {
            std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
        }
    }
    // A sink may remove itself while writing.
    auto sinks = s.sinks;
    for (LogSink* sink : sinks)
        sink->Write(level, message);
}

void Log::AddSink(LogSink* sink) {
    State().sinks.push_back(sink);
}
void Log::RemoveSink(LogSink* sink) {
    // Erases every occurrence, so a sink added twice is fully gone after one call.
    std::erase(State().sinks, sink);
}
void Log::SetStderrEnabled(bool enabled) {
    State().stderrEnabled = enabled;
}
void Log::SetStderrLevel(LogLevel level) {
    State().stderrLevel = level;
}

CaptureLogSink::CaptureLogSink() {
    // This builds the shared state before the constructor ends, so a static sink is destroyed
    // before that state.
    Log::AddSink(this);
}
CaptureLogSink::~CaptureLogSink() {
    Log::RemoveSink(this);
}

void CaptureLogSink::Write(LogLevel level, std::string_view message) {
    _entries.push_back({level, std::string(message)});
}

bool CaptureLogSink::Contains(LogLevel level, std::string_view fragment) const {
    return std::any_of(_entries.begin(), _entries.end(), [&](const Entry& e) {
        // The level must match exactly; an empty fragment matches any entry of that level.
        return e.level == level && e.message.find(fragment) != std::string::npos;
    });
}

int CaptureLogSink::Count(LogLevel level) const {
    return static_cast<int>(
        std::count_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.level == level; }));
}

} // namespace engine
