// The page around the game: loading bar, settings kept in the browser's IndexedDB, the game's
// log on the console, the device's tilt, the screen's safe area, pausing when the phone is held
// upright, the screen kept on during play, sound unlocked by the first touch, full screen in
// landscape on phones, links the game opens, and a read-only view of the game for the page's
// tests. Runs before the game's own script.

(function () {
  'use strict';
  var DATA = '/torreta';  // the game's data folder, kept in IndexedDB
  var spanish = /^es\b/i.test(navigator.language || '');
  var text = {
    loading: spanish ? 'Cargando\u2026' : 'Loading\u2026',
    failed: spanish ? 'No se pudo cargar el juego: ' : 'The game could not load: ',
    turn: spanish ? 'Gira el tel\u00e9fono para jugar' : 'Turn your phone to play',
  };
  var byId = function (id) { return document.getElementById(id); };
  byId('status').textContent = text.loading;
  byId('turn-text').textContent = text.turn;

  // Loading bar: the wasm file (fetched here to count its bytes) and the preloaded data file.
  var parts = { wasm: [0, 0], data: [0, 0] };
  function showProgress() {
    var done = parts.wasm[0] + parts.data[0], total = parts.wasm[1] + parts.data[1];
    if (total > 0) byId('progress').style.width = Math.min(100, (100 * done) / total).toFixed(1) + '%';
  }
  function fail(reason) {
    byId('loading').style.display = 'flex';
    byId('loading').classList.add('failed');
    byId('status').textContent = text.failed + reason;
  }

  function fetchCounting(url, part) {
    return fetch(url, { credentials: 'same-origin' }).then(function (response) {
      if (!response.ok) throw new Error(url + ': HTTP ' + response.status);
      // (A gzip answer's length is of the compressed bytes; the server names the file's own.)
      parts[part][1] = Number(response.headers.get('X-Decoded-Length') || response.headers.get('Content-Length')) || 0;
      if (!response.body || !response.body.getReader) return response.arrayBuffer();
      var reader = response.body.getReader(), chunks = [], size = 0;
      return (function pump() {
        return reader.read().then(function (step) {
          if (step.done) {
            var bytes = new Uint8Array(size), at = 0;
            chunks.forEach(function (c) { bytes.set(c, at); at += c.length; });
            parts[part] = [size, size];
            showProgress();
            return bytes.buffer;
          }
          chunks.push(step.value);
          size += step.value.length;
          parts[part][0] = size;
          showProgress();
          return pump();
        });
      })();
    });
  }

  Module.canvas = byId('canvas');
  Module.arguments = ['--data-dir', DATA];
  // The game's log: its warnings and errors as such, every other line as information.
  Module.print = function (line) { console.log(line); };
  Module.printErr = function (line) {
    if (/^error: |^Aborted\(/.test(line)) console.error(line);
    else if (/^warning: /.test(line)) console.warn(line);
    else console.info(line);
  };
  Module.onAbort = function (what) { fail(String(what)); };
  Module.instantiateWasm = function (imports, receive) {
    fetchCounting(Module.locateFile ? Module.locateFile('torreta.wasm', '') : 'torreta.wasm', 'wasm')
      .then(function (bytes) { return WebAssembly.instantiate(bytes, imports); })
      .then(function (result) { receive(result.instance, result.module); })
      .catch(function (error) { fail(error.message || String(error)); });
    return {};
  };
  // The data file's progress arrives as "Downloading data... (loaded/total)".
  Module.setStatus = function (status) {
    var m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(status || '');
    if (m) { parts.data = [Number(m[1]), Number(m[2])]; showProgress(); }
  };

  // Settings: the data folder lives on IndexedDB. It is read in before the game starts, and
  // written back right after each frame that changed a file in it and when the page is hidden
  // or closed, so a change survives the tab being closed straight after it.
  // Storage the browser refuses (a full quota, a private window, a failed write) never stops
  // the game: it plays on what it has, the console says so once, and the next change tries again.
  var syncing = false, again = false, dirty = false, storageFailing = false;
  function storageFailed(what, error) {
    if (storageFailing) return;
    storageFailing = true;
    console.warn('settings: ' + what + ' IndexedDB failed (' + ((error && (error.name || error.message)) || error) +
                 '); the game goes on with the settings it has and tries again at the next change');
  }
  // A write IndexedDB aborts (over the quota) may never call back: after kSyncPatience it counts
  // as failed, so that the next change can try again; its late answer, if any, is ignored.
  var kSyncPatience = 10000, syncNumber = 0;
  function saved(number, error) {
    if (number !== syncNumber || !syncing) return;
    syncing = false;
    if (error) {
      storageFailed('saving to', error);
    } else if (storageFailing) {
      storageFailing = false;
      console.log('settings: saved to IndexedDB again');
    }
    if (again) { again = false; save(); }
  }
  function save() {
    if (typeof FS === 'undefined' || !FS.syncfs) return;
    if (syncing) { again = true; return; }
    syncing = true;
    dirty = false;
    var number = ++syncNumber;
    var patience = setTimeout(function () { saved(number, 'no answer'); }, kSyncPatience);
    FS.syncfs(false, function (error) {
      clearTimeout(patience);
      saved(number, error);
    });
  }
  function touched(path) {
    if (typeof path !== 'string' || path.indexOf(DATA + '/') !== 0 || dirty) return;
    dirty = true;
    setTimeout(save, 0);  // after the frame that is writing now has finished
  }
  function watchWrites() {
    ['write', 'truncate', 'ftruncate', 'unlink', 'rename'].forEach(function (name) {
      var original = FS[name];
      if (typeof original !== 'function') return;
      FS[name] = function (target) {
        var path = typeof target === 'string' ? target
                 : target && target.path ? target.path
                 : typeof target === 'number' && FS.getStream(target) ? FS.getStream(target).path : null;
        var result = original.apply(this, arguments);
        touched(path);
        return result;
      };
    });
  }
  // (Pushed, not assigned: the data file's loader is already in the list.)
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir(DATA);
    FS.mount(IDBFS, {}, DATA);
    addRunDependency('settings');
    FS.syncfs(true, function (error) {
      if (error) storageFailed('reading from', error);
      watchWrites();
      removeRunDependency('settings');
    });
  });
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') save();
  });
  window.addEventListener('pagehide', save);

  // Offline: the service worker keeps this build's files (see scripts/web/sw.js). Without it
  // the game still runs, from the network.
  if (!('serviceWorker' in navigator)) {
    console.info('this browser keeps no service worker: the game needs the network to start');
  } else if (!window.isSecureContext) {
    console.info('the page is not secure (plain http): it cannot be kept for offline play');
  } else {
    // A new build's worker that takes over while this page is still loading the kept build's
    // files would serve the rest from the new build: the page starts again, all new, instead.
    var keptBuild = navigator.serviceWorker.controller;
    navigator.serviceWorker.addEventListener('controllerchange', function () {
      if (keptBuild && !(window.torreta && window.torreta.ready)) location.reload();
    });
    navigator.serviceWorker.register('sw.js', { updateViaCache: 'none' }).then(function (registration) {
      var worker = registration.installing;
      if (worker) worker.addEventListener('statechange', function () {
        if (worker.state === 'redundant') console.warn('the game could not be kept for offline play (is the storage full?)');
      });
    }, function (error) {
      console.warn('the game cannot be kept for offline play: ' + (error && error.message || error));
    });
  }

  // Sound: browsers keep audio suspended until a tap or a key; every audio context the game
  // makes is resumed on the first ones.
  var audioContexts = [];
  var RealAudioContext = window.AudioContext || window.webkitAudioContext;
  if (RealAudioContext) {
    var Counted = function (options) {
      var context = new RealAudioContext(options);
      audioContexts.push(context);
      return context;
    };
    Counted.prototype = RealAudioContext.prototype;
    window.AudioContext = window.webkitAudioContext = Counted;
  }
  function unlockAudio() {
    audioContexts.forEach(function (c) { if (c.state === 'suspended') c.resume(); });
  }

  // Tilt: the device's motion sensor (devicemotion, the acceleration including gravity) is
  // read by the game once a frame with the screen's orientation angle (see TiltFeed). Until a
  // valid sample comes (a desktop browser never sends one) the game's emulated device stays.
  // iOS gives motion only to a page that asked on a tap; every browser only to a secure page.
  var motion = null, said = {};
  function sayOnce(key, level, line) {
    if (said[key]) return;
    said[key] = true;
    console[level](line);
  }
  function screenAngle() {
    if (screen.orientation && typeof screen.orientation.angle === 'number') return screen.orientation.angle;
    return Number(window.orientation) || 0;
  }
  function onMotion(event) {
    var a = event.accelerationIncludingGravity;
    var values = a ? [a.x, a.y, a.z] : [];
    if (values.every(function (v) { return v === null || v === undefined; })) {
      sayOnce('none', 'info', 'this device reports no motion: tilting follows the emulated device');
      return;
    }
    if (values.length !== 3 || !values.every(Number.isFinite)) {
      sayOnce('bad', 'warn', 'a motion reading with missing or non-finite values was ignored: ' + values.join(', '));
      return;
    }
    motion = values;
  }
  Module.torretaMotion = function () {
    return motion && [motion[0], motion[1], motion[2], screenAngle()];
  };
  var askForMotion = false;
  if (!window.DeviceMotionEvent) {
    console.info('this browser has no motion events: tilting follows the emulated device');
  } else if (!window.isSecureContext) {
    console.info('the page is not secure (plain http): the browser gives it no motion sensors');
  } else if (typeof DeviceMotionEvent.requestPermission === 'function') {
    askForMotion = true;  // on the first tap
  } else {
    window.addEventListener('devicemotion', onMotion);
  }
  function askMotionPermission() {
    if (!askForMotion) return;
    askForMotion = false;
    DeviceMotionEvent.requestPermission().then(function (answer) {
      if (answer === 'granted') window.addEventListener('devicemotion', onMotion);
      else console.info('the motion sensors were not allowed: tilting follows the emulated device');
    }, function (error) {
      console.warn('asking for the motion sensors failed: ' + (error && error.message || error));
    });
  }

  // The screen's safe area: the page runs under notches and rounded corners (viewport-fit=cover),
  // so the game keeps its HUD and menus inside the safe-area insets, which it reads each frame.
  // They are read off an element padded by them whenever they may have changed: the window
  // resized or turned, or the element's size changed with them.
  var safeInsets = [0, 0, 0, 0];
  function readSafeInsets() {
    var style = getComputedStyle(byId('safe-area'));
    safeInsets = ['paddingLeft', 'paddingTop', 'paddingRight', 'paddingBottom'].map(function (side) {
      return Math.max(0, parseFloat(style[side]) || 0);
    });
  }
  readSafeInsets();
  window.addEventListener('resize', readSafeInsets);
  window.addEventListener('orientationchange', readSafeInsets);
  if (window.ResizeObserver) new ResizeObserver(readSafeInsets).observe(byId('safe-area'), { box: 'border-box' });
  Module.torretaSafeInsets = function () { return safeInsets; };

  // A phone held upright shows the hint to turn it (the CSS does that); to the game it is the
  // page hidden: a running game pauses and no frames are drawn under the hint.
  var upright = window.matchMedia && window.matchMedia('(orientation: portrait) and (pointer: coarse)');
  function tellCovered() {
    if (window.torreta.ready && upright) Module.ccall('torreta_page_covered', null, ['number'], [upright.matches ? 1 : 0]);
  }
  if (upright) {
    if (upright.addEventListener) upright.addEventListener('change', tellCovered);
    else upright.addListener(tellCovered);
  }
  // (Coming back from hiding, the window is shown again: still upright, it is covered again.)
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'visible' && upright && upright.matches) setTimeout(tellCovered, 0);
  });

  // The screen stays on while a game runs (the game says when), and may dim in menus and pauses.
  // A lock the browser dropped while the page was hidden is taken again on its return.
  var awake = { wanted: false, lock: null, asking: false };
  function holdAwake() {
    if (!awake.wanted || awake.lock || awake.asking || document.visibilityState !== 'visible') return;
    if (!navigator.wakeLock) { sayOnce('wake', 'info', 'no screen wake lock in this browser'); return; }
    awake.asking = true;
    navigator.wakeLock.request('screen').then(function (lock) {
      awake.asking = false;
      awake.lock = lock;
      lock.addEventListener('release', function () { if (awake.lock === lock) awake.lock = null; });
      if (!awake.wanted) letSleep();
    }, function (error) {
      awake.asking = false;
      sayOnce('wake-failed', 'info', 'the screen may dim during play: ' + (error && error.message || error));
    });
  }
  function letSleep() {
    var lock = awake.lock;
    awake.lock = null;
    if (lock) lock.release().catch(function () {});
  }
  Module.torretaKeepAwake = function (on) {
    awake.wanted = on;
    if (on) holdAwake(); else letSleep();
  };
  document.addEventListener('visibilitychange', holdAwake);

  // Phones: the first tap asks for full screen, held in landscape where the browser allows.
  var coarse = window.matchMedia && window.matchMedia('(pointer: coarse)').matches;
  function goFullScreen() {
    var root = document.documentElement;
    if (!coarse || document.fullscreenElement || !root.requestFullscreen) return;
    root.requestFullscreen({ navigationUI: 'hide' }).then(function () {
      if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('landscape');
    }).catch(function () { /* the browser said no: the page still fills the window */ });
  }
  // (The end of a touch is what browsers count as a tap; its pointerup comes too early.)
  ['touchend', 'click', 'pointerup', 'keydown', 'mousedown'].forEach(function (type) {
    window.addEventListener(type, function () {
      unlockAudio();
      if (type === 'touchend' || type === 'click') {
        goFullScreen();
        askMotionPermission();
      }
    }, { capture: true, passive: true });
  });
  // No page gestures: pinch, double-tap zoom, pull-to-refresh and the context menu.
  ['touchmove', 'gesturestart', 'dblclick', 'contextmenu'].forEach(function (type) {
    document.addEventListener(type, function (e) { if (e.cancelable) e.preventDefault(); }, { passive: false });
  });

  // Addresses the game opens: a new tab, or a link to tap where the browser blocked the tab
  // (the game opens it a frame after the tap, which some browsers no longer count as one).
  Module.torretaOpenUrl = function (url) {
    if (!/^https?:\/\//i.test(url)) return;
    var opened = window.open(url, '_blank');
    if (opened) {
      opened.opener = null;  // the new page gets no hold on this one
      return;
    }
    byId('link-a').href = url;
    byId('link-a').textContent = url;
    byId('link').hidden = false;
  };
  byId('link-close').addEventListener('click', function () { byId('link').hidden = true; });
  byId('link-a').addEventListener('click', function () { byId('link').hidden = true; });

  // The game's first frame is on its way: the loading screen goes.
  Module.torretaStarted = function () {
    byId('loading').style.display = 'none';
    Module.canvas.focus();
    window.torreta.ready = true;
    if (upright && upright.matches) tellCovered();  // started upright: under the hint
  };

  // What a player could know, read without touching the game: for the page's tests.
  window.torreta = {
    ready: false,
    state: function (names) {
      return JSON.parse(Module.ccall('torreta_state', 'string', ['string'], [(names || []).join('\n')]));
    },
    rect: function (name) {
      return JSON.parse(Module.ccall('torreta_element_rect', 'string', ['string'], [name]));
    },
    layout: function () {
      return JSON.parse(Module.ccall('torreta_screen_layout', 'string', [], []));
    },
    audioStates: function () { return audioContexts.map(function (c) { return c.state; }); },
    awake: function () { return { wanted: awake.wanted, held: !!awake.lock }; },
    safeInsets: function () { return safeInsets.slice(); },
    saving: function () { return syncing || dirty || again; },
    storageFailing: function () { return storageFailing; },
    // Holds the sound back as a browser does before the first tap (headless ones do not).
    suspendAudio: function () {
      return Promise.all(audioContexts.map(function (c) { return c.suspend(); })).then(this.audioStates);
    },
  };
})();
