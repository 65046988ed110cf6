/*
 * On the break, searches every saved line for the entry this object was built from, marks that
 * entry and the object alike with level -1, then grants the gift and shows the text.
 */
#include "game/run/DestructionObjectGiftGiver.h"

#include "Gearbox/ObjectPool/IObjectPool.h"
#include "engine/core/Transform.h"
#include "engine/di/Context.h"
#include "game/run/FloatingText.h"
#include "game/save/GameSaver.h"

void DestructionObjectGiftGiver::Inject(engine::Context& context) {
    AbstractDestructionHandler::Inject(context);
    _pool = context.TryResolve<Gearbox::ObjectPool::IObjectPool>();
}

void DestructionObjectGiftGiver::OnDestructed() {
    DestructibleObject* object = Object();
    SaveGame& save = GameSaver::Save();
    // Found by identity: an equal entry elsewhere (another gift of level 0) is a different gift.
    if (object && save.LevelProgress.GeneratedLevel)
        for (auto& line : *save.LevelProgress.GeneratedLevel) {
            if (!line) continue;
            for (auto& entry : line->GeneratedLine)
                if (object->IsBuiltFrom(entry)) {
                    entry.Level = -1;
                    object->SetDataLevel(-1);
                    // Ends the search of this line only; the outer loop still visits the remaining
                    // lines.
                    break;
                }
        }
    // Runs after the marking so that the profile write includes it, and also when no entry
    // matched.
    save.BallGifts.Add();
    FloatingText::Spawn(_pool, _config.viewData, "+", GetTransform().Position());
}
