// The runtime calls the web host makes, written for what it uses rather than as Emscripten's
// library has them: html5.h's input listeners, the clock, the random device and the heap's growth;
// and the page's texts into the wasm's memory as UTF-8, by the browser's own encoder.
// Each listener's event struct has only the fields web_host.cpp and web_controls.cpp read written
// (listed at each kind below); the rest keep whatever the allocator left there. Unregistering, the
// event targets other than a selector, the document and the window, and threads are not supported.
mergeInto(LibraryManager.library, {
  // DPR names the runtime glue's state and helpers below as one, as DP does the painter's.
  $DPR__deps: ['malloc', 'free', '$getWasmTableEntry', '$dpUtf8', '$dpWrite', '$dpCopy',
    '$dpWithText', '$dpListen', '$dpFillTouch', '$dpFillMouse', '$dpFillKey', '$dpFillVisibility',
    '$dpFillNone', '$dpEncoder', '$dpStructs', '$dpHeard'],
  $DPR: ';',
  $dpEncoder: null,
  // Each kind's one event struct, made at its first listener as html5.h's are.
  $dpStructs: {},
  // The last listener for each event type, for the touch's rehearsal.
  $dpHeard: {},

  $dpUtf8: function (text) {
    return (dpEncoder || (dpEncoder = new TextEncoder())).encode(text);
  },

  // UTF-8 `bytes` and their end into the `size` bytes at `at`, cut before a character that does
  // not fit whole.
  $dpWrite: function (bytes, at, size) {
    if (!(size > 0)) return;
    var length = Math.min(bytes.length, size - 1);
    if (length < bytes.length) while (length > 0 && (bytes[length] & 0xc0) === 0x80) length--;
    HEAPU8.set(bytes.subarray(0, length), at);
    HEAPU8[at + length] = 0;
  },

  // `text` as a C string in memory of its own, which the caller frees; 0 when none is left.
  $dpCopy: function (text) {
    var bytes = dpUtf8(text), at = _malloc(bytes.length + 1);
    if (at) dpWrite(bytes, at, bytes.length + 1);
    return at;
  },

  // `fn`'s answer for `text` given as a C string, which lasts as long as the call.
  $dpWithText: function (fn, text) {
    var at = dpCopy(text), out = fn(at);
    _free(at);
    return out;
  },

  // Listens for `type` on `target` (a selector, or 1 for the document, 2 for the window): `fill`
  // writes the event into its kind's struct, then the game's callback is given it, and a true
  // answer keeps the browser's default action from the event.
  $dpListen: function (target, userData, capture, callback, id, type, kind, size, fill) {
    var at = dpStructs[kind] || (dpStructs[kind] = _malloc(size));
    target = target > 2 ? document.querySelector(UTF8ToString(target)) : [0, document, window][target];
    target.addEventListener(type, dpHeard[type] = function (e) {
      fill(e, at);
      if ({{{ makeDynCall('iiii', 'callback') }}}(id, at, userData)) e.preventDefault();
    }, capture);
    return 0;
  },

  // Every touch on the page ordered by its identifier (up to 32), with whether it changed: the
  // identifier, client position and changed flag.
  $dpFillTouch: function (e, at) {
    var touches = {}, i, t, count = 0;
    for (i = 0; i < e.touches.length; ++i) touches[e.touches[i].identifier] = [e.touches[i], 0];
    for (i = 0; i < e.changedTouches.length; ++i) {
      t = e.changedTouches[i];
      touches[t.identifier] = [t, 1];
    }
    var point = at + {{{ C_STRUCTS.EmscriptenTouchEvent.touches }}};
    for (i in touches) {
      t = touches[i][0];
      {{{ makeSetValue('point', C_STRUCTS.EmscriptenTouchPoint.identifier, 't.identifier', 'i32') }}};
      {{{ makeSetValue('point', C_STRUCTS.EmscriptenTouchPoint.clientX, 't.clientX', 'i32') }}};
      {{{ makeSetValue('point', C_STRUCTS.EmscriptenTouchPoint.clientY, 't.clientY', 'i32') }}};
      {{{ makeSetValue('point', C_STRUCTS.EmscriptenTouchPoint.isChanged, 'touches[i][1]', 'i32') }}};
      point += {{{ C_STRUCTS.EmscriptenTouchPoint.__size__ }}};
      if (++count > 31) break;
    }
    {{{ makeSetValue('at', C_STRUCTS.EmscriptenTouchEvent.numTouches, 'count', 'i32') }}};
  },

  // The client position and the button.
  $dpFillMouse: function (e, at) {
    {{{ makeSetValue('at', C_STRUCTS.EmscriptenMouseEvent.clientX, 'e.clientX', 'i32') }}};
    {{{ makeSetValue('at', C_STRUCTS.EmscriptenMouseEvent.clientY, 'e.clientY', 'i32') }}};
    {{{ makeSetValue('at', C_STRUCTS.EmscriptenMouseEvent.button, 'e.button', 'i16') }}};
  },

  // The key's name, whether it repeats and the modifiers.
  $dpFillKey: function (e, at) {
    {{{ makeSetValue('at', C_STRUCTS.EmscriptenKeyboardEvent.repeat, 'e.repeat', 'i32') }}};
    {{{ makeSetValue('at', C_STRUCTS.EmscriptenKeyboardEvent.ctrlKey, 'e.ctrlKey', 'i32') }}};
    {{{ makeSetValue('at', C_STRUCTS.EmscriptenKeyboardEvent.shiftKey, 'e.shiftKey', 'i32') }}};
    {{{ makeSetValue('at', C_STRUCTS.EmscriptenKeyboardEvent.altKey, 'e.altKey', 'i32') }}};
    {{{ makeSetValue('at', C_STRUCTS.EmscriptenKeyboardEvent.metaKey, 'e.metaKey', 'i32') }}};
    dpWrite(dpUtf8(e.key || ''), at + {{{ C_STRUCTS.EmscriptenKeyboardEvent.key }}},
      {{{ cDefine('EM_HTML5_SHORT_STRING_LEN_BYTES') }}});
  },

  // Whether the page is hidden.
  $dpFillVisibility: function (e, at) {
    {{{ makeSetValue('at', C_STRUCTS.EmscriptenVisibilityChangeEvent.hidden, 'document.hidden', 'i32') }}};
  },

  // Nothing: the game only learns that the window resized or lost the focus.
  $dpFillNone: function () {},

  // The browser compiles each function at its first call, which made the player's first touch a
  // long task: the host has a finger off the page pressed and lifted through the touch listeners
  // once, in a spare frame, and drops what they gave its input.
  dp_rehearse_touch__deps: ['$DPR'],
  dp_rehearse_touch: function () {
    var point = {identifier: -1, clientX: -1e4, clientY: -1e4};
    ['touchstart', 'touchend'].forEach(function (type) {
      if (dpHeard[type]) {
        dpHeard[type]({touches: [], changedTouches: [point], preventDefault: function () {}});
      }
    });
  },

  emscripten_set_touchstart_callback_on_thread__deps: ['$DPR'],
  emscripten_set_touchstart_callback_on_thread: function (target, data, capture, callback) {
    return dpListen(target, data, capture, callback, {{{ cDefine('EMSCRIPTEN_EVENT_TOUCHSTART') }}},
      'touchstart', 'touch', {{{ C_STRUCTS.EmscriptenTouchEvent.__size__ }}}, dpFillTouch);
  },
  emscripten_set_touchmove_callback_on_thread__deps: ['$DPR'],
  emscripten_set_touchmove_callback_on_thread: function (target, data, capture, callback) {
    return dpListen(target, data, capture, callback, {{{ cDefine('EMSCRIPTEN_EVENT_TOUCHMOVE') }}},
      'touchmove', 'touch', {{{ C_STRUCTS.EmscriptenTouchEvent.__size__ }}}, dpFillTouch);
  },
  emscripten_set_touchend_callback_on_thread__deps: ['$DPR'],
  emscripten_set_touchend_callback_on_thread: function (target, data, capture, callback) {
    return dpListen(target, data, capture, callback, {{{ cDefine('EMSCRIPTEN_EVENT_TOUCHEND') }}},
      'touchend', 'touch', {{{ C_STRUCTS.EmscriptenTouchEvent.__size__ }}}, dpFillTouch);
  },
  emscripten_set_touchcancel_callback_on_thread__deps: ['$DPR'],
  emscripten_set_touchcancel_callback_on_thread: function (target, data, capture, callback) {
    return dpListen(target, data, capture, callback, {{{ cDefine('EMSCRIPTEN_EVENT_TOUCHCANCEL') }}},
      'touchcancel', 'touch', {{{ C_STRUCTS.EmscriptenTouchEvent.__size__ }}}, dpFillTouch);
  },
  emscripten_set_mousedown_callback_on_thread__deps: ['$DPR'],
  emscripten_set_mousedown_callback_on_thread: function (target, data, capture, callback) {
    return dpListen(target, data, capture, callback, {{{ cDefine('EMSCRIPTEN_EVENT_MOUSEDOWN') }}},
      'mousedown', 'mouse', {{{ C_STRUCTS.EmscriptenMouseEvent.__size__ }}}, dpFillMouse);
  },
  emscripten_set_mousemove_callback_on_thread__deps: ['$DPR'],
  emscripten_set_mousemove_callback_on_thread: function (target, data, capture, callback) {
    return dpListen(target, data, capture, callback, {{{ cDefine('EMSCRIPTEN_EVENT_MOUSEMOVE') }}},
      'mousemove', 'mouse', {{{ C_STRUCTS.EmscriptenMouseEvent.__size__ }}}, dpFillMouse);
  },
  emscripten_set_mouseup_callback_on_thread__deps: ['$DPR'],
  emscripten_set_mouseup_callback_on_thread: function (target, data, capture, callback) {
    return dpListen(target, data, capture, callback, {{{ cDefine('EMSCRIPTEN_EVENT_MOUSEUP') }}},
      'mouseup', 'mouse', {{{ C_STRUCTS.EmscriptenMouseEvent.__size__ }}}, dpFillMouse);
  },
  emscripten_set_keydown_callback_on_thread__deps: ['$DPR'],
  emscripten_set_keydown_callback_on_thread: function (target, data, capture, callback) {
    return dpListen(target, data, capture, callback, {{{ cDefine('EMSCRIPTEN_EVENT_KEYDOWN') }}},
      'keydown', 'key', {{{ C_STRUCTS.EmscriptenKeyboardEvent.__size__ }}}, dpFillKey);
  },
  emscripten_set_keyup_callback_on_thread__deps: ['$DPR'],
  emscripten_set_keyup_callback_on_thread: function (target, data, capture, callback) {
    return dpListen(target, data, capture, callback, {{{ cDefine('EMSCRIPTEN_EVENT_KEYUP') }}},
      'keyup', 'key', {{{ C_STRUCTS.EmscriptenKeyboardEvent.__size__ }}}, dpFillKey);
  },
  emscripten_set_visibilitychange_callback_on_thread__deps: ['$DPR'],
  emscripten_set_visibilitychange_callback_on_thread: function (data, capture, callback) {
    return dpListen(1, data, capture, callback, {{{ cDefine('EMSCRIPTEN_EVENT_VISIBILITYCHANGE') }}},
      'visibilitychange', 'visibility', {{{ C_STRUCTS.EmscriptenVisibilityChangeEvent.__size__ }}},
      dpFillVisibility);
  },
  emscripten_set_blur_callback_on_thread__deps: ['$DPR'],
  emscripten_set_blur_callback_on_thread: function (target, data, capture, callback) {
    return dpListen(target, data, capture, callback, {{{ cDefine('EMSCRIPTEN_EVENT_BLUR') }}},
      'blur', 'focus', {{{ C_STRUCTS.EmscriptenFocusEvent.__size__ }}}, dpFillNone);
  },
  emscripten_set_resize_callback_on_thread__deps: ['$DPR'],
  emscripten_set_resize_callback_on_thread: function (target, data, capture, callback) {
    return dpListen(target, data, capture, callback, {{{ cDefine('EMSCRIPTEN_EVENT_RESIZE') }}},
      'resize', 'ui', {{{ C_STRUCTS.EmscriptenUiEvent.__size__ }}}, dpFillNone);
  },

  // The wall clock, and the page's own (monotonic) for the steady one.
  clock_gettime: function (id, out) {
    var now;
    if (id === {{{ cDefine('CLOCK_REALTIME') }}}) now = Date.now();
    else if (id === {{{ cDefine('CLOCK_MONOTONIC') }}} || id === {{{ cDefine('CLOCK_MONOTONIC_RAW') }}}) {
      now = performance.now();
    } else {
      return -1;
    }
    {{{ makeSetValue('out', C_STRUCTS.timespec.tv_sec, '(now / 1000) | 0', 'i32') }}};
    {{{ makeSetValue('out', C_STRUCTS.timespec.tv_nsec, '((now % 1000) * 1000 * 1000) | 0', 'i32') }}};
    return 0;
  },

  // The seed of the game's random source. Every browser that runs WebAssembly has the crypto one.
  getentropy: function (buffer, size) {
    crypto.getRandomValues(HEAPU8.subarray(buffer, buffer + size));
    return 0;
  },

  // The heap grown to at least `size` bytes, by a fifth of it at least (at most 96 MiB over), in
  // whole 64 KiB pages, and by no more than asked for when that much is refused.
  emscripten_resize_heap: function (size) {
    size >>>= 0;
    var old = HEAPU8.length, steps = [Math.max(size, Math.min(old * 1.2, size + 100663296)), size];
    for (var i = 0; i < 2; i++) {
      try {
        wasmMemory.grow((steps[i] - old + 65535) >>> 16);
        updateGlobalBufferAndViews(wasmMemory.buffer);
        return 1;
      } catch (e) {
      }
    }
    return 0;
  },
});
