#pragma once
// Owns one open file descriptor and closes it when it goes; moved, never copied. The files of the data
// directory are opened through these, relative to the directory's own descriptor, so a name in the
// directory is looked up once and a symlink put there in the meantime is not followed.

#include <utility>

namespace engine {

class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : _fd(fd) {}
    ~FileDescriptor() { Reset(); }
    FileDescriptor(FileDescriptor&& other) noexcept : _fd(std::exchange(other._fd, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        if (this != &other) {
            Reset();
            _fd = std::exchange(other._fd, -1);
        }
        return *this;
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return _fd; }
    bool IsOpen() const { return _fd >= 0; }
    explicit operator bool() const { return IsOpen(); }
    /// Closes now; false (errno set) when the close reported an error, e.g. a write-back that failed.
    bool Close();

private:
    void Reset();
    int _fd = -1;
};

} // namespace engine
