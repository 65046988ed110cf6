/*
 * Supplies the one WorldUIContainer that WorldUIRenderer::Inject looks up; a renderer whose
 * context lacks it stays idle.
 */
#include "Gearbox/WorldUI/WorldUIInstaller.h"

#include <memory>

#include "Gearbox/WorldUI/WorldUIContainer.h"
#include "engine/di/Context.h"

namespace Gearbox::WorldUI {

void WorldUIInstaller::InstallBindings(engine::Context& context) {
    context.Bind<WorldUIContainer>(std::make_shared<WorldUIContainer>(context));
}

} // namespace Gearbox::WorldUI
