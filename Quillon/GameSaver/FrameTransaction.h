#pragma once
// Makes every frame of the running app one save transaction: opened before the frame's input, closed after
// its end (the scene load it asked for included), so whatever the frame changed reaches the writer as one
// snapshot. When the app is about to be stopped without warning (window hidden, sent to the background,
// quitting) or shuts down, it waits for the writer, so what the player did is on disk.
//
// The store adds it to the running app's runtime on first use (GameSaverBase::JoinFrameTransactions).

#include "engine/core/Subsystem.h"

namespace Quillon::GameSaver {

class FrameTransaction : public engine::Subsystem {
public:
    ~FrameTransaction() override;

    /// Opens this frame's transaction (when the store is first used in the middle of a frame).
    void Open();

    void OnFrameBegin() override;
    void OnFrameDone() override;
    void OnSuspending() override;
    void OnShutdown() override;
    /// Before every other subsystem, so that nothing a frame does happens outside its transaction.
    int Order() const override { return -1000; }

private:
    void Close();

    bool _open = false;
};

} // namespace Quillon::GameSaver
