#pragma once
// For tests that check what a scene would have drawn: the headless backend keeps no draws unless asked, so
// these switch it to recording (from the next frame on) and read the frames' draws from it.

#include "engine/render/RenderSystem.h"
#include "engine/render/null/NullRenderServer.h"

namespace testing_support {

inline engine::NullRenderServer& RecordDraws() {
    auto& server = dynamic_cast<engine::NullRenderServer&>(engine::RenderSystem::Get().Server());
    server.SetRecording(true);
    return server;
}

} // namespace testing_support
