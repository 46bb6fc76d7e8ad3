// Starts the game: the wasm (asked for by the page's head already) compiled as it streams in, the
// canvas made ready meanwhile, then the wasm handed to the game's JS, added only once the wasm is
// ready, and the service worker registered for offline play. A file of its own, as the page's
// Content-Security-Policy runs no inline script.
(function () {
  if (typeof WebAssembly !== 'object') {
    document.getElementById('unsupported').hidden = false;
    return;
  }
  var canvas = document.getElementById('canvas');
  window.Module = {canvas: canvas};
  // The same mode and credentials as the head's preload, whose response this takes over.
  fetch('dotpattern.wasm', {credentials: 'same-origin'}).then(function (response) {
    if (!response.ok) throw new Error('dotpattern.wasm: HTTP ' + response.status);
    var whole = function () {
      return response.arrayBuffer().then(function (bytes) { return WebAssembly.compile(bytes); });
    };
    // A server that does not say application/wasm: compiled once it is all here.
    var compiled = WebAssembly.compileStreaming ?
      WebAssembly.compileStreaming(response.clone()).catch(whole) : whole();
    ready(canvas);
    return compiled;
  }).then(function (wasm) {
    // The game's JS (preloaded by the head) instantiates Module.wasm as it runs.
    Module.wasm = wasm;
    var game = document.createElement('script');
    game.src = 'dotpattern.js';
    game.onerror = function () { failed('dotpattern.js did not load'); };
    document.body.appendChild(game);
  }).catch(failed);

  // The canvas made ready while the wasm compiles as it streams in, work that would otherwise come
  // after it, on the way to the first frame (tens of milliseconds each on a slow phone): its
  // pixels the size the game's painter gives it (its size on the page times the density), its 2D
  // context and the game's font looked up once. The context's attributes are those
  // painter_glue.js asks for (dpLayer): a canvas keeps the attributes of its first context.
  function ready(canvas) {
    var ratio = window.devicePixelRatio || 1;
    canvas.width = Math.max(1, Math.round(canvas.clientWidth * ratio));
    canvas.height = Math.max(1, Math.round(canvas.clientHeight * ratio));
    var context = canvas.getContext('2d', {alpha: false, desynchronized: true});
    if (!context) return;
    context.font = '16px system-ui, "DejaVu Sans", Roboto, "Helvetica Neue", Arial, sans-serif';
    context.measureText('Dot Pattern');
    // The canvas's store of pixels is taken at the first thing drawn (black on the black it starts
    // as), and the browser then shows the canvas in a frame of its own: worth it only while the
    // wasm is still coming, which has no timing entry until it is all here.
    var wasm = new URL('dotpattern.wasm', document.baseURI).href;
    if (!performance.getEntriesByName(wasm).length) {
      context.fillStyle = '#000';
      context.fillRect(0, 0, 1, 1);
    }
  }

  function failed(e) {
    console.log('dotpattern: the game could not start (' + e + ')');
    document.getElementById('failed').hidden = false;
  }
})();
// Registered once the first frame is on screen (the browser has begun the frame after it): the
// worker's own download and its install's reads and digests would otherwise share the connection
// with the game's files, and the machine with the browser putting the first frame on screen.
if ('serviceWorker' in navigator && location.protocol !== 'file:') {
  window.addEventListener('dotpatternfirstframe', function () {
    requestAnimationFrame(function () {
      setTimeout(function () {
        navigator.serviceWorker.register('sw.js').catch(function (e) {
          console.log('dotpattern: offline play is not available here (' + e + ')');
        });
      }, 0);
    });
  }, {once: true});
}
