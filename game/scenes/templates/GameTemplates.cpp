/*
 * Registers the game's template families from a single function by calling each family's Register
 * in turn; it holds no state of its own.
 */
#include "game/scenes/templates/GameTemplates.h"

#include "game/scenes/templates/ball/BallTemplates.h"
#include "game/scenes/templates/board/BoardTemplates.h"
#include "game/scenes/templates/bottle/BottleTemplates.h"
#include "game/scenes/templates/cheats/CheatsTemplates.h"
#include "game/scenes/templates/effects/EffectTemplates.h"
#include "game/scenes/templates/floatingtext/FloatingTextTemplates.h"
#include "game/scenes/templates/gift/GiftTemplates.h"
#include "game/scenes/templates/menu/MenuTemplates.h"
#include "game/scenes/templates/preview/PreviewTemplates.h"
#include "game/scenes/templates/shop/ShopTemplates.h"
#include "game/scenes/templates/windows/RunWindowTemplates.h"

// The order counts where one family's templates refer to another's: the family referred to has to
// be registered earlier, so a new call goes below those it depends on.
void RegisterGameTemplates() {
    // First: the breakable templates name the pooled texts through their assets.
    FloatingTextTemplates::Register();
    BallTemplates::Register();
    BottleTemplates::Register();
    GiftTemplates::Register();
    BoardTemplates::Register();
    PreviewTemplates::Register();
    // The menu scene looks its bottle and dot prefabs up by the names in MenuTemplates.
    MenuTemplates::Register();
    ShopTemplates::Register();
    EffectTemplates::Register();
    RunWindowTemplates::Register();
    CheatsTemplates::Register();
}
