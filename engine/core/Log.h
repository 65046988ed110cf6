#pragma once
// The debug log: information and error lines (debug lines hidden unless enabled), written to stderr and to
// any extra sinks, such as the capture sink tests read back.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Error };

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view message) = 0;
};

class Log {
public:
    static void Debug(std::string_view message);
    static void Info(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    static void AddSink(LogSink* sink);
    static void RemoveSink(LogSink* sink);
    /// Turns the stderr sink on or off (on by default).
    static void SetStderrEnabled(bool enabled);
    /// Lowest level the stderr sink prints (Info by default).
    static void SetStderrLevel(LogLevel level);
};

/// Keeps every line written while it exists; registers itself on construction.
class CaptureLogSink : public LogSink {
public:
    struct Entry {
        LogLevel level;
        std::string message;
    };

    CaptureLogSink();
    ~CaptureLogSink() override;

    void Write(LogLevel level, std::string_view message) override;
    const std::vector<Entry>& Entries() const { return _entries; }
    bool Contains(LogLevel level, std::string_view fragment) const;
    bool ContainsError(std::string_view fragment) const { return Contains(LogLevel::Error, fragment); }
    int Count(LogLevel level) const;
    void Clear() { _entries.clear(); }

private:
    std::vector<Entry> _entries;
};

} // namespace engine
