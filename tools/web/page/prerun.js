// Runs before the program: the saved files come back from the browser's database into the
// program's folder of saved files (each program on a site has its own, the page says which), and
// the program keeps its store there.
Module.arguments = (Module.arguments || []).concat(['--data-dir', Module.savedFolder]);
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir(Module.savedFolder);
  FS.mount(IDBFS, {}, Module.savedFolder);
  addRunDependency('saved-files');
  FS.syncfs(true, function (error) {
    if (error) console.warn('Saved files could not be read back: ' + error);
    removeRunDependency('saved-files');
  });
});

// The page downloads no sounds: its workers synthesise them (page.js), with the code that makes
// the desktop build's files, and they go where the program looks for those.
Module.preRun.push(function () {
  addRunDependency('sounds');
  Module.sounds.then(function (files) {
    FS.mkdirTree('/assets/sounds');
    files.forEach(function (file) { FS.writeFile('/assets/sounds/' + file.name + '.wav', file.bytes); });
    removeRunDependency('sounds');
  }, function (error) {
    console.error('The sounds could not be made: ' + error.message);
    removeRunDependency('sounds');
  });
});

// Copies the saved files out to the browser's database; a copy asked for while one runs follows it.
(function () {
  var running = false, again = false;
  Module.saveFiles = function () {
    if (running) { again = true; return; }
    running = true;
    FS.syncfs(false, function (error) {
      running = false;
      if (error) console.warn('Saved files could not be written: ' + error);
      if (again) { again = false; Module.saveFiles(); }
    });
  };
})();
