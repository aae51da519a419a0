// The page around the program: loading screen, touch and sound set-up, pausing while hidden,
// frame timing, and the service worker that keeps the game playable offline.
'use strict';
(function () {
  var canvas = document.getElementById('canvas');
  var loading = document.getElementById('loading');
  var status = document.getElementById('status');
  var fill = document.getElementById('fill');
  var started = performance.now();
  var dataShare = 0, dependencyShare = 0, dependencies = 0;

  function showProgress() {
    fill.style.width = Math.round(100 * (0.85 * dataShare + 0.15 * dependencyShare)) + '%';
  }

  // Each frame's work, timed inside the page; the first frame ends the loading screen.
  var workStart = 0, work = 0, windowStart = 0;
  var timing = { frames: 0, firstFrameMs: 0, framesPerSecond: 0, workMsPerFrame: 0 };
  window.pageTiming = timing;

  var Module = window.Module = {
    canvas: canvas,
    sounds: makeSounds(),
    print: function (text) { console.log(text); },
    printErr: function (text) { console.log(text); },
    setStatus: function (text) {
      var bytes = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
      if (bytes) {
        dataShare = Number(bytes[1]) / Number(bytes[2]);
        status.textContent = 'Loading…';
      } else if (text) {
        status.textContent = text.replace(/\.\.\.$/, '…');
      }
      showProgress();
    },
    monitorRunDependencies: function (left) {
      dependencies = Math.max(dependencies, left);
      dependencyShare = dependencies ? (dependencies - left) / dependencies : 1;
      if (left === 0) status.textContent = 'Starting…';
      showProgress();
    },
    preMainLoop: function () { workStart = performance.now(); },
    postMainLoop: function () {
      var now = performance.now();
      var frames = ++timing.frames;
      if (frames === 1) {
        timing.firstFrameMs = now - started;
        console.log('First frame after ' + Math.round(timing.firstFrameMs) + ' ms');
        loading.classList.add('done');
        windowStart = now;
      } else {
        work += now - workStart;
      }
      // Frames 2 to 601: six hundred whole frames.
      if (frames === 601) {
        timing.framesPerSecond = 600 / ((now - windowStart) / 1000);
        timing.workMsPerFrame = work / 600;
        console.log('Frame rate: ' + timing.framesPerSecond.toFixed(1) + ' frames per second over 600 frames, ' +
          timing.workMsPerFrame.toFixed(2) + ' ms of work per frame');
      }
    },
  };

  // Every sound of the game, made while the program downloads by a few workers, each taking the
  // next clip when it has started or finished the last; a promise of [{ name, bytes }].
  function makeSounds() {
    return new Promise(function (resolve, reject) {
      var workers = [], files = [], count = 0, next = 0;
      var end = function () { workers.forEach(function (worker) { worker.terminate(); }); };
      var receive = function (event) {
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
        var worker = new Worker('sound-worker.js');
        worker.onmessage = receive;
        worker.onerror = function (event) {
          end();
          reject(new Error('the sound worker failed: ' + event.message));
        };
        workers.push(worker);
      }
    });
  }

  // Nothing of the page's own reacts to a finger or a wheel: no scroll, zoom or selection.
  ['touchstart', 'touchmove', 'touchend', 'gesturestart', 'dblclick', 'wheel'].forEach(function (type) {
    document.addEventListener(type, function (event) { event.preventDefault(); }, { passive: false });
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

  window.addEventListener('error', function (event) {
    status.textContent = 'The game could not start: ' + event.message;
  });

  if ('serviceWorker' in navigator && window.isSecureContext) {
    navigator.serviceWorker.register('sw.js').catch(function (error) {
      console.log('No offline copy: ' + error);
    });
  }
})();
