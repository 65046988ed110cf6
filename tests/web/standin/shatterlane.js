// A stand-in for the game's emscripten output, so the page can be tested without the WebAssembly build:
// it loads through the hooks emscripten's runtime uses (instantiateWasm, setStatus with the data package's
// bytes, monitorRunDependencies, onRuntimeInitialized, calledRun), then draws with WebGL 2 every frame and
// counts what reaches the canvas; it makes an audio context as the game's sound does (window.standin).
(function () {
  'use strict';
  const M = window.Module;
  const seen = (window.standin = {frames: 0, touches: 0, mice: 0});
  M.monitorRunDependencies(2);
  M.instantiateWasm({}, () => {
    M.monitorRunDependencies(1);
    const request = new XMLHttpRequest();
    request.open('GET', 'shatterlane.data');
    request.responseType = 'arraybuffer';
    request.onprogress = (e) => M.setStatus('Downloading data... (' + e.loaded + '/' + (e.total || e.loaded) + ')');
    request.onload = () => {
      M.setStatus('');
      M.monitorRunDependencies(0);
      run();
    };
    request.send();
  });

  function run() {
    M.calledRun = true;
    M.onRuntimeInitialized();
    const canvas = M.canvas;
    for (const type of ['touchstart', 'touchmove', 'touchend']) canvas.addEventListener(type, () => ++seen.touches);
    for (const type of ['mousedown', 'mouseup']) canvas.addEventListener(type, () => ++seen.mice);
    seen.audio = new AudioContext();
    const gl = canvas.getContext('webgl2');
    const frame = () => {
      const ratio = window.devicePixelRatio || 1;
      canvas.width = Math.round(canvas.clientWidth * ratio);
      canvas.height = Math.round(canvas.clientHeight * ratio);
      gl.viewport(0, 0, canvas.width, canvas.height);
      gl.clearColor(0.2, 0.5 + 0.3 * Math.sin(seen.frames / 30), 0.8, 1);
      gl.clear(gl.COLOR_BUFFER_BIT);
      ++seen.frames;
      requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
  }
})();
