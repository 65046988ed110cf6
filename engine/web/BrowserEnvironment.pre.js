// The game's surroundings in the page, set up before main() runs (linked with --pre-js into the page's
// executable only):
// - the assets, preloaded into the in-memory file system at /assets;
// - the player's data directory on IndexedDB: IDBFS mounted at $XDG_DATA_HOME and loaded from the
//   browser's store before main() starts, so the save store reads what the last visit left; the web backend
//   pushes it back after every write (IdbfsDataDirectory).
// - one page at a time on the profile (Web Locks): another tab of the game waits until this one closes.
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
  var load = function () {
    FS.syncfs(true, function (error) {
      if (error) err('Reading the player data from IndexedDB failed: ' + error);
      removeRunDependency('player-data');
    });
  };
  // One game per profile, as on the desktop: a second tab waits until the first one closes, or its older
  // state would be stored over the newer one.
  if (typeof navigator == 'undefined' || !navigator.locks || !navigator.locks.request) {
    load();
    return;
  }
  var told = setTimeout(function () {
    if (Module['setStatus']) Module['setStatus']('The game is open in another tab: close it to play here');
  }, 500);
  navigator.locks.request('shatterlane-player-data', function () {
    clearTimeout(told);
    load();
    return new Promise(function () {}); // held as long as the page lives
  });
}]);
