// The game's surroundings in the page, set up before main() runs (linked with --pre-js into the page's
// executable only):
// - the assets, preloaded into the in-memory file system at /assets;
// - the player's data directory on IndexedDB: IDBFS mounted at $XDG_DATA_HOME and loaded from the
//   browser's store before main() starts, so the save store reads what the last visit left; the web backend
//   pushes it back after every write (IdbfsDataDirectory).
// Where the page has no IndexedDB (some private windows), the game still plays, without keeping progress.
Module['preRun'] = [].concat(Module['preRun'] || [], [function () {
  var home = '/persistent';
  ENV['SHATTERLANE_ASSETS_DIR'] = '/assets';
  ENV['XDG_DATA_HOME'] = home;
  FS.mkdir(home);
  try {
    FS.mount(IDBFS, {}, home);
  } catch (e) {
    err('The player data cannot be kept in this browser (' + e + '); progress lasts until the page closes');
    return;
  }
  addRunDependency('player-data');
  FS.syncfs(true, function (error) {
    if (error) err('Reading the player data from IndexedDB failed: ' + error);
    removeRunDependency('player-data');
  });
}]);
