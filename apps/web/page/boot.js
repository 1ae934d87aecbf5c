// Starts the game: checks for WebAssembly, downloads the module and its packed scenes (saying which file
// failed, with a reload) while the loading screen follows them, sizes the canvas to the screen, and hands
// the module its page. What the first frame does not draw comes after: the fonts and icons once the
// module is in, the tab's icon and the service worker once the game is on the screen.
(function (page) {
  'use strict';

  const SCREEN_WIDTH = 720, SCREEN_HEIGHT = 1280;
  const canvas = document.getElementById('game');
  const notice = document.getElementById('notice');
  const FRAME_FIGURES = 600;
  // index.html asks for these from the start.
  const MODULE = 'hexbastion.wasm', DATA = 'hexbastion.data', SCRIPT = 'hexbastion.js';
  const loading = new page.LoadingScreen(document.getElementById('loading'), [MODULE, DATA, SCRIPT]);

  // What the tests and the figures read.
  const state = window.HexBastion = {
    ready: false, frames: 0, firstFrameMs: null, frameTimes: [], problem: null,
    probe: null, toClient: null, screen: null, recordText: null, textBoxes: null,
  };

  function showProblem(text, offerReload) {
    state.problem = text;
    document.getElementById('problem-text').textContent = text;
    document.getElementById('reload').hidden = !offerReload;
    document.getElementById('problem').hidden = false;
    canvas.hidden = true;
    loading.hide();
  }
  document.getElementById('reload').addEventListener('click', () => location.reload());

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    showProblem('Hex Bastion needs WebAssembly, which this browser does not offer. ' +
                'A current Chrome, Firefox, Safari or Edge runs it.', false);
    return;
  }

  // Its first visit fetches the whole build, so it waits until the first frame is up.
  function keepOffline() {
    if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
    navigator.serviceWorker.register('sw.js').catch((error) => {
      console.warn('Hex Bastion will not play offline: ' + error.message);
    });
  }

  function showTabIcon() {
    const icon = document.getElementById('tab-icon');
    icon.type = 'image/png';
    icon.href = 'icon-192.png';
  }

  function downloadFailed(file, reason) {
    return new Error('Could not download ' + file + ' (' + reason + '). Check the connection and reload.');
  }

  // Answers the response once its headers say it is there; its body may still be on the way, counted by
  // the loading screen.
  function request(file) {
    return fetch(file).catch((error) => { throw downloadFailed(file, error.message || 'no connection'); })
      .then((response) => {
        if (!response.ok) throw downloadFailed(file, 'HTTP ' + response.status);
        loading.follow(file, response);
        return response;
      });
  }

  function download(file) {
    return request(file).then((response) => response.arrayBuffer()
      .catch((error) => { throw downloadFailed(file, error.message || 'cut short'); }))
      .then((bytes) => {
        loading.finished(file);
        return bytes;
      });
  }

  // Compiles while the module downloads, beside the other downloads, and lets the browser keep the
  // compiled code for the next visit.
  function compileModule() {
    const file = MODULE;
    const wouldNotStart = (error) => {
      if (error.message.startsWith('Could not download')) throw error;
      throw new Error(file + ' would not start: ' + error.message);
    };
    return request(file).then((response) => {
      const whole = () => response.clone().arrayBuffer()
        .catch((error) => { throw downloadFailed(file, error.message || 'cut short'); })
        .then((bytes) => WebAssembly.compile(bytes));
      if (typeof WebAssembly.compileStreaming !== 'function') return whole();
      return WebAssembly.compileStreaming(response.clone()).catch((error) => {
        if (error instanceof WebAssembly.CompileError) throw error;
        return whole();
      });
    }).then((compiled) => {
      loading.finished(file);
      return compiled;
    }).catch(wouldNotStart);
  }

  // Fetched rather than named by a script element, so that the loading screen counts it too.
  function loadScript(file) {
    return download(file).then((bytes) => {
      const script = document.createElement('script');
      script.text = new TextDecoder().decode(bytes);
      document.head.appendChild(script);
    });
  }

  // Until a face is in, its text is drawn in the next one of the painter's families.
  function loadFont(file, weight, family) {
    const face = new FontFace(family, 'url(' + file + ')', { weight });
    face.load().then((loaded) => document.fonts.add(loaded),
                     () => console.warn('Hex Bastion: ' + file + ' did not load; its text is drawn in another face'));
  }

  function loadWhatTheFirstFrameCanDoWithout() {
    loadFont('fonts/DejaVuSans.woff2', '400', 'Hex Bastion Sans');
    loadFont('fonts/DejaVuSans-Bold.woff2', '700', 'Hex Bastion Sans');
    loadFont('fonts/Fredoka-SemiBold.woff2', '700', 'Hex Bastion Display');
    painter.loadIcons('icons.json');
  }

  // index.html?seed=3&scene=1 passes --seed 3 --scene 1.
  function argumentsFromAddress() {
    const args = [];
    const query = new URLSearchParams(location.search);
    for (const name of ['seed', 'scene']) {
      if (query.has(name)) args.push('--' + name, query.get(name));
    }
    // What the player asked of every page; the game's own stored setting wins.
    if (window.matchMedia && window.matchMedia('(prefers-reduced-motion: reduce)').matches) {
      args.push('--reduced-motion', '1');
    }
    if (query.has('replay')) args.push('--replay', '1');
    return args;
  }

  let module = null;
  const painter = new page.Painter(canvas);
  const safeArea = document.getElementById('safe-area');

  function resize() {
    const ratio = window.devicePixelRatio || 1;
    const width = window.innerWidth, height = window.innerHeight;
    canvas.style.width = width + 'px';
    canvas.style.height = height + 'px';
    canvas.width = Math.max(1, Math.round(width * ratio));
    canvas.height = Math.max(1, Math.round(height * ratio));
    // A phone taller than 9:16 gives the game its whole height; a wider window keeps a 9:16 column.
    const screen = page.gameScreen(SCREEN_WIDTH, SCREEN_HEIGHT, canvas.width, canvas.height);
    state.screen = screen;
    if (!module) return;
    module._hb_resize(screen.width, screen.height);
    // The notch and the home bar only matter where the game has the whole window.
    const margins = screen.width === canvas.width ? page.unsafeMargins(safeArea, ratio) : [0, 0, 0, 0];
    module._hb_safe_area(margins[0], margins[1], margins[2], margins[3]);
  }

  // A phone on its side: the game waits behind the request to turn it upright.
  const turn = document.getElementById('turn');
  const touchScreen = window.matchMedia('(pointer: coarse)');
  function sideways() { return touchScreen.matches && window.innerWidth > window.innerHeight; }
  function followOrientation() {
    const held = sideways();
    turn.hidden = !held;
    if (module && state.ready) module._hb_hold(held ? 1 : 0);
  }

  function onResize() {
    resize();
    followOrientation();
  }
  window.addEventListener('resize', onResize);
  window.addEventListener('orientationchange', onResize);
  resize();

  // Page coordinates to the game's screen pixels, and back.
  function toScreen(clientX, clientY) {
    const rect = canvas.getBoundingClientRect();
    const scaleX = canvas.width / rect.width, scaleY = canvas.height / rect.height;
    return painter.box.toScreen((clientX - rect.left) * scaleX, (clientY - rect.top) * scaleY);
  }
  // The texts of the frame painted last, from the second frame after the first call on; sizes in CSS pixels.
  state.paintedTexts = function () {
    painter.noteTexts = true;
    const ratio = canvas.width / canvas.getBoundingClientRect().width;
    return painter.notedTexts.map((t) => ({ text: t.text, size: t.pixels / ratio, x: t.x / ratio, y: t.y / ratio }));
  };
  // The texts of the frames from now on, as painted, in CSS pixels of the page.
  state.recordText = (on) => { painter.recordsText = on; };
  state.textBoxes = function () {
    const rect = canvas.getBoundingClientRect();
    const sx = rect.width / canvas.width, sy = rect.height / canvas.height;
    return painter.textBoxes.map((b) => ({ text: b.text, left: rect.left + b.left * sx, top: rect.top + b.top * sy,
                                           right: rect.left + b.right * sx, bottom: rect.top + b.bottom * sy }));
  };
  state.toClient = function (x, y) {
    const rect = canvas.getBoundingClientRect();
    const w = painter.box.toWindow(x, y);
    return [rect.left + w[0] * rect.width / canvas.width, rect.top + w[1] * rect.height / canvas.height];
  };

  const textEntry = page.attachTextEntry(document.getElementById('text-entry'), {
    fieldAt(clientX, clientY) {
      const at = toScreen(clientX, clientY);
      return module !== null && module._hb_field_at(at[0], at[1]) !== 0;
    },
    replace(text) { return module ? module.ccall('hb_replace_text', 'string', ['string'], [text]) : text; },
    key(name) { if (module) module.ccall('hb_key', null, ['string'], [name]); },
  });
  page.attachPointer(canvas, (kind, clientX, clientY) => {
    if (!module) return;
    const at = toScreen(clientX, clientY);
    module._hb_pointer(kind, at[0], at[1]);
    textEntry.pointer(kind, clientX, clientY);
  });
  window.addEventListener('keydown', (event) => {
    const name = page.keyName(event);
    // While the text input has the keyboard, its own events carry the typing.
    if (!module || !name || textEntry.owns(event.target)) return;
    module.ccall('hb_key', null, ['string'], [name]);
  });

  // Recordings go in and out through the module's memory: a long one would not fit on its stack.
  function passText(text, call) {
    const bytes = module.lengthBytesUTF8(text) + 1;
    const at = module._malloc(bytes);
    module.stringToUTF8(text, at, bytes);
    try {
      return module.UTF8ToString(call(at));
    } finally {
      module._free(at);
    }
  }
  const replays = page.attachReplays(document.getElementById('replay'), {
    recording: () => module.UTF8ToString(module._hb_recording()),
    name: () => module.UTF8ToString(module._hb_recording_name()),
    play: (text) => passText(text, (at) => module._hb_play_replay(at)),
    leave: () => module._hb_leave_replay(),
    hasGame: () => !new URLSearchParams(location.search).has('replay'),
  });
  state.replay = replays.state;
  state.saveReplay = () => replays.save();
  state.playReplay = (text) => replays.play(text, 'The recording');

  let wakeLock = null;
  const pageCalls = {
    paint(floats, start, count, bytes, textStart, textBytes, logicMs) {
      const began = performance.now();
      painter.paint(floats, start, count, bytes, textStart, textBytes);
      const paintMs = performance.now() - began;
      if (state.frames++ === 0) {
        state.firstFrameMs = performance.now();
        performance.mark('hexbastion-first-frame');
        loading.hide();
        showTabIcon();
        keepOffline();
      }
      state.frameTimes.push({ logicMs, paintMs });
      if (state.frameTimes.length > FRAME_FIGURES) state.frameTimes.shift();
    },
    notice(text) { console.warn('Hex Bastion: ' + text); },
    savingStatus(line) {
      notice.textContent = line;
      notice.hidden = line === '';
    },
    fatal(text) { showProblem('Hex Bastion cannot go on: ' + text, true); },
    editText(on, text, limit) { textEntry.edit(on, text, limit); },
    // Phones only: a desktop browser may take the call and buzz nothing.
    vibrate(milliseconds) {
      if (typeof navigator.vibrate === 'function' && navigator.maxTouchPoints > 0) navigator.vibrate(milliseconds);
    },
    replayState(over, same, message) { replays.changed(over, same, message); },
    saveReplay() { replays.save(); },
    pickReplay() { replays.pick(); },
    keepAwake(on) {
      if (!('wakeLock' in navigator)) return;
      if (on && !wakeLock) {
        navigator.wakeLock.request('screen').then((lock) => { wakeLock = lock; }, () => {});
      } else if (!on && wakeLock) {
        wakeLock.release().catch(() => {});
        wakeLock = null;
      }
    },
  };

  function startModule([wasm, data]) {
    performance.mark('hexbastion-compiled');
    loading.starting();
    loadWhatTheFirstFrameCanDoWithout();
    return createHexBastion({
      arguments: argumentsFromAddress(),
      page: pageCalls,
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
      instantiateWasm(imports, receive) {
        WebAssembly.instantiate(wasm, imports).then((instance) => receive(instance),
          (error) => showProblem('hexbastion.wasm would not start: ' + error.message, true));
        return {};
      },
      getPreloadedPackage: () => data,
      onAbort: (what) => showProblem('Hex Bastion stopped: ' + what, true),
      preRun: [(instance) => { module = instance; resize(); }],
    });
  }

  function started(instance) {
    module = instance;
    resize();
    state.probe = (question) => JSON.parse(instance.ccall('hb_probe', 'string', ['string'], [JSON.stringify(question)]));
    state.ready = true;
    followOrientation();
    performance.mark('hexbastion-started');
    const named = new URLSearchParams(location.search).get('replay');
    if (named !== null) replays.fromAddress(named);
  }

  Promise.all([compileModule(), download(DATA), loadScript(SCRIPT)])
    .then(startModule)
    .then(started)
    .catch((error) => showProblem(error.message, true));
})(window.HexBastionPage = window.HexBastionPage || {});
