#pragma once
// What a hostile or careless path may hold where the game is to write a file: a device node (made with
// mknod in the scratch folder, only when the tests run as root), a FIFO, a symlink to a file, a symlink to
// nothing, a folder. Each comes with a fingerprint of everything a write through it could change, so a test
// checks that a refused write left it exactly as it was.

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace testing_support {

struct HostileTarget {
    std::string what;
    std::filesystem::path path;
};

class HostileTargets {
public:
    /// Made inside `scratch` (which must exist), each name followed by `suffix`; the symlinks lead to files
    /// beside them.
    explicit HostileTargets(const std::filesystem::path& scratch, const std::string& suffix = "")
        : _scratch(scratch) {
        std::ofstream(scratch / "victim") << "the file a link leads to";
        // A file system that cannot make a device or a FIFO (node's, under the browser build's tests) may
        // still say it did: only what really stands there counts.
        const auto device = scratch / ("device" + suffix);
        if (::geteuid() == 0 && ::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0 &&
            Is(device, S_IFCHR))
            _targets.push_back({"a character device", device});
        const auto fifo = scratch / ("fifo" + suffix);
        if (::mkfifo(fifo.c_str(), 0644) == 0 && Is(fifo, S_IFIFO)) _targets.push_back({"a FIFO", fifo});
        std::filesystem::create_symlink(scratch / "victim", scratch / ("link-to-file" + suffix));
        _targets.push_back({"a symbolic link", scratch / ("link-to-file" + suffix)});
        std::filesystem::create_symlink(scratch / "nothing", scratch / ("link-to-nothing" + suffix));
        _targets.push_back({"a symbolic link", scratch / ("link-to-nothing" + suffix)});
        std::filesystem::create_directory(scratch / ("folder" + suffix));
        _targets.push_back({"a folder", scratch / ("folder" + suffix)});
    }

    const std::vector<HostileTarget>& All() const { return _targets; }

    /// Whether what stands at `path` (a symlink not followed) is of the file type `type` (S_IFIFO, ...).
    static bool Is(const std::filesystem::path& path, mode_t type) {
        struct stat st {};
        return ::lstat(path.c_str(), &st) == 0 && (st.st_mode & S_IFMT) == type;
    }

    /// Type, identity, device numbers and link text of every target, the victim's content, whether the
    /// dangling link's destination appeared, and the scratch folder's entries.
    std::string Fingerprint() const {
        std::ostringstream out;
        for (const auto& t : _targets) {
            struct stat st {};
            ::lstat(t.path.c_str(), &st);
            out << t.path.filename().string() << " mode " << st.st_mode << " ino " << st.st_ino << " rdev "
                << st.st_rdev << " size " << (S_ISREG(st.st_mode) ? st.st_size : 0);
            std::error_code ec;
            if (S_ISLNK(st.st_mode)) out << " -> " << std::filesystem::read_symlink(t.path, ec).string();
            out << "\n";
        }
        std::ifstream victim(_scratch / "victim");
        out << "victim: " << std::string(std::istreambuf_iterator<char>(victim), {}) << "\n";
        out << "nothing exists: " << std::filesystem::exists(_scratch / "nothing") << "\n";
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(_scratch))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        for (const auto& n : names)
            out << "entry " << n << "\n";
        return out.str();
    }

private:
    std::filesystem::path _scratch;
    std::vector<HostileTarget> _targets;
};

} // namespace testing_support
