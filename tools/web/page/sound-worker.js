// The start of the page's sound workers' script (the synthesiser's own follows it). The page
// downloads the synthesiser once and hands each worker its compiled module; then it asks for one
// clip at a time by number and gets back the clip's name and WAV file (or its fault), the bytes
// handed over, not copied.
'use strict';
var synthesiser = null, instantiate = null;

Module.instantiateWasm = function (imports, receive) {
  instantiate = function () {
    WebAssembly.instantiate(synthesiser, imports).then(function (instance) { receive(instance, synthesiser); },
      function (error) { postMessage({ error: 'the synthesiser did not start: ' + error }); });
  };
  if (synthesiser) instantiate();
  return {};
};

Module.onRuntimeInitialized = function () { postMessage({ count: Module._pageSoundCount() }); };

onmessage = function (event) {
  if (event.data instanceof WebAssembly.Module) {
    synthesiser = event.data;
    if (instantiate) instantiate();
    return;
  }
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
