/*
 * Calls each template family's Register in a fixed order and keeps no state of its own.
 */
#include "game/scenes/GameTemplates.h"

#include "game/scenes/BallTemplates.h"
#include "game/scenes/BoardTemplates.h"
#include "game/scenes/BottleTemplates.h"
#include "game/scenes/CheatsTemplates.h"
#include "game/scenes/EffectTemplates.h"
#include "game/scenes/FloatingTextTemplates.h"
#include "game/scenes/GiftTemplates.h"
#include "game/scenes/MenuTemplates.h"
#include "game/scenes/PreviewTemplates.h"
#include "game/scenes/RunWindowTemplates.h"
#include "game/scenes/ShopTemplates.h"

void RegisterGameTemplates() {
    // First: the breakable templates name the pooled texts through their assets.
    FloatingTextTemplates::Register();
    // These follow the floating texts because their assets refer to texts by name. A new family
    // whose assets name another family's template belongs below that family, and one that is not
    // called here stays unregistered.
    BallTemplates::Register();
    BottleTemplates::Register();
    GiftTemplates::Register();
    BoardTemplates::Register();
    PreviewTemplates::Register();
    MenuTemplates::Register();
    ShopTemplates::Register();
    EffectTemplates::Register();
    RunWindowTemplates::Register();
    CheatsTemplates::Register();
}
