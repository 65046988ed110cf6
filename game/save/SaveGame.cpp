#include "game/save/SaveGame.h"

#include "game/save/ProfileBounds.h"

void SaveGame::OnAfterDeserialize() {
    ProfileBounds::Apply(*this);
}
