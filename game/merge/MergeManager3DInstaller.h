#pragma once
// Binds the game scene's 3D board as the scene's MergeManager (and as MergeManager3D).

#include "game/merge/MergeManager3D.h"
#include "game/merge/MergeManagerInstaller.h"

class MergeManager3DInstaller : public MergeManagerInstaller<MergeManager3D> {};
