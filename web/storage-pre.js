// Runs inside the game's module before main(): the data folder lives on the
// browser's persistent storage (IndexedDB) and is filled from it first, so
// the settings store opens last visit's file. Storage that cannot be read
// (private windows, a blocked or damaged database) leaves the folder empty
// and the game starts fresh, as on a new phone.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/volley-data');
  try {
    FS.mount(IDBFS, {}, '/volley-data');
  } catch (error) {
    console.warn('no persistent storage in this browser; progress lasts until the page closes: ' + error);
    return;
  }
  addRunDependency('volley-data');
  FS.syncfs(true, function (error) {
    if (error) console.warn('saved progress could not be read from the browser; starting fresh: ' + error);
    removeRunDependency('volley-data');
  });
});
// An input script given inline in the page's address.
Module.preRun.push(function () {
  if (typeof Module.volleyInlineInput === 'string') {
    FS.mkdir('/inline');
    FS.writeFile('/inline/input.txt', Module.volleyInlineInput);
  }
});
