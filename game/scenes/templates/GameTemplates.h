#pragma once
// The one place where the game's templates (prefabs) register: called once at start-up, after the App
// exists and before any scene loads, so before any asset that names a template loads and checks the name.
// Each family file (BallTemplates, BottleTemplates, BoardTemplates, WindowTemplates, ...) adds its call
// here; the executable and the test harness both call it.

/// Registers every template of the game (registering again replaces them).
void RegisterGameTemplates();
