#pragma once
// Sets environment variables for one test and puts back what was there (set or unset) when it goes.

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace testing_support {

class ScopedEnvironment {
public:
    ScopedEnvironment() = default;
    ~ScopedEnvironment() {
        for (const auto& [name, value] : _saved)
            Put(name, value ? value->c_str() : nullptr);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

    /// nullptr: unset.
    void Set(const std::string& name, const char* value) {
        if (!_saved.count(name)) {
            const char* before = std::getenv(name.c_str());
            _saved[name] = before ? std::optional<std::string>(before) : std::nullopt;
        }
        Put(name, value);
    }

private:
    static void Put(const std::string& name, const char* value) {
        if (value)
            ::setenv(name.c_str(), value, 1);
        else
            ::unsetenv(name.c_str());
    }
    std::map<std::string, std::optional<std::string>> _saved;
};

} // namespace testing_support
