// The page around the program: loading screen, touch and sound set-up, pausing while hidden,
// frame timing, the pixel ratio, the back gesture, the fault page, and the service worker that
// keeps the program playable offline. tools/web/build fills in the @…@ values.
'use strict';
(function () {
  var program = '@PROGRAM@';
  // Where the program keeps what it saves (the browser's database of that name holds it).
  var savedFolder = '@SAVED_FOLDER@';
  // Each file that the page downloads itself: [its size, the bytes it takes on the wire].
  var downloads = @DOWNLOADS@;
  var canvas = document.getElementById('canvas');
  var loading = document.getElementById('loading');
  var status = document.getElementById('status');
  var fill = document.getElementById('fill');

  // ---- The loading bar: nine tenths for the bytes of the downloads, the rest for the start-up.
  var received = {}, dependencyShare = 0, dependencies = 0;
  function bytesShare() {
    var done = 0, all = 0;
    Object.keys(downloads).forEach(function (name) {
      var weight = downloads[name][1];
      all += weight;
      done += weight * Math.min(1, (received[name] || 0) / downloads[name][0]);
    });
    return all ? done / all : 1;
  }
  function showProgress() {
    var bytes = bytesShare();
    if (bytes < 1) status.textContent = 'Downloading…';
    else if (!timing.frames) status.textContent = 'Starting…';
    fill.style.width = Math.round(100 * (0.9 * bytes + 0.1 * dependencyShare)) + '%';
  }
  function receive(name, bytes) {
    received[name] = (received[name] || 0) + bytes;
    showProgress();
  }

  // A download of the page's own, counted as its bytes arrive (the body is read once, as it comes).
  function download(name) {
    return fetch(name).then(function (response) {
      if (!response.ok) throw new Error('cannot download ' + name + ' (' + response.status + ')');
      var reader = response.body.getReader();
      var counted = new ReadableStream({
        pull: function (controller) {
          return reader.read().then(function (part) {
            if (part.done) {
              controller.close();
              return;
            }
            receive(name, part.value.length);
            controller.enqueue(part.value);
          });
        },
      });
      // Typed here, whatever the server said, so that code compiles as it streams in.
      var type = /\.wasm$/.test(name) ? 'application/wasm' : response.headers.get('Content-Type') || '';
      return new Response(counted, { headers: { 'Content-Type': type } });
    });
  }

  // Each frame's work, timed inside the page; the first frame ends the loading screen.
  var workStart = 0, work = 0, windowStart = 0;
  var timing = { frames: 0, firstFrameMs: 0, framesPerSecond: 0, workMsPerFrame: 0 };
  window.pageTiming = timing;

  var Module = window.Module = {
    canvas: canvas,
    savedFolder: savedFolder,
    sounds: makeSounds(),
    print: function (text) { console.log(text); },
    printErr: function (text) { console.log(text); },
    // The program's data file reports its download as "(received/total)".
    setStatus: function (text) {
      var bytes = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
      if (bytes && downloads[program + '.data']) {
        received[program + '.data'] = downloads[program + '.data'][0] * Number(bytes[1]) / Number(bytes[2]);
      }
      showProgress();
    },
    monitorRunDependencies: function (left) {
      dependencies = Math.max(dependencies, left);
      dependencyShare = dependencies ? (dependencies - left) / dependencies : 1;
      showProgress();
    },
    // The program's code, compiled while it downloads, its bytes counted.
    instantiateWasm: function (imports, receiveInstance) {
      received[program + '.js'] = downloads[program + '.js'] ? downloads[program + '.js'][0] : 0;
      WebAssembly.instantiateStreaming(download(program + '.wasm'), imports).then(function (result) {
        receiveInstance(result.instance, result.module);
      }, function (error) {
        showFault('The program could not start: ' + error.message);
      });
      return {};
    },
    onAbort: function (what) { showFault('The program stopped: ' + what); },
    preMainLoop: function () { workStart = performance.now(); },
    postMainLoop: function () {
      var now = performance.now();
      var frames = ++timing.frames;
      if (frames === 1) {
        timing.firstFrameMs = now;  // since the navigation began, the page's own download included
        console.log('First frame after ' + Math.round(timing.firstFrameMs) + ' ms');
        fill.style.width = '100%';
        loading.classList.add('done');
        windowStart = now;
        keepOfflineCopy();
      } else {
        work += now - workStart;
      }
      followPixelRatio();
      // Frames 2 to 601: six hundred whole frames.
      if (frames === 601) {
        timing.framesPerSecond = 600 / ((now - windowStart) / 1000);
        timing.workMsPerFrame = work / 600;
        console.log('Frame rate: ' + timing.framesPerSecond.toFixed(1) + ' frames per second over 600 frames, ' +
          timing.workMsPerFrame.toFixed(2) + ' ms of work per frame');
      }
    },
    showFault: showFault,
    sceneStarted: sceneStarted,
  };

  // ---- Sounds: every sound of the program, made while it downloads by a few workers, each taking
  // the next clip when it has started or finished the last; a promise of [{ name, bytes }]. The
  // synthesiser is downloaded once: its script makes the workers and its compiled code goes to each.
  function makeSounds() {
    var script = download('sounds.js').then(function (response) { return response.blob(); });
    var code = WebAssembly.compileStreaming(download('sounds.wasm'));
    return Promise.all([script, code]).then(function (parts) {
      return new Promise(function (resolve, reject) {
        var url = URL.createObjectURL(parts[0]);
        var workers = [], files = [], count = 0, next = 0;
        var end = function () {
          workers.forEach(function (worker) { worker.terminate(); });
          URL.revokeObjectURL(url);
        };
        var receiveClip = function (event) {
          var message = event.data;
          if (message.error) {
            end();
            reject(new Error(message.error));
            return;
          }
          if (message.count !== undefined) count = message.count;
          else files.push(message);
          if (count && files.length === count) {
            end();
            resolve(files);
          } else if (next < count) {
            event.target.postMessage(next++);
          }
        };
        var total = Math.max(1, Math.min(4, (navigator.hardwareConcurrency || 2) - 1));
        for (var i = 0; i < total; ++i) {
          var worker = new Worker(url);
          worker.onmessage = receiveClip;
          worker.onerror = function (event) {
            end();
            reject(new Error('the sound worker failed: ' + event.message));
          };
          worker.postMessage(parts[1]);
          workers.push(worker);
        }
      });
    });
  }

  // Nothing of the page's own reacts to a finger or a wheel: no scroll, zoom or selection.
  ['touchstart', 'touchmove', 'touchend', 'gesturestart', 'dblclick', 'wheel'].forEach(function (type) {
    document.addEventListener(type, function (event) {
      if (!event.target.closest('#fault')) event.preventDefault();  // its button takes taps
    }, { passive: false });
  });

  function audioContext() { return Module.SDL2 && Module.SDL2.audioContext; }

  // Browsers keep sound off until a person touches the page.
  function startSound() {
    var context = audioContext();
    if (context && context.state === 'suspended') context.resume();
  }
  ['touchstart', 'touchend', 'pointerdown', 'keydown'].forEach(function (type) {
    document.addEventListener(type, startSound, true);
  });

  // The game stops while the page is hidden and goes on where it was when shown again.
  document.addEventListener('visibilitychange', function () {
    var context = audioContext();
    if (document.hidden) {
      if (Module.pauseMainLoop) Module.pauseMainLoop();
      if (context) context.suspend();
    } else {
      if (Module.resumeMainLoop) Module.resumeMainLoop();
      if (context) context.resume();
    }
  });

  // The part of the screen that a notch, rounded corners and a home bar leave free (CSS pixels in
  // from each edge, from the page's env(safe-area-inset-*)), and whether the page is on a phone or
  // a tablet, where a finger is the pointer and the screen may be turned: the program reads
  // Module.screenShape every frame. The probe's padding can be set by hand to try a notch.
  function reportScreenShape() {
    var probe = document.createElement('div');
    probe.id = 'safe-area';
    probe.style.cssText = 'position: fixed; left: 0; top: 0; visibility: hidden; pointer-events: none; ' +
      'padding: env(safe-area-inset-top, 0px) env(safe-area-inset-right, 0px) ' +
      'env(safe-area-inset-bottom, 0px) env(safe-area-inset-left, 0px);';
    document.body.appendChild(probe);
    var finger = window.matchMedia('(pointer: coarse)');
    var measure = function () {
      var style = getComputedStyle(probe);
      Module.screenShape = {
        top: parseFloat(style.paddingTop) || 0, right: parseFloat(style.paddingRight) || 0,
        bottom: parseFloat(style.paddingBottom) || 0, left: parseFloat(style.paddingLeft) || 0,
        handheld: finger.matches,
      };
    };
    measure();
    window.addEventListener('resize', measure);
    window.addEventListener('orientationchange', measure);
    if (finger.addEventListener) finger.addEventListener('change', measure);
  }
  reportScreenShape();

  // ---- The pixel ratio: a zoom or a move to another screen may change it without a resize, and
  // the program draws at the ratio it last heard of (SDL reads it again on a resize). The media
  // query tells of a change; not every change comes with one (a browser's device emulation sends
  // none), so each frame compares the ratio too, which costs a read.
  var drawnRatio = devicePixelRatio;
  function followPixelRatio() {
    if (devicePixelRatio === drawnRatio) return;
    drawnRatio = devicePixelRatio;
    window.dispatchEvent(new Event('resize'));
  }
  (function listen() {
    var query = matchMedia('(resolution: ' + devicePixelRatio + 'dppx)');
    query.addEventListener('change', function changed() {
      query.removeEventListener('change', changed);
      followPixelRatio();
      listen();
    });
  })();

  // ---- The back gesture: while the program is in a scene below its first one, a history entry
  // stands for the way back, and going back takes the scene's own way back (its Escape).
  var backEntry = false, leaving = false;
  function sceneStarted(first) {
    if (!first && !backEntry) {
      history.pushState({ program: program }, '');
      backEntry = true;
    } else if (first && backEntry) {
      backEntry = false;
      leaving = true;
      history.back();
    }
  }
  window.addEventListener('popstate', function () {
    if (leaving) {
      leaving = false;
      return;
    }
    if (!backEntry) return;
    backEntry = false;
    if (Module._pageGoBack) Module._pageGoBack();
  });

  // ---- The fault page: a program that stops says so and offers a reload, never a black page.
  function showFault(text) {
    var page = document.getElementById('fault');
    if (!page.hidden) return;
    // A stopped program stays stopped: nothing resumes its frames (showing the page again would).
    if (Module.pauseMainLoop) Module.pauseMainLoop();
    Module.resumeMainLoop = null;
    document.getElementById('faultText').textContent = text;
    page.hidden = false;
    loading.classList.add('done');
    console.log('Fault page: ' + text);
  }
  document.getElementById('reload').addEventListener('click', function () { location.reload(); });
  window.addEventListener('error', function (event) { showFault('The program stopped: ' + event.message); });

  // ---- The offline copy: once the program runs, the service worker keeps the files that the page
  // fetched (from the browser's cache, not downloaded again), so that it starts offline later.
  // A page that the worker served asks at once whether there is a new build (which replaces the
  // copy), rather than when the browser gets round to it.
  function keepOfflineCopy() {
    if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
    var served = navigator.serviceWorker.controller;
    navigator.serviceWorker.register('sw.js').then(function (registration) {
      if (served) registration.update().catch(function () {});  // offline: nothing to look for
    }, function (error) {
      console.log('No offline copy: ' + error);
    });
  }
})();
