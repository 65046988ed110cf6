#pragma once
// Outcome of an operation that can fail for reasons outside the program (files, devices): either a value
// or an error message that says what failed and where. Failures are reported, never swallowed.

#include <optional>
#include <string>
#include <utility>

namespace engine {

class Status {
public:
    static Status Ok() { return Status(); }
    static Status Fail(std::string error) { return Status(std::move(error)); }

    bool ok() const { return !_error; }
    explicit operator bool() const { return ok(); }
    const std::string& error() const {
        static const std::string none;
        return _error ? *_error : none;
    }

private:
    Status() = default;
    explicit Status(std::string e) : _error(std::move(e)) {}
    std::optional<std::string> _error;
};

template <class T>
class Result {
public:
    Result(T value) : _value(std::move(value)) {}
    static Result Fail(std::string error) {
        Result r;
        r._error = std::move(error);
        return r;
    }
    Result(const Status& failed) : _error(failed.error()) {}

    bool ok() const { return _value.has_value(); }
    explicit operator bool() const { return ok(); }
    T& value() { return *_value; }
    const T& value() const { return *_value; }
    T& operator*() { return *_value; }
    T* operator->() { return &*_value; }
    const T* operator->() const { return &*_value; }
    const std::string& error() const { return _error; }

private:
    Result() = default;
    std::optional<T> _value;
    std::string _error;
};

} // namespace engine
