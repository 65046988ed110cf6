#include "Quillon/GameSaver/FrameTransaction.h"

#include "Quillon/GameSaver/GameSaverBase.h"

namespace Quillon::GameSaver {

FrameTransaction::~FrameTransaction() {
    Close();
    GameSaverBase::Flush();
}

void FrameTransaction::Open() {
    if (_open) return;
    _open = true;
    GameSaverBase::BeginTransaction();
}

void FrameTransaction::Close() {
    if (!_open) return;
    _open = false;
    GameSaverBase::EndTransaction();
}

void FrameTransaction::OnFrameBegin() {
    Open();
}

void FrameTransaction::OnFrameDone() {
    Close();
    GameSaverBase::WriteDue();
    GameSaverBase::ReportWrites();
}

void FrameTransaction::OnSuspending() {
    // Raised between frames' actions (with the platform's events): what earlier frames committed is all
    // there is to keep, and this frame has changed nothing yet.
    GameSaverBase::Flush();
}

void FrameTransaction::OnShutdown() {
    Close();
    GameSaverBase::Flush();
}

} // namespace Quillon::GameSaver
