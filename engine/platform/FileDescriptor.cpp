/*
 * Gives up the number before closing it, so a failed close is not tried again.
 */
#include "engine/platform/FileDescriptor.h"

#include <unistd.h>

namespace engine {

bool FileDescriptor::Close() {
    if (_fd < 0) return true;
    const int fd = std::exchange(_fd, -1);
    return ::close(fd) == 0;
}

void FileDescriptor::Reset() {
    if (_fd >= 0) ::close(std::exchange(_fd, -1));
}

} // namespace engine
