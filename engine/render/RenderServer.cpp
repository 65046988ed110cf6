/*
 * Serials count up from 1, so 0 can mean "no server" to holders of handles, and a live list lets
 * FindBySerial answer null once a server is destroyed.
 */
#include "engine/render/RenderServer.h"

#include <algorithm>

namespace engine {

namespace {
std::uint64_t g_nextSerial = 1;
std::vector<RenderServer*>& LiveServers() {
    static std::vector<RenderServer*> v;
    return v;
}
} // namespace

RenderServer::RenderServer() : _serial(g_nextSerial++) {
    LiveServers().push_back(this);
}

RenderServer::~RenderServer() {
    std::erase(LiveServers(), this);
}

RenderServer* RenderServer::FindBySerial(std::uint64_t serial) {
    for (RenderServer* s : LiveServers())
        if (s->_serial == serial) return s;
    return nullptr;
}

} // namespace engine
