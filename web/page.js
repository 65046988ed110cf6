// Starts Shatterlane in the page: checks that the browser can run it, shows the download's real progress,
// hands the canvas to the game, keeps the browser's own gestures off it and registers the service worker
// that lets the game start offline after the first visit. The game draws on Module.canvas, which this
// page's style sheet sizes; the game's browser backend reads its size and the safe-area insets itself.
(() => {
  'use strict';

  // The game's files are NAME.js, NAME.wasm and NAME.data; build.json names it.
  let game = 'shatterlane';

  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
  const bar = document.getElementById('loading-bar');
  const statusLine = document.getElementById('loading-status');
  const failure = document.getElementById('failure');

  // A module with one function whose body is a `return_call`: only a browser with tail calls validates it.
  const TAIL_CALL_PROBE = new Uint8Array([
    0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00, // magic, version
    0x01, 0x04, 0x01, 0x60, 0x00, 0x00, // types: () -> ()
    0x03, 0x02, 0x01, 0x00, // functions: one of type 0
    0x0a, 0x06, 0x01, 0x04, 0x00, 0x12, 0x00, 0x0b, // code: return_call 0, end
  ]);

  function missingFeatures() {
    const missing = [];
    if (typeof WebAssembly !== 'object' || typeof WebAssembly.validate !== 'function') {
      missing.push('WebAssembly');
    } else if (!WebAssembly.validate(TAIL_CALL_PROBE)) {
      missing.push('WebAssembly tail calls');
    }
    let gl = null;
    try {
      gl = document.createElement('canvas').getContext('webgl2');
    } catch (e) {
      gl = null;
    }
    if (!gl) missing.push('WebGL 2');
    return missing;
  }

  function showFailure(title, detail) {
    loading.hidden = true;
    canvas.hidden = true;
    document.getElementById('failure-title').textContent = title;
    document.getElementById('failure-detail').textContent = detail;
    failure.hidden = false;
    document.title = 'Shatterlane: ' + title;
  }

  // --- Browser gestures -----------------------------------------------------------------------------------
  // The style sheet's touch-action and overscroll-behavior stop scrolling, zooming and pull-to-refresh
  // where they are honoured; these stop the rest (Safari's pinch, the long-press menu, selection, dragging
  // of images, double-tap zoom in browsers that ignore touch-action).
  const stop = (event) => {
    if (event.cancelable) event.preventDefault();
  };
  for (const type of ['contextmenu', 'selectstart', 'dragstart', 'dblclick', 'gesturestart', 'gesturechange',
                      'gestureend']) {
    document.addEventListener(type, stop, {passive: false});
  }
  // Cancelling the touches themselves also keeps the browser from making mouse events of them, which the
  // game would read as a second pointer; the game reads the touches on the canvas before they get here.
  for (const type of ['touchstart', 'touchmove', 'touchend']) {
    document.addEventListener(type, stop, {passive: false});
  }

  // --- Sound ---------------------------------------------------------------------------------------------
  // Browsers start an audio context suspended until a gesture, and the gesture that counts for a touch is
  // its end: every context the game makes is resumed at each touch's end, click or key until it runs.
  const audioContexts = [];
  for (const name of ['AudioContext', 'webkitAudioContext']) {
    const Native = window[name];
    if (typeof Native !== 'function') continue;
    window[name] = class extends Native {
      constructor(...args) {
        super(...args);
        audioContexts.push(this);
      }
    };
  }
  const resumeSound = () => {
    for (const context of audioContexts) {
      if (context.state === 'suspended') context.resume().catch(() => {});
    }
  };
  for (const type of ['touchend', 'pointerup', 'mousedown', 'keydown']) {
    document.addEventListener(type, resumeSound, {capture: true});
  }

  // --- Progress -------------------------------------------------------------------------------------------
  // Each download's share of the bar is its size in bytes as built (build.json); without it, equal shares.
  const parts = {wasm: {done: 0, size: 1}, data: {done: 0, size: 1}};
  let started = false;

  function showProgress(text) {
    let done = 0;
    let size = 0;
    for (const part of Object.values(parts)) {
      done += Math.min(part.done, part.size);
      size += part.size;
    }
    const percent = started ? 100 : Math.floor((100 * done) / size);
    bar.style.width = percent + '%';
    loading.setAttribute('aria-valuenow', String(percent));
    if (text) statusLine.textContent = text;
  }

  function megabytes(bytes) {
    return (bytes / 1048576).toFixed(1) + ' MB';
  }

  function showDownloaded() {
    const done = parts.wasm.done + parts.data.done;
    const size = parts.wasm.size + parts.data.size;
    showProgress('Downloading… ' + megabytes(Math.min(done, size)) + ' of ' + megabytes(size));
  }

  // The game's code, counted as it streams in and compiled while it does.
  async function instantiateCounted(imports) {
    const response = await fetch(game + '.wasm', {credentials: 'same-origin'});
    if (!response.ok) throw new Error(game + '.wasm: HTTP ' + response.status);
    const reader = response.body.getReader();
    const counted = new ReadableStream({
      async pull(controller) {
        const {done, value} = await reader.read();
        if (done) {
          controller.close();
          return;
        }
        parts.wasm.done += value.byteLength;
        showDownloaded();
        controller.enqueue(value);
      },
    });
    const wasm = new Response(counted, {headers: {'Content-Type': 'application/wasm'}});
    if (WebAssembly.instantiateStreaming) return WebAssembly.instantiateStreaming(wasm, imports);
    return WebAssembly.instantiate(await wasm.arrayBuffer(), imports);
  }

  function start() {
    window.Module = {
      canvas,
      locateFile: (path) => path,
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
      // The data package reports its bytes through here ("Downloading data... (loaded/total)").
      setStatus(text) {
        const bytes = /\((\d+)\/(\d+)\)/.exec(text || '');
        if (bytes) {
          const total = Number(bytes[2]);
          parts.data.done = total > 0 ? (parts.data.size * Number(bytes[1])) / total : 0;
          showDownloaded();
        }
      },
      // The runtime waits for the code and the data; none left: the game starts.
      monitorRunDependencies(left) {
        if (left === 0 && parts.wasm.done > 0) showProgress('Starting…');
      },
      instantiateWasm(imports, receive) {
        instantiateCounted(imports)
            .then((result) => receive(result.instance, result.module))
            .catch((error) => showFailure('Shatterlane could not start', String(error && error.message || error)));
        return {};
      },
      onRuntimeInitialized() {
        started = true;
        showProgress('Starting…');
        // The first frames are drawn on the next animation frames; the curtain goes after them.
        requestAnimationFrame(() => requestAnimationFrame(() => {
          loading.classList.add('done');
          setTimeout(() => (loading.hidden = true), 300);
        }));
      },
      onAbort(what) {
        showFailure('Shatterlane stopped', 'Reload the page to play again. (' + String(what) + ')');
      },
    };
    const script = document.createElement('script');
    script.src = game + '.js';
    script.async = true;
    script.onerror = () => showFailure('Shatterlane could not start', game + '.js could not be loaded.');
    document.body.appendChild(script);
  }

  async function readSizes() {
    try {
      const response = await fetch('build.json', {credentials: 'same-origin'});
      if (!response.ok) return;
      const build = await response.json();
      if (typeof build.game === 'string' && /^[\w-]+$/.test(build.game)) game = build.game;
      const files = build.files || {};
      if (files[game + '.wasm'] > 0) parts.wasm.size = files[game + '.wasm'];
      if (files[game + '.data'] > 0) parts.data.size = files[game + '.data'];
    } catch (e) {
      // Equal shares then; the bar still moves with every byte.
    }
  }

  function registerServiceWorker() {
    if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
    navigator.serviceWorker.register('sw.js').catch((error) => console.warn('service worker:', error));
  }

  const missing = missingFeatures();
  if (missing.length > 0) {
    showFailure('This browser cannot run Shatterlane',
                'It lacks ' + missing.join(' and ') + '. A current Chrome, Edge, Firefox or Safari has ' +
                    (missing.length > 1 ? 'them' : 'it') + '; on a phone, update the browser and try again.');
    return;
  }
  readSizes().then(() => {
    showDownloaded();
    start();
  });
  window.addEventListener('load', registerServiceWorker);
})();
