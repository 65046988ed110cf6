#pragma once
// Binds the scene's flat board as its MergeManager and as a UIMergeManager (the flat items reach it so).

#include "game/merge/MergeManagerInstaller.h"
#include "game/merge/UIMergeManager.h"

class UIMergeManagerInstaller final : public MergeManagerInstaller<UIMergeManager> {};
