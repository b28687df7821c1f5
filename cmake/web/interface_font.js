// Linked in with --pre-js. The interface font is a file of its own beside index.js, so the loading
// screen can write with it before index.data has arrived: it goes into the file system where the
// game looks for it (generated/fonts/interface.ttf). The page hands over the bytes it fetched as the
// promise Module.interfaceFont; under node the file is read from beside index.js.
Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  var onNode = typeof process == 'object' && typeof process.versions == 'object' && typeof process.versions.node == 'string';
  var bytes = Module['interfaceFont'] ||
              (onNode ? Promise.resolve(require('fs').readFileSync(require('path').join(__dirname, 'interface.ttf')))
                      : fetch('interface.ttf').then(function (response) {
                          if (!response.ok) throw new Error(response.status + ' ' + response.statusText);
                          return response.arrayBuffer();
                        }));
  addRunDependency('interface font');
  Promise.resolve(bytes).then(function (font) {
    FS.mkdirTree('/wobble/generated/fonts');
    FS.writeFile('/wobble/generated/fonts/interface.ttf', new Uint8Array(font));
    removeRunDependency('interface font');
  }, function (e) { abort('cannot load interface.ttf: ' + e.message); });
});
