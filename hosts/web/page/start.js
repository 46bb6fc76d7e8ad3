// Starts the game: the wasm (asked for by the page's head already) compiled as it streams in, then
// handed to the game's JS, added only once the wasm is ready, and the service worker registered
// for offline play. A file of its own, as the page's Content-Security-Policy runs no inline script.
(function () {
  if (typeof WebAssembly !== 'object') {
    document.getElementById('unsupported').hidden = false;
    return;
  }
  window.Module = {canvas: document.getElementById('canvas')};
  // The same mode and credentials as the head's preload, whose response this takes over.
  fetch('dotpattern.wasm', {credentials: 'same-origin'}).then(function (response) {
    if (!response.ok) throw new Error('dotpattern.wasm: HTTP ' + response.status);
    var whole = function () {
      return response.arrayBuffer().then(function (bytes) { return WebAssembly.compile(bytes); });
    };
    if (!WebAssembly.compileStreaming) return whole();
    // A server that does not say application/wasm: compiled once it is all here.
    var streamed = response.clone();
    return WebAssembly.compileStreaming(streamed).catch(whole);
  }).then(function (wasm) {
    // The game's JS (preloaded by the head) instantiates Module.wasm as it runs.
    Module.wasm = wasm;
    var game = document.createElement('script');
    game.src = 'dotpattern.js';
    game.onerror = function () { failed('dotpattern.js did not load'); };
    document.body.appendChild(game);
  }).catch(failed);

  function failed(e) {
    console.log('dotpattern: the game could not start (' + e + ')');
    document.getElementById('failed').hidden = false;
  }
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
