// The web host's browser side: the painter's shapes and text on the page's 2D canvas (and on a
// small one laid over the place a run of frames keeps changing), the store in
// localStorage, WebAudio for the tune and the click, vibration, links, the closing screen and the
// test page's hooks (the controls for the keyboard and screen readers are in controls.js). Images,
// gradients and transforms are not drawn here; the game's pictures come to it as shapes.
mergeInto(LibraryManager.library, {
  // DP names the painter's state and helpers below as one: a function with '$DP' among its deps
  // gets them all. Each is a variable or function of its own (dp...), whose name the minifier
  // shortens, as it cannot a property's.
  $DP__deps: ['$dpColour', '$dpLayer', '$dpForget', '$dpRelease', '$dpSetFill', '$dpSetAlign',
    '$dpClipLayer', '$dpGrow', '$dpSetBox', '$dpInside', '$dpMeets', '$dpEach', '$dpDrawOn',
    '$dpChoose', '$dpStartMoving', '$dpStopMoving', '$dpRoundRectPath', '$dpPaintPath', '$dpTell',
    '$dpStoredNumber', '$dpReadStore', '$dpSoundBuffer', '$dpSoundContext', '$dpSoundOut',
    '$dpResumeSound', '$dpWatchRatio', '$dpWatchMotion', '$dpShortText', '$dpWrap', '$dpCanvas',
    '$dpMain', '$dpMoving', '$dpDrawing', '$dpCtx', '$dpInClip', '$dpApart', '$dpFrameBox',
    '$dpFrameClipped', '$dpFrameWhole', '$dpStreak', '$dpStreakBox', '$dpLost', '$dpAudio',
    '$dpRatio', '$dpWidth', '$dpHeight', '$dpMeasured', '$dpReducedMotion', '$dpTextSize',
    '$dpStoreRows', '$dpStoreChanged', '$dpWrapped', '$dpToldTimer', '$dpFirstTouch', '$dpTouched',
    '$dpMuted'],
  $DP: ';',
  $dpCanvas: null,
  // The page's canvas and the small one over it (`dpMoving`), as layers: a canvas, its context,
  // where its pixels lie on the page's canvas, whether it is clipped and to what, and its fill
  // and text alignment as last set and as they were when the clip saved its state ('': not
  // known), so that a frame sets again only what changed.
  $dpMain: null,
  $dpMoving: null,
  // The layer the current clip draws on (`dpDrawing`, its context `dpCtx`), and whether a clip is in force.
  $dpDrawing: null,
  $dpCtx: null,
  $dpInClip: false,
  // A canvas of the test page's that takes every draw while it is set (a frame painted whole to
  // set against what the page shows), the page's canvases left as they are.
  $dpApart: null,
  // What the frame painted: the box around its clips (dpFrameBox, when dpFrameClipped), or whether
  // it drew outside any clip.
  $dpFrameBox: [0, 0, 0, 0],
  $dpFrameClipped: false,
  $dpFrameWhole: false,
  // The frames in a row that painted within one small box, and that box.
  $dpStreak: 0,
  $dpStreakBox: null,
  $dpLost: false,
  $dpAudio: null,
  // The screen's density, the canvas's size in pixels and the reduced-motion preference, kept
  // up to date by the browser's change events so that a frame asks the page nothing.
  $dpRatio: 1,
  $dpWidth: 1,
  $dpHeight: 1,
  $dpMeasured: false,
  $dpReducedMotion: 0,
  // Every text is set in one font size and scaled to the size asked for: a canvas's first text
  // at a size the page has not used costs a look-up of the system's fonts (a few milliseconds,
  // some 10 at 4x CPU slow-down), which each of a new screen's sizes would pay in its first
  // frame. The glyphs are still made at the size they are shown. The font is set once, as the
  // context is made or resized, outside any clip: setting it costs a parse of its text each time.
  $dpTextSize: 64,
  // The store's items read ahead (dpReadStore's text) until the store takes them, and whether
  // another tab wrote or the page was shown again since the store last asked.
  $dpStoreRows: null,
  $dpStoreChanged: false,
  // dpWrap's lines by their size, width and text.
  $dpWrapped: null,
  // The told line's timer, and whether the player has touched the page (then dpFirstTouch runs
  // each time; it starts the sound once the sound is loaded).
  $dpToldTimer: null,
  $dpFirstTouch: null,
  $dpTouched: false,
  // Whether the sound switch is off, kept for the sound made later.
  $dpMuted: false,

  $dpColour: function (r, g, b, a) {
    return 'rgba(' + Math.round(r * 255) + ',' + Math.round(g * 255) + ',' + Math.round(b * 255) +
           ',' + Math.max(0, Math.min(1, a)) + ')';
  },

  $dpLayer: function (canvas) {
    var layer = {canvas: canvas, ctx: canvas.getContext('2d', {alpha: false, desynchronized: true}),
      x: 0, y: 0, clipped: false, clip: [0, 0, 0, 0], fill: '', align: '', saved: ['', '']};
    dpForget(layer);
    return layer;
  },

  // A context resized forgets its state.
  $dpForget: function (layer) {
    layer.fill = '';
    layer.align = '';
    layer.clipped = false;
    layer.ctx.font = dpTextSize + 'px system-ui, "DejaVu Sans", Roboto, "Helvetica Neue", Arial, sans-serif';
    layer.ctx.textBaseline = 'middle';
    layer.ctx.lineJoin = 'round';
    layer.ctx.lineCap = 'round';
    layer.ctx.imageSmoothingEnabled = false;
  },

  // The clip let go of; the state restored has the fill and alignment it was saved with.
  $dpRelease: function (layer) {
    if (!layer.clipped) return;
    layer.ctx.restore();
    layer.clipped = false;
    layer.fill = layer.saved[0];
    layer.align = layer.saved[1];
  },

  // The fill and the text alignment set on the current layer only when they change: the canvas
  // parses a colour's text each time it is set.
  $dpSetFill: function (colour) {
    if (dpDrawing.fill === colour) return;
    dpDrawing.fill = colour;
    dpCtx.fillStyle = colour;
  },

  $dpSetAlign: function (align) {
    if (dpDrawing.align === align) return;
    dpDrawing.align = align;
    dpCtx.textAlign = align;
  },

  $dpClipLayer: function (layer, x, y, w, h) {
    var clip = layer.clip;
    // A frame painted where it changed sets each place's clip again around its parts: the clip
    // in force is kept, as restoring and saving the canvas's state for it costs the page.
    if (layer.clipped && clip[0] === x && clip[1] === y && clip[2] === w && clip[3] === h) return;
    dpRelease(layer);
    layer.clipped = true;
    clip[0] = x;
    clip[1] = y;
    clip[2] = w;
    clip[3] = h;
    layer.ctx.save();
    layer.saved[0] = layer.fill;
    layer.saved[1] = layer.align;
    layer.ctx.beginPath();
    layer.ctx.rect(x, y, w, h);
    layer.ctx.clip();
  },

  // Boxes as [x, y, w, h], grown in place: a frame makes no new ones.
  $dpGrow: function (box, x, y, w, h) {
    var right = Math.max(box[0] + box[2], x + w), bottom = Math.max(box[1] + box[3], y + h);
    box[0] = Math.min(box[0], x);
    box[1] = Math.min(box[1], y);
    box[2] = right - box[0];
    box[3] = bottom - box[1];
  },

  $dpSetBox: function (box, x, y, w, h) {
    box[0] = x;
    box[1] = y;
    box[2] = w;
    box[3] = h;
  },

  $dpInside: function (x, y, w, h, b) {
    return x >= b[0] && y >= b[1] && x + w <= b[0] + b[2] && y + h <= b[1] + b[3];
  },

  $dpMeets: function (x, y, w, h, b) {
    return x < b[0] + b[2] && b[0] < x + w && y < b[1] + b[3] && b[1] < y + h;
  },

  // Runs `draw` on the layer the clip in force is on. A draw outside any clip (a frame painted
  // whole) goes on the page's canvas, which takes back what the small one showed.
  $dpEach: function (draw) {
    if (!dpInClip && !dpApart) {
      dpFrameWhole = true;
      dpStopMoving();
    }
    draw(dpCtx);
  },

  $dpDrawOn: function (layer) {
    dpDrawing = layer;
    dpCtx = layer.ctx;
  },

  // Frames that paint only a small place (the countdown's bar and time) make the browser copy
  // out the whole page's canvas each time all the same, most of a phone's main thread while a
  // countdown runs. Once eight frames in a row painted within one small box, that box is
  // painted on a small canvas laid exactly over it instead: a copy of what the page's canvas
  // shows there to begin with, then every part of a frame that reaches it, while what lies
  // outside it still goes on the page's canvas. Called as each frame begins.
  $dpChoose: function () {
    var box = dpFrameBox, clipped = dpFrameClipped, whole = dpFrameWhole, row = dpStreakBox;
    dpFrameClipped = false;
    dpFrameWhole = false;
    if (whole) {
      dpStreak = 0;
      dpStreakBox = null;
      return;
    }
    // A frame that painted nothing neither breaks the row nor adds to it.
    if (!clipped) return;
    var small = dpWidth * dpHeight / 16;
    var joinedW = row && Math.max(row[0] + row[2], box[0] + box[2]) - Math.min(row[0], box[0]);
    var joinedH = row && Math.max(row[1] + row[3], box[1] + box[3]) - Math.min(row[1], box[1]);
    if (row && joinedW * joinedH <= small) {
      dpGrow(row, box[0], box[1], box[2], box[3]);
      dpStreak++;
    } else if (box[2] * box[3] <= small) {
      dpStreakBox = box.slice();
      dpStreak = 1;
    } else {
      dpStreakBox = null;
      dpStreak = 0;
      return;
    }
    var m = dpMoving, s = dpStreakBox;
    if (dpStreak >= 8 && !(m.on && dpInside(s[0], s[1], s[2], s[3], m.box))) dpStartMoving(s);
  },

  $dpStartMoving: function (box) {
    var m = dpMoving, c = dpCanvas;
    // Laid over the page's canvas pixel for pixel only where that one is not scaled.
    if (c.clientWidth * dpRatio !== c.width || c.clientHeight * dpRatio !== c.height) return;
    dpStopMoving();
    // A strip the canvas's width: the browser shades a shape's soft edge otherwise when it
    // lies at another x on its canvas (by a shade or several), though not at another y.
    var x = 0, y = Math.max(0, Math.floor(box[1])), w = c.width;
    var h = Math.min(c.height, Math.ceil(box[1] + box[3])) - y;
    if (w <= 0 || h <= 0) return;
    dpRelease(dpMain);
    m.layer.canvas.width = w;
    m.layer.canvas.height = h;
    dpForget(m.layer);
    m.layer.ctx.drawImage(c, x, y, w, h, 0, 0, w, h);
    m.layer.ctx.setTransform(1, 0, 0, 1, -x, -y);
    m.layer.x = x;
    m.layer.y = y;
    var page = c.getBoundingClientRect(), style = m.layer.canvas.style;
    style.left = page.left + x / dpRatio + 'px';
    style.top = page.top + y / dpRatio + 'px';
    style.width = w / dpRatio + 'px';
    style.height = h / dpRatio + 'px';
    style.display = 'block';
    m.box = [x, y, w, h];
    m.on = true;
  },

  // The small canvas put away, its picture back on the page's canvas unless that one has just
  // lost its own (`lost`: it is painted whole again).
  $dpStopMoving: function (lost) {
    var m = dpMoving;
    if (!m.on) return;
    dpRelease(m.layer);
    dpRelease(dpMain);
    if (!lost) dpMain.ctx.drawImage(m.layer.canvas, m.box[0], m.box[1]);
    m.layer.canvas.style.display = 'none';
    m.on = false;
    dpDrawOn(dpMain);
  },

  $dpRoundRectPath: function (x, y, w, h, r) {
    var c = dpCtx;
    r = Math.max(0, Math.min(r, w / 2, h / 2));
    c.beginPath();
    c.moveTo(x + r, y);
    c.arcTo(x + w, y, x + w, y + h, r);
    c.arcTo(x + w, y + h, x, y + h, r);
    c.arcTo(x, y + h, x, y, r);
    c.arcTo(x, y, x + w, y, r);
    c.closePath();
  },

  // The path just made, filled for width 0, else outlined `width` pixels wide.
  $dpPaintPath: function (width, r, g, b, a) {
    var c = dpCtx;
    if (width > 0) {
      c.lineWidth = width;
      c.strokeStyle = dpColour(r, g, b, a);
      c.stroke();
    } else {
      dpSetFill(dpColour(r, g, b, a));
      c.fill();
    }
  },

  // One line on the page for a few seconds, over the game, read out by screen readers.
  $dpTell: function (text) {
    var line = document.getElementById('told');
    if (!line) return;
    line.textContent = text;
    line.hidden = false;
    clearTimeout(dpToldTimer);
    dpToldTimer = setTimeout(function () { line.hidden = true; }, 4000);
  },

  // Only a plain decimal integer that fits the store's 32 bits is a stored number; anything else
  // ("4294967299", "3abc", "1e3") reads as never written (null), never as a wrapped value.
  $dpStoredNumber: function (text) {
    if (text === null || !/^-?(0|[1-9][0-9]*)$/.test(text)) return null;
    var value = Number(text);
    return value < -2147483648 || value > 2147483647 ? null : value;
  },

  // Every game item with a number as "key value" lines (a key with a space, a line break or a
  // NUL, which would end the store's C string, is none of the game's). Throws when the storage
  // refuses access.
  $dpReadStore: function () {
    var storage = window.localStorage, lines = [];
    for (var i = 0; i < storage.length; i++) {
      var key = storage.key(i);
      if (key === null || key.lastIndexOf('dotpattern.', 0) !== 0 || /[\s\0]/.test(key)) continue;
      var value = dpStoredNumber(storage.getItem(key));
      if (value !== null) lines.push(key.slice(11) + ' ' + value);
    }
    return lines.join('\n');
  },

  // A mono buffer of `length` samples. A buffer needs no sound context, so the tune is filled
  // before there is one; an older browser makes buffers only from a context, made for it then.
  $dpSoundBuffer: function (length) {
    var audio = dpAudio;
    try {
      return new AudioBuffer({numberOfChannels: 1, length: length, sampleRate: audio.rate});
    } catch (e) {
      var context = dpSoundContext();
      return context && context.createBuffer(1, length, audio.rate);
    }
  },

  // The sound context, made on the first call (null if the browser refused it). Without a touch
  // yet the browser keeps it suspended.
  $dpSoundContext: function () {
    var audio = dpAudio;
    if (audio.context || audio.failed) return audio.context;
    try {
      audio.context = new audio.Context();
    } catch (e) {
      audio.failed = true;
      console.log('dotpattern: no sound context (' + e + '); the game plays silently');
    }
    return audio.context;
  },

  // Where the sounds go: the gain the sound switch turns down, made once, after the context (in
  // a task of its own when the page is idle, as the two together take longer than a frame).
  $dpSoundOut: function () {
    var audio = dpAudio, context = dpSoundContext();
    if (!context || audio.gain) return audio.gain;
    audio.gain = context.createGain();
    audio.gain.gain.value = audio.muted ? 0 : 1;
    audio.gain.connect(context.destination);
    document.addEventListener('visibilitychange', function () {
      if (document.hidden) context.suspend(); else if (audio.touched) dpResumeSound();
    });
    return audio.gain;
  },

  // Once the player has touched the page: the context running (while the page shows), the tune
  // playing once it is whole.
  $dpResumeSound: function () {
    var audio = dpAudio;
    if (!dpSoundOut()) return;
    if (audio.context.state !== 'running' && !document.hidden) audio.context.resume();
    if (!audio.tuneReady || audio.playing) return;
    audio.playing = true;
    var source = audio.context.createBufferSource();
    source.buffer = audio.tune;
    source.loop = true;
    source.connect(audio.gain);
    source.start();
  },

  // Follows the density from one change to the next: a media query for the density as it is
  // fires once it changes (another screen, a zoom), and is then made again for the new one. Every
  // browser that runs WebAssembly has media queries; those whose queries take no event listeners
  // (Safari before 14) have addListener.
  $dpWatchRatio: function () {
    dpRatio = window.devicePixelRatio || 1;
    dpMeasured = false;
    var query = matchMedia('(resolution: ' + dpRatio + 'dppx)');
    var changed = function () {
      if (query.removeEventListener) query.removeEventListener('change', changed);
      else query.removeListener(changed);
      dpWatchRatio();
    };
    if (query.addEventListener) query.addEventListener('change', changed);
    else query.addListener(changed);
  },

  // The reduced-motion preference as it is, and again each time the player changes it.
  $dpWatchMotion: function () {
    var query = matchMedia('(prefers-reduced-motion: reduce)');
    var changed = function () { dpReducedMotion = query.matches ? 1 : 0; };
    changed();
    if (query.addEventListener) query.addEventListener('change', changed);
    else query.addListener(changed);
  },

  // The text at `at` in the wasm's memory: a short one in plain ASCII (a countdown's time, a
  // label) read byte by byte, which costs less than setting up the decoder for it.
  $dpShortText: function (at) {
    var text = '';
    for (var i = at; HEAPU8[i]; i++) {
      if (HEAPU8[i] > 127 || i - at >= 24) return UTF8ToString(at);
      text += String.fromCharCode(HEAPU8[i]);
    }
    return text;
  },

  // Lines of `text` at `size` no wider than `width`, broken at '\n' and between words, kept for
  // the size and width they were made for: a new screen measures its texts once, not each frame
  // (the system's fonts do not change under the page). The cache starts again when it is large.
  // Measured in the font as set (dpTextSize).
  $dpWrap: function (text, width, size) {
    var cache = dpWrapped || (dpWrapped = new Map());
    var key = size + ' ' + width + ' ' + text, kept = cache.get(key);
    if (kept) return kept;
    var c = dpCtx, out = [], most = width * dpTextSize / size;
    text.split('\n').forEach(function (paragraph) {
      // Most texts fit on one line: one measure then, not one a word.
      if (paragraph.indexOf(' ') < 0 || c.measureText(paragraph).width <= most) {
        return out.push(paragraph);
      }
      var words = paragraph.split(' '), line = '';
      for (var i = 0; i < words.length; i++) {
        var next = line ? line + ' ' + words[i] : words[i];
        if (line && c.measureText(next).width > most) {
          out.push(line);
          line = words[i];
        } else {
          line = next;
        }
      }
      out.push(line);
    });
    if (cache.size >= 1000) cache.clear();
    cache.set(key, out);
    return out;
  },

  dp_log: function (line) {
    console.log('dotpattern: ' + UTF8ToString(line));
  },

  dp_init__deps: ['$DP'],
  dp_init: function () {
    dpCanvas = document.getElementById('canvas');
    // A desynchronized canvas goes to the screen without the page's whole commit: with it, a frame
    // that repaints only a strip (the countdown's bar) costs the main thread about half as much.
    dpMain = dpLayer(dpCanvas);
    dpDrawOn(dpMain);
    var small = document.createElement('canvas');
    small.setAttribute('aria-hidden', 'true');
    small.style.display = 'none';
    small.style.pointerEvents = 'none';
    dpCanvas.parentNode.insertBefore(small, dpCanvas.nextSibling);
    dpMoving = {layer: dpLayer(small), on: false, box: [0, 0, 0, 0]};
    // A context restored has lost its state as well as its pixels.
    small.addEventListener('contextrestored', function () {
      dpForget(dpMoving.layer);
      dpLost = true;
    });
    // The canvas is measured again only after it changed size (the phone turned, the address bar
    // shown): reading its size every frame costs a still page a style and layout check each time.
    if (window.ResizeObserver) {
      new ResizeObserver(function () { dpMeasured = false; }).observe(dpCanvas);
    }
    // A frame paints only where it changed, over what the canvas kept: a canvas that lost its
    // pixels (the browser took its memory back) is painted whole again.
    dpCanvas.addEventListener('contextrestored', function () {
      dpForget(dpMain);
      dpLost = true;
    });
    dpWatchRatio();
    dpWatchMotion();
    // The sound may start only at the player's first touch, click or key. These are listened for
    // from the start: input listeners added to the window after the first frame make the browser
    // rebuild the page's layers and copy the whole canvas out again, a long task on a phone.
    ['touchend', 'pointerup', 'mousedown', 'keydown'].forEach(function (type) {
      window.addEventListener(type, function () {
        dpTouched = true;
        if (dpFirstTouch) dpFirstTouch();
      }, {capture: true, passive: true});
    });
  },

  // A frame begins: the canvas its small place is painted on chosen from the frames before
  // (dpChoose), and the canvas's pixels kept at its size on the page times the screen's density.
  // Writes the size in pixels to out[0], out[1], and to out[2] 1 when the canvas lost its picture
  // since (a new size, a context restored), else 0. The page is measured only when it has changed
  // since (every frame in a browser without ResizeObserver).
  dp_begin_frame__deps: ['$DP'],
  dp_begin_frame: function (out) {
    var c = dpCanvas;
    dpChoose();
    if (!dpMeasured || !window.ResizeObserver) {
      dpMeasured = true;
      dpWidth = Math.max(1, Math.round(c.clientWidth * dpRatio));
      dpHeight = Math.max(1, Math.round(c.clientHeight * dpRatio));
    }
    var w = dpWidth, h = dpHeight;
    if (c.width !== w || c.height !== h) {
      c.width = w;
      c.height = h;
      dpForget(dpMain);
      // Painted whole again: the small canvas has nothing to give back.
      dpStopMoving(true);
      dpInClip = false;
      dpLost = true;
    }
    HEAP32[out >> 2] = w;
    HEAP32[(out >> 2) + 1] = h;
    HEAP32[(out >> 2) + 2] = dpLost ? 1 : 0;
    dpLost = false;
  },

  dp_pixel_ratio__deps: ['$DP'],
  dp_pixel_ratio: function () {
    return dpRatio;
  },

  // The preference as its last change event left it.
  dp_reduced_motion__deps: ['$DP'],
  dp_reduced_motion: function () {
    return dpReducedMotion;
  },

  dp_clear__deps: ['$DP'],
  dp_clear: function (r, g, b, a) {
    var colour = dpColour(r, g, b, 1);
    dpEach(function (c) {
      dpSetFill(colour);
      c.fillRect(0, 0, dpCanvas.width, dpCanvas.height);
    });
  },

  dp_clip__deps: ['$DP', 'dp_unclip'],
  dp_clip: function (x, y, w, h) {
    if (!(w > 0 && h > 0)) {
      _dp_unclip();
      return;
    }
    dpInClip = true;
    if (dpApart) {
      dpClipLayer(dpApart, x, y, w, h);
      return;
    }
    var m = dpMoving;
    if (dpFrameClipped) dpGrow(dpFrameBox, x, y, w, h);
    else dpSetBox(dpFrameBox, x, y, w, h);
    dpFrameClipped = true;
    // A place the small canvas holds only in part (the countdown's bar grown thicker) goes on the
    // page's canvas, the small one's picture taken back first: the small canvas's edge would cut
    // the shapes that cross it, and the browser shades a cut shape's soft edge otherwise than a
    // whole one's. The small canvas comes back around the larger place as the frames keep to it.
    var inside = m.on && dpInside(x, y, w, h, m.box);
    if (m.on && !inside && dpMeets(x, y, w, h, m.box)) dpStopMoving();
    var layer = inside ? m.layer : dpMain;
    dpRelease(layer === dpMain ? m.layer : dpMain);
    dpClipLayer(layer, x, y, w, h);
    dpDrawOn(layer);
  },

  dp_unclip__deps: ['$DP'],
  dp_unclip: function () {
    dpInClip = false;
    if (dpApart) {
      dpRelease(dpApart);
      return;
    }
    dpRelease(dpMain);
    dpRelease(dpMoving.layer);
    dpDrawOn(dpMain);
  },

  // A filled rounded rectangle for width 0, else its outline `width` pixels wide.
  dp_round_rect__deps: ['$DP'],
  dp_round_rect: function (x, y, w, h, radius, width, r, g, b, a) {
    dpEach(function () {
      dpRoundRectPath(x, y, w, h, radius);
      dpPaintPath(width, r, g, b, a);
    });
  },

  dp_circle__deps: ['$DP'],
  dp_circle: function (x, y, radius, width, r, g, b, a) {
    dpEach(function (c) {
      c.beginPath();
      c.arc(x, y, Math.max(0, radius), 0, 2 * Math.PI);
      dpPaintPath(width, r, g, b, a);
    });
  },

  // `count` points as x, y floats from `points`.
  dp_polyline__deps: ['$DP'],
  dp_polyline: function (points, count, width, r, g, b, a) {
    if (count < 2) return;
    var at = points >> 2, colour = dpColour(r, g, b, a);
    dpEach(function (c) {
      c.beginPath();
      c.moveTo(HEAPF32[at], HEAPF32[at + 1]);
      for (var i = 1; i < count; i++) c.lineTo(HEAPF32[at + 2 * i], HEAPF32[at + 2 * i + 1]);
      c.lineWidth = width;
      c.strokeStyle = colour;
      c.stroke();
    });
  },

  // align: 0 left, 1 centre, 2 right; the block of lines is centred vertically in the rectangle.
  dp_text__deps: ['$DP'],
  dp_text: function (text, x, y, w, h, size, r, g, b, a, align) {
    // Whole pixels, as the native painter draws text: a size that changes a little every frame
    // (the countdown's beat) then finds its glyphs made already instead of making them again.
    size = Math.round(size);
    if (size <= 0) return;
    var words = dpShortText(text), colour = dpColour(r, g, b, a), lines = null;
    var scale = size / dpTextSize;
    dpEach(function (c) {
      if (!lines) lines = dpWrap(words, w, size);
      var skip = size * 1.18, top = y + (h - skip * lines.length) / 2 + skip / 2;
      var at = dpDrawing, left = align === 0 ? x : align === 2 ? x + w : x + w / 2;
      dpSetFill(colour);
      dpSetAlign(align === 0 ? 'left' : align === 2 ? 'right' : 'center');
      // The layer's own offset and the text's place and scale as one transform, set and then set
      // back: saving and restoring the whole state for it costs more.
      c.setTransform(scale, 0, 0, scale, left - at.x, top - at.y);
      for (var i = 0; i < lines.length; i++) c.fillText(lines[i], 0, i * skip / scale);
      c.setTransform(1, 0, 0, 1, -at.x, -at.y);
    });
  },

  // 1 with the value in out[0], 0 for a key never written, -1 when the storage refuses access.
  dp_store_get__deps: ['$DP'],
  dp_store_get: function (key, out) {
    try {
      var value = dpStoredNumber(window.localStorage.getItem('dotpattern.' + UTF8ToString(key)));
      if (value === null) return 0;
      HEAP32[out >> 2] = value;
      return 1;
    } catch (e) {
      return -1;
    }
  },

  dp_store_rows__deps: ['$DP', '$DPR'],
  dp_store_rows: function () {
    var text = dpStoreRows;
    dpStoreRows = null;
    if (text === null) {
      try {
        text = dpReadStore();
      } catch (e) {
        return 0;
      }
    }
    return dpCopy(text);
  },

  dp_store_changed__deps: ['$DP'],
  dp_store_changed: function () {
    var changed = dpStoreChanged;
    dpStoreChanged = false;
    return changed ? 1 : 0;
  },

  // Another tab's write comes as a storage event; a page frozen or kept in the back-forward cache
  // may have missed some, so it reads again whenever it is shown. The items are read ahead once
  // the first frame is drawn, so the first screen that reads them does not wait on the storage.
  dp_store_watch__deps: ['$DP'],
  dp_store_watch: function () {
    var changed = function () {
      dpStoreRows = null;
      dpStoreChanged = true;
    };
    window.addEventListener('storage', function (e) {
      if (e.key === null || e.key.lastIndexOf('dotpattern.', 0) === 0) changed();
    });
    window.addEventListener('pageshow', function (e) { if (e.persisted) changed(); });
    document.addEventListener('visibilitychange', function () { if (!document.hidden) changed(); });
    window.addEventListener('dotpatternfirstframe', function () {
      var ahead = function () {
        try {
          if (!dpStoreChanged) dpStoreRows = dpReadStore();
        } catch (e) {
          // Refused: the store's own read finds it so and says so.
        }
      };
      if (window.requestIdleCallback) requestIdleCallback(ahead, {timeout: 2000});
      else setTimeout(ahead, 0);
    }, {once: true});
  },

  // 1 when written, 0 when the storage is full or refused.
  dp_store_set: function (key, value) {
    try {
      window.localStorage.setItem('dotpattern.' + UTF8ToString(key), String(value | 0));
      return 1;
    } catch (e) {
      return 0;
    }
  },

  dp_vibrate: function (ms) {
    if (!navigator.vibrate) return 0;
    try {
      navigator.vibrate(ms);
    } catch (e) {
    }
    return 1;
  },

  // A store link opens the store app where there is one (an Android phone); anywhere else, and
  // when the browser blocks the new tab, the player is told instead of getting an empty tab.
  dp_open_link__deps: ['$DP'],
  dp_open_link: function (url) {
    url = UTF8ToString(url);
    if (/^market:/.test(url)) {
      if (/Android/i.test(navigator.userAgent)) {
        window.location.href = url;
      } else {
        dpTell('The store page opens on an Android phone with Google Play.');
      }
      return;
    }
    var opened = null;
    try {
      opened = window.open(url, '_blank', 'noopener');
    } catch (e) {
    }
    // With noopener a browser may hand back no window even when the tab opened; only an
    // exception or a blocked pop-up (closed at once) is known to have failed.
    if (opened && opened.closed) dpTell('The link could not be opened in this browser.');
  },

  // A page cannot close itself: the game makes way for a short closing screen.
  dp_quit_screen__deps: ['$DP'],
  dp_quit_screen: function () {
    if (dpAudio && dpAudio.context) dpAudio.context.close();
    var closing = document.getElementById('closing');
    if (closing) closing.hidden = false;
    if (dpCanvas) dpCanvas.hidden = true;
    var controls = document.getElementById('controls');
    if (controls) controls.textContent = '';
  },

  // The player's language as "de-CH" into `out` (at most `size` bytes with its end).
  dp_locale__deps: ['$DPR'],
  dp_locale: function (out, size) {
    dpWrite(dpUtf8(navigator.language || ''), out, size);
  },

  // The sound, begun after the first frame. The first sound context of a page waits for the
  // browser's audio to start (some 60 ms of a main thread that does nothing, whatever the CPU); a
  // question about the audio devices has the browser start it in the background first, after
  // which the context and its gain cost a few milliseconds each, made in two tasks of their own
  // while the page is idle. The player's first touch, click or key (listened for since dp_init)
  // only resumes the context and starts the tune, so that touch is answered at once; a touch that
  // comes before the context makes it then. The click as mono samples.
  dp_audio_load__deps: ['$DP'],
  dp_audio_load: function (click, clickCount, rate) {
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    var audio = dpAudio = {
      Context: Context, context: null, failed: false, gain: null, rate: rate, muted: !!dpMuted,
      tune: null, tuneReady: false, touched: false, playing: false,
    };
    audio.clickBuffer = dpSoundBuffer(clickCount);
    var samples = HEAPF32.subarray(click >> 2, (click >> 2) + clickCount);
    if (audio.clickBuffer) audio.clickBuffer.copyToChannel(samples, 0);
    dpFirstTouch = function () {
      audio.touched = true;
      dpResumeSound();
    };
    if (dpTouched) {
      dpFirstTouch();
      return 1;
    }
    var idle = function (then) {
      if (window.requestIdleCallback) requestIdleCallback(then, {timeout: 1000});
      else setTimeout(then, 0);
    };
    var make = function () {
      idle(function () {
        dpSoundContext();
        idle(dpSoundOut);
      });
    };
    var devices = navigator.mediaDevices;
    if (devices && devices.enumerateDevices) devices.enumerateDevices().then(make, make);
    else make();
    return 1;
  },

  // A part of the looping tune, copied into its buffer at `offset`; the music plays once the last
  // part is in, from then if the first touch has come, else from that touch.
  dp_audio_tune__deps: ['$DP'],
  dp_audio_tune: function (part, partCount, offset, tuneCount) {
    var audio = dpAudio;
    if (!audio) return;
    if (!audio.tune) audio.tune = dpSoundBuffer(tuneCount);
    if (!audio.tune) return;
    audio.tune.copyToChannel(HEAPF32.subarray(part >> 2, (part >> 2) + partCount), 0, offset);
    if (offset + partCount < tuneCount) return;
    audio.tuneReady = true;
    if (audio.touched) dpResumeSound();
  },

  dp_audio_mute__deps: ['$DP'],
  dp_audio_mute: function (muted) {
    dpMuted = !!muted;
    var audio = dpAudio;
    if (!audio) return;
    audio.muted = !!muted;
    if (audio.gain) {
      var now = audio.context.currentTime;
      audio.gain.gain.cancelScheduledValues(now);
      audio.gain.gain.setTargetAtTime(audio.muted ? 0 : 1, now, 0.05);
    }
  },

  dp_audio_click__deps: ['$DP'],
  dp_audio_click: function () {
    var audio = dpAudio;
    if (!audio || !audio.gain || !audio.touched || audio.muted || !audio.clickBuffer) return;
    var source = audio.context.createBufferSource();
    source.buffer = audio.clickBuffer;
    source.connect(audio.gain);
    source.start();
  },

  // The test page (?test in the address) reads the game through window.dotpatternTest.
  dp_test_mode: function () {
    return /(^|[?&])test($|[=&])/.test(location.search.slice(1)) ? 1 : 0;
  },

  dp_install_test: function () {
    var rect = function (name) {
      var out = dpWithText(_dp_test_rect, name);
      if (!out) return null;
      var f = out >> 2;
      return {x: HEAPF32[f], y: HEAPF32[f + 1], width: HEAPF32[f + 2], height: HEAPF32[f + 3],
              visible: HEAPF32[f + 4] !== 0, interactable: HEAPF32[f + 5] !== 0};
    };
    window.dotpatternTest = {
      // The scene on screen once it has faded in; '' during a fade.
      scene: function () { return UTF8ToString(_dp_test_scene()); },
      // An object's widget on the page in CSS pixels, with whether it shows and takes input.
      rect: rect,
      // Whether the game's frames keep still, as the player's reduced-motion setting asks.
      reducedMotion: function () { return dpReducedMotion === 1; },
      // The picture as the screen shows it, on a canvas of its own: the page's canvas with the
      // small one over its place; and whether the small one was on.
      shown: function () {
        var out = document.createElement('canvas'), m = dpMoving;
        out.width = dpCanvas.width;
        out.height = dpCanvas.height;
        var c = out.getContext('2d');
        c.drawImage(dpCanvas, 0, 0);
        if (m.on) c.drawImage(m.layer.canvas, m.box[0], m.box[1]);
        return {canvas: out, small: m.on};
      },
      // The frame on show painted whole on a canvas of its own made as the page's is, without a
      // step of the game between; the page's canvases, and what its next frame is painted over,
      // stay as they are. Null when the game has stepped since the frame on show was painted.
      paintedWhole: function () {
        var out = document.createElement('canvas'), at = dpDrawing, inClip = dpInClip;
        out.width = dpCanvas.width;
        out.height = dpCanvas.height;
        dpApart = dpLayer(out);
        dpDrawOn(dpApart);
        dpInClip = false;
        var current = _dp_test_paint_whole();
        dpRelease(dpApart);
        dpApart = null;
        dpDrawOn(at);
        dpInClip = inClip;
        return current ? out : null;
      },
    };
  },

  dp_install_test__deps: ['$DP', '$DPR', 'dp_test_rect', 'dp_test_scene',
    'dp_test_paint_whole'],

  // The first frame is on the canvas (read by the page's load figures, and by start.js, which
  // waits for it to register the service worker).
  dp_first_frame: function () {
    window.dotpatternFirstFrame = performance.now();
    performance.mark('dotpattern-first-frame');
    window.dispatchEvent(new Event('dotpatternfirstframe'));
  },
});
