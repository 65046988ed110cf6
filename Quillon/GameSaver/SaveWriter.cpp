/*
 * Snapshots wait in a map keyed by path until WriteOne takes one to the file layer, called by Run
 * on the writer's own thread or by WriteInline on the caller's. One mutex guards the shared state
 * and is let go while the layer works, so Submit and the queries need not wait for the disk. _wake
 * tells the thread of new work, a flush or the stop; _progress tells Flush that a try has ended. A
 * flush raises the round number, which makes each entry last tried in an older round due at once.
 */
#include "Quillon/GameSaver/SaveWriter.h"

#include <algorithm>

namespace Quillon::GameSaver {

namespace {
// A disk that refuses writes is asked again soon, then less and less often, so a full disk costs no
// busy thread; a newer snapshot or a flush tries at once anyway.
std::chrono::milliseconds RetryPause(int failures) {
    const int shift = std::min(failures - 1, 5);
    // The first failure gives 250 ms, the third 1 s, the sixth and later ones 8 s.
    return std::chrono::milliseconds(250) * (1 << std::max(shift, 0));
}
} // namespace

SaveWriter::SaveWriter(FileLayer layer, Mode mode) : _layer(std::move(layer)), _mode(mode) {
    if (_mode == Mode::Thread) _thread = std::thread([this] { Run(); });
}

SaveWriter::~SaveWriter() {
    // Must come before _stop is set: Run leaves its loop on _stop even with snapshots still
    // waiting.
    Flush();
    if (_mode == Mode::Inline) return;
    {
        std::lock_guard lock(_mutex);
        // Set under the mutex, so the thread cannot miss it between testing _stop and going to
        // sleep.
        _stop = true;
    }
    _wake.notify_all();
    _thread.join();
}

void SaveWriter::Submit(std::filesystem::path path, std::string bytes) {
    {
        std::lock_guard lock(_mutex);
        auto due = _now();
        if (auto last = _lastWritten.find(path); last != _lastWritten.end())
            due = std::max(due, last->second + _pause);
        auto& waiting = _waiting[std::move(path)];
        // A newer state of the file: what the older one failed to write no longer matters.
        waiting = Waiting{std::move(bytes), 0, due, 0};
    }
    if (_mode == Mode::Inline) {
        WriteInline(false);
        return;
    }
    _wake.notify_all();
}

bool SaveWriter::Flush() {
    if (_mode == Mode::Inline) {
        WriteInline(true);
        std::lock_guard lock(_mutex);
        return _waiting.empty();
    }
    std::unique_lock lock(_mutex);
    // An empty map is not enough: the snapshot being written has already left it.
    if (_waiting.empty() && !_writing) return true;
    const std::uint64_t round = ++_flushRound;
    _wake.notify_all();
    _progress.wait(lock, [&] { return FlushDoneFor(round); });
    return _waiting.empty();
}

bool SaveWriter::Busy() const {
    std::lock_guard lock(_mutex);
    return _writing || !_waiting.empty();
}

std::vector<SaveWriter::Outcome> SaveWriter::TakeOutcomes() {
    std::lock_guard lock(_mutex);
    // Leaves an empty list behind, so each outcome is handed out once.
    return std::exchange(_outcomes, {});
}

std::uint64_t SaveWriter::Written() const {
    std::lock_guard lock(_mutex);
    return _written;
}

void SaveWriter::UseLayer(FileLayer layer) {
    std::lock_guard lock(_mutex);
    _layer = std::move(layer);
}

void SaveWriter::SetPause(Clock::duration pause, std::function<Clock::time_point()> now) {
    std::lock_guard lock(_mutex);
    _pause = pause;
    _now = std::move(now);
}

void SaveWriter::WriteDue() {
    if (_mode == Mode::Inline) WriteInline(false);
}

bool SaveWriter::FlushDoneFor(std::uint64_t round) const {
    if (_writing) return false;
    return std::all_of(_waiting.begin(), _waiting.end(),
                       [round](const auto& entry) { return entry.second.triedInRound >= round; });
}

SaveWriter::Clock::time_point SaveWriter::NextDue() const {
    auto next = Clock::time_point::max();
    for (const auto& [path, waiting] : _waiting)
        next = std::min(next, waiting.due);
    return next;
}

void SaveWriter::Run() {
    std::unique_lock lock(_mutex);
    while (!_stop) {
        const auto now = Clock::now();
        // Picks the first due entry in path order, not the oldest.
        auto it = std::find_if(_waiting.begin(), _waiting.end(),
                               [&](const auto& entry) { return IsDue(entry.second, now); });
        if (it == _waiting.end()) {
            if (_waiting.empty())
                _wake.wait(lock);
            else
                _wake.wait_until(lock, NextDue());
            // Any wake-up, even a spurious one, only leads to a fresh look at _stop and the due
            // times.
            continue;
        }
        std::filesystem::path path = it->first;
        Waiting snapshot = std::move(it->second);
        // Erased before the lock is released, so a Submit of the same path adds a new entry beside
        // the write in flight.
        _waiting.erase(it);
        WriteOne(lock, std::move(path), std::move(snapshot));
        _progress.notify_all();
    }
}

void SaveWriter::WriteOne(std::unique_lock<std::mutex>& lock, std::filesystem::path path, Waiting snapshot) {
    _writing = true;
    // Taken before the write: if a flush raises the round from 4 to 5 meanwhile, a failed snapshot
    // goes back marked 4 and gets another try for that flush.
    const std::uint64_t round = _flushRound;
    // A copy, since UseLayer may replace _layer while the lock is off.
    FileLayer layer = _layer;
    lock.unlock();
    engine::Status written =
        layer ? layer(path, snapshot.bytes) : engine::Status::Fail("no file layer to write " + path.string());
    lock.lock();
    _writing = false;
    if (written) {
        ++_written;
        if (_pause > Clock::duration::zero()) _lastWritten[path] = _now();
        _outcomes.push_back({path, {}});
        return;
    }
    _outcomes.push_back({path, written.error()});
    // Kept for another try unless a newer state of the file arrived meanwhile.
    if (_waiting.count(path)) return;
    snapshot.failures += 1;
    snapshot.due = _now() + RetryPause(snapshot.failures);
    snapshot.triedInRound = round;
    _waiting.emplace(std::move(path), std::move(snapshot));
}

void SaveWriter::WriteInline(bool all) {
    std::unique_lock lock(_mutex);
    if (_writing) return; // a file layer that saves again from inside a write
    if (all) ++_flushRound;
    const auto now = _now();
    // Each waiting file at most once per call: a refused one waits for the next call.
    std::vector<std::filesystem::path> due;
    // Paths are gathered first because WriteOne changes the map, and a layer that submits again
    // may too.
    for (const auto& [path, waiting] : _waiting)
        if (IsDue(waiting, now)) due.push_back(path);
    for (auto& path : due) {
        // Looked up afresh, so the newest bytes submitted for the path are the ones written.
        auto it = _waiting.find(path);
        if (it == _waiting.end()) continue;
        Waiting snapshot = std::move(it->second);
        _waiting.erase(it);
        WriteOne(lock, std::move(path), std::move(snapshot));
    }
}

} // namespace Quillon::GameSaver
