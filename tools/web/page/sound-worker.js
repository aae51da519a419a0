// Synthesises the game's sounds off the page's thread, one clip per request: the page sends a
// clip's number and gets back its name and WAV file (or its fault), the bytes handed over, not copied.
'use strict';
var Module = {
  onRuntimeInitialized: function () { postMessage({ count: Module._pageSoundCount() }); },
};
importScripts('sounds.js');

onmessage = function (event) {
  var index = event.data;
  var name = Module.UTF8ToString(Module._pageSoundName(index));
  var file = '/' + name + '.wav';
  if (!Module._writePageSound(index)) {
    postMessage({ name: name, error: 'cannot write ' + file });
    return;
  }
  var bytes = Module.FS.readFile(file);
  Module.FS.unlink(file);
  postMessage({ name: name, bytes: bytes }, [bytes.buffer]);
};
