#pragma once
// Holds the profile's writes back until the current frame's timers run, so that many breaks in one
// physics step (a ball through a row, several balls at once) write the profile once instead of once per
// coin or gift: each write replaces the file and flushes it to storage, which on a phone costs more than a
// frame. The amounts themselves change at once; only the file waits, at most one frame.

namespace FrameSaveBatch {

/// Opens the frame's batch if none is open.
void Hold();
/// Whether writes are being held back for this frame.
bool IsHeld();

} // namespace FrameSaveBatch
