/*
 * Keeps the light registered while enabled; unregistering is skipped when Find returns null.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderSystem.h"

namespace engine {

void Light::OnEnable() {
    RenderSystem::Get().Register(*this);
}

void Light::OnDisable() {
    if (RenderSystem* rs = RenderSystem::Find()) rs->Unregister(*this);
}

} // namespace engine
