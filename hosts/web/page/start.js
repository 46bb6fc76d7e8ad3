// Starts the game: the wasm (asked for by the page's head already) compiled as it streams in, the
// canvas and the wasm handed to the game's JS, the service worker registered for offline play.
// A file of its own, as the page's Content-Security-Policy runs no inline script.
(function () {
  if (typeof WebAssembly !== 'object') {
    document.getElementById('unsupported').hidden = false;
    return;
  }
  // The same mode and credentials as the head's preload, whose response this takes over.
  var wasm = fetch('dotpattern.wasm', {credentials: 'same-origin'});
  window.Module = {
    canvas: document.getElementById('canvas'),
    instantiateWasm: function (imports, done) {
      var whole = function (response) {
        return response.arrayBuffer().then(function (bytes) {
          return WebAssembly.instantiate(bytes, imports);
        });
      };
      wasm.then(function (response) {
        if (!response.ok) throw new Error('dotpattern.wasm: HTTP ' + response.status);
        if (!WebAssembly.instantiateStreaming) return whole(response);
        // A server that does not say application/wasm: compiled once it is all here.
        return WebAssembly.instantiateStreaming(response.clone(), imports).catch(function () {
          return whole(response);
        });
      }).then(function (result) {
        done(result.instance, result.module);
      }, function (e) {
        console.log('dotpattern: the game could not start (' + e + ')');
        document.getElementById('failed').hidden = false;
      });
      return {};
    },
  };
})();
// Registered once the first frame is drawn: the worker's own download and its install's reads
// would otherwise share the connection and the main thread with the game's files.
if ('serviceWorker' in navigator && location.protocol !== 'file:') {
  window.addEventListener('dotpatternfirstframe', function () {
    navigator.serviceWorker.register('sw.js').catch(function (e) {
      console.log('dotpattern: offline play is not available here (' + e + ')');
    });
  }, {once: true});
}
