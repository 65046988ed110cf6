#pragma once
// The latest entries of something recorded for inspection (sounds asked for, haptics felt, notifications
// sent): at most `limit` are kept, the oldest let go first, so a process that runs for hours holds a
// fixed amount however much it records. Total() still counts every entry since the start or Clear().

#include <cstddef>
#include <deque>
#include <utility>

namespace engine {

template <class T>
class RecentHistory {
public:
    explicit RecentHistory(std::size_t limit) : _limit(limit) {}

    void Add(T entry) {
        _entries.push_back(std::move(entry));
        ++_total;
        if (_entries.size() > _limit) _entries.pop_front();
    }
    void Clear() {
        _entries.clear();
        _total = 0;
    }

    /// Oldest first.
    const std::deque<T>& Entries() const { return _entries; }
    std::size_t Limit() const { return _limit; }
    std::size_t Total() const { return _total; }

private:
    std::deque<T> _entries;
    std::size_t _limit;
    std::size_t _total = 0;
};

} // namespace engine
