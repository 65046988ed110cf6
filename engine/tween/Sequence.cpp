/*
 * Passes the building calls on to the shared SequenceCore and returns the handle for chaining. An
 * empty handle ignores them; whether an edit is still allowed is decided by the core.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/SequenceCore.h"

namespace engine::tween {

Sequence::Sequence(std::shared_ptr<SequenceCore> core) : Tween(std::move(core)) {}

// The cast is unchecked and relies on the constructor, which accepts nothing but a SequenceCore. A
// null _core stays null, which the callers test for.
SequenceCore* Sequence::Seq() const {
    return static_cast<SequenceCore*>(_core.get());
}

Sequence& Sequence::Append(const Tween& tween) {
    // Passing the shared pointer lets the sequence keep the tween alive after its handle is gone.
    // An empty tween handle arrives as null, which the core logs and ignores.
    if (Seq()) Seq()->Append(tween.SharedCore());
    return *this;
}
Sequence& Sequence::Prepend(const Tween& tween) {
    if (Seq()) Seq()->Prepend(tween.SharedCore());
    return *this;
}
Sequence& Sequence::Join(const Tween& tween) {
    if (Seq()) Seq()->Join(tween.SharedCore());
    return *this;
}
Sequence& Sequence::Insert(float seconds, const Tween& tween) {
    if (Seq()) Seq()->Insert(seconds, tween.SharedCore());
    return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
    if (Seq()) Seq()->AppendInterval(seconds);
    return *this;
}
Sequence& Sequence::PrependInterval(float seconds) {
    if (Seq()) Seq()->PrependInterval(seconds);
    return *this;
}
Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (Seq()) Seq()->AppendCallback(std::move(callback));
    return *this;
}
Sequence& Sequence::PrependCallback(std::function<void()> callback) {
    if (Seq()) Seq()->PrependCallback(std::move(callback));
    return *this;
}
Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback) {
    if (Seq()) Seq()->InsertCallback(seconds, std::move(callback));
    return *this;
}

} // namespace engine::tween
