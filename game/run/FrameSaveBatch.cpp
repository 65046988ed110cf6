#include "game/run/FrameSaveBatch.h"

#include <memory>

#include "engine/rx/Observable.h"
#include "game/save/GameSaver.h"

namespace FrameSaveBatch {

namespace {
std::unique_ptr<GameSaver::Batch>& Held() {
    static std::unique_ptr<GameSaver::Batch> batch;
    return batch;
}
} // namespace

void Hold() {
    if (Held()) return;
    Held() = std::make_unique<GameSaver::Batch>();
    // Unowned: the write must happen even when the object that broke is gone by then.
    engine::rx::TimerUnowned(0.0f, [] { Held().reset(); });
}

bool IsHeld() {
    return Held() != nullptr;
}

} // namespace FrameSaveBatch
