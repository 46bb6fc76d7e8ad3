// The web host's browser side: the painter's shapes and text on the page's 2D canvas (and on a
// small one laid over the place a run of frames keeps changing), the store in
// localStorage, WebAudio for the tune and the click, vibration, links, the closing screen and the
// test page's hooks (the controls for the keyboard and screen readers are in controls.js). Images,
// gradients and transforms are not drawn here; the game's pictures come to it as shapes.
mergeInto(LibraryManager.library, {
  // DP keeps the state; its helpers are functions of their own (dp...), which come with it and
  // whose names the minifier shortens, as it cannot a property's.
  $DP__deps: ['$dpColour', '$dpLayer', '$dpForget', '$dpRelease', '$dpSetFill', '$dpSetAlign',
    '$dpClipLayer', '$dpGrow', '$dpSetBox', '$dpInside', '$dpMeets', '$dpEach', '$dpDrawOn',
    '$dpChoose', '$dpStartMoving', '$dpStopMoving', '$dpRoundRectPath', '$dpPaintPath', '$dpTell',
    '$dpStoredNumber', '$dpReadStore', '$dpSoundBuffer', '$dpSoundContext', '$dpSoundOut',
    '$dpResumeSound', '$dpWatchRatio', '$dpWatchMotion', '$dpShortText', '$dpWrap'],
  $DP: {
    canvas: null,
    // The page's canvas and the small one over it (`moving`), as layers: a canvas, its context,
    // where its pixels lie on the page's canvas, whether it is clipped and to what, and its fill
    // and text alignment as last set and as they were when the clip saved its state ('': not
    // known), so that a frame sets again only what changed.
    main: null,
    moving: null,
    // The layer the current clip draws on (`at`, its context `ctx`), and whether a clip is in force.
    at: null,
    ctx: null,
    inClip: false,
    // A canvas of the test page's that takes every draw while it is set (a frame painted whole to
    // set against what the page shows), the page's canvases left as they are.
    apart: null,
    // What the frame painted: the box around its clips (frameBox, when frameClipped), or whether
    // it drew outside any clip.
    frameBox: [0, 0, 0, 0],
    frameClipped: false,
    frameWhole: false,
    // The frames in a row that painted within one small box, and that box.
    streak: 0,
    streakBox: null,
    lost: false,
    audio: null,
    // The screen's density, the canvas's size in pixels and the reduced-motion preference, kept
    // up to date by the browser's change events so that a frame asks the page nothing.
    ratio: 1,
    width: 1,
    height: 1,
    measured: false,
    reducedMotion: 0,
    // Every text is set in one font size and scaled to the size asked for: a canvas's first text
    // at a size the page has not used costs a look-up of the system's fonts (a few milliseconds,
    // some 10 at 4x CPU slow-down), which each of a new screen's sizes would pay in its first
    // frame. The glyphs are still made at the size they are shown. The font is set once, as the
    // context is made or resized, outside any clip: setting it costs a parse of its text each time.
    textSize: 64,
    // The store's items read ahead (dpReadStore's text) until the store takes them, and whether
    // another tab wrote or the page was shown again since the store last asked.
    storeRows: null,
    storeChanged: false,
    // dpWrap's lines by their size, width and text.
    wrapped: null,
  },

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
    layer.ctx.font = DP.textSize + 'px system-ui, "DejaVu Sans", Roboto, "Helvetica Neue", Arial, sans-serif';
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
    if (DP.at.fill === colour) return;
    DP.at.fill = colour;
    DP.ctx.fillStyle = colour;
  },

  $dpSetAlign: function (align) {
    if (DP.at.align === align) return;
    DP.at.align = align;
    DP.ctx.textAlign = align;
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
    if (!DP.inClip && !DP.apart) {
      DP.frameWhole = true;
      dpStopMoving();
    }
    draw(DP.ctx);
  },

  $dpDrawOn: function (layer) {
    DP.at = layer;
    DP.ctx = layer.ctx;
  },

  // Frames that paint only a small place (the countdown's bar and time) make the browser copy
  // out the whole page's canvas each time all the same, most of a phone's main thread while a
  // countdown runs. Once eight frames in a row painted within one small box, that box is
  // painted on a small canvas laid exactly over it instead: a copy of what the page's canvas
  // shows there to begin with, then every part of a frame that reaches it, while what lies
  // outside it still goes on the page's canvas. Called as each frame begins.
  $dpChoose: function () {
    var box = DP.frameBox, clipped = DP.frameClipped, whole = DP.frameWhole, row = DP.streakBox;
    DP.frameClipped = false;
    DP.frameWhole = false;
    if (whole) {
      DP.streak = 0;
      DP.streakBox = null;
      return;
    }
    // A frame that painted nothing neither breaks the row nor adds to it.
    if (!clipped) return;
    var small = DP.width * DP.height / 16;
    var joinedW = row && Math.max(row[0] + row[2], box[0] + box[2]) - Math.min(row[0], box[0]);
    var joinedH = row && Math.max(row[1] + row[3], box[1] + box[3]) - Math.min(row[1], box[1]);
    if (row && joinedW * joinedH <= small) {
      dpGrow(row, box[0], box[1], box[2], box[3]);
      DP.streak++;
    } else if (box[2] * box[3] <= small) {
      DP.streakBox = box.slice();
      DP.streak = 1;
    } else {
      DP.streakBox = null;
      DP.streak = 0;
      return;
    }
    var m = DP.moving, s = DP.streakBox;
    if (DP.streak >= 8 && !(m.on && dpInside(s[0], s[1], s[2], s[3], m.box))) dpStartMoving(s);
  },

  $dpStartMoving: function (box) {
    var m = DP.moving, c = DP.canvas;
    // Laid over the page's canvas pixel for pixel only where that one is not scaled.
    if (c.clientWidth * DP.ratio !== c.width || c.clientHeight * DP.ratio !== c.height) return;
    dpStopMoving();
    // A strip the canvas's width: the browser shades a shape's soft edge otherwise when it
    // lies at another x on its canvas (by a shade or several), though not at another y.
    var x = 0, y = Math.max(0, Math.floor(box[1])), w = c.width;
    var h = Math.min(c.height, Math.ceil(box[1] + box[3])) - y;
    if (w <= 0 || h <= 0) return;
    dpRelease(DP.main);
    m.layer.canvas.width = w;
    m.layer.canvas.height = h;
    dpForget(m.layer);
    m.layer.ctx.drawImage(c, x, y, w, h, 0, 0, w, h);
    m.layer.ctx.setTransform(1, 0, 0, 1, -x, -y);
    m.layer.x = x;
    m.layer.y = y;
    var page = c.getBoundingClientRect(), style = m.layer.canvas.style;
    style.left = page.left + x / DP.ratio + 'px';
    style.top = page.top + y / DP.ratio + 'px';
    style.width = w / DP.ratio + 'px';
    style.height = h / DP.ratio + 'px';
    style.display = 'block';
    m.box = [x, y, w, h];
    m.on = true;
  },

  // The small canvas put away, its picture back on the page's canvas unless that one has just
  // lost its own (`lost`: it is painted whole again).
  $dpStopMoving: function (lost) {
    var m = DP.moving;
    if (!m.on) return;
    dpRelease(m.layer);
    dpRelease(DP.main);
    if (!lost) DP.main.ctx.drawImage(m.layer.canvas, m.box[0], m.box[1]);
    m.layer.canvas.style.display = 'none';
    m.on = false;
    dpDrawOn(DP.main);
  },

  $dpRoundRectPath: function (x, y, w, h, r) {
    var c = DP.ctx;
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
    var c = DP.ctx;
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
    clearTimeout(DP.toldTimer);
    DP.toldTimer = setTimeout(function () { line.hidden = true; }, 4000);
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
    var audio = DP.audio;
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
    var audio = DP.audio;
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
    var audio = DP.audio, context = dpSoundContext();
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
    var audio = DP.audio;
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
  // fires once it changes (another screen, a zoom), and is then made again for the new one.
  $dpWatchRatio: function () {
    DP.ratio = window.devicePixelRatio || 1;
    DP.measured = false;
    if (!window.matchMedia) return;
    var query = window.matchMedia('(resolution: ' + DP.ratio + 'dppx)');
    var changed = function () {
      if (query.removeEventListener) query.removeEventListener('change', changed);
      else if (query.removeListener) query.removeListener(changed);
      dpWatchRatio();
    };
    if (query.addEventListener) query.addEventListener('change', changed);
    else if (query.addListener) query.addListener(changed);
  },

  // The reduced-motion preference as it is, and again each time the player changes it.
  $dpWatchMotion: function () {
    if (!window.matchMedia) return;
    var query = window.matchMedia('(prefers-reduced-motion: reduce)');
    var changed = function () { DP.reducedMotion = query.matches ? 1 : 0; };
    changed();
    if (query.addEventListener) query.addEventListener('change', changed);
    else if (query.addListener) query.addListener(changed);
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
  // Measured in the font as set (DP.textSize).
  $dpWrap: function (text, width, size) {
    var cache = DP.wrapped || (DP.wrapped = new Map());
    var key = size + ' ' + width + ' ' + text, kept = cache.get(key);
    if (kept) return kept;
    var c = DP.ctx, out = [], most = width * DP.textSize / size;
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
    DP.canvas = document.getElementById('canvas');
    // A desynchronized canvas goes to the screen without the page's whole commit: with it, a frame
    // that repaints only a strip (the countdown's bar) costs the main thread about half as much.
    DP.main = dpLayer(DP.canvas);
    dpDrawOn(DP.main);
    var small = document.createElement('canvas');
    small.setAttribute('aria-hidden', 'true');
    small.style.display = 'none';
    small.style.pointerEvents = 'none';
    DP.canvas.parentNode.insertBefore(small, DP.canvas.nextSibling);
    DP.moving = {layer: dpLayer(small), on: false, box: [0, 0, 0, 0]};
    // A context restored has lost its state as well as its pixels.
    small.addEventListener('contextrestored', function () {
      dpForget(DP.moving.layer);
      DP.lost = true;
    });
    // The canvas is measured again only after it changed size (the phone turned, the address bar
    // shown): reading its size every frame costs a still page a style and layout check each time.
    if (window.ResizeObserver) {
      new ResizeObserver(function () { DP.measured = false; }).observe(DP.canvas);
    }
    // A frame paints only where it changed, over what the canvas kept: a canvas that lost its
    // pixels (the browser took its memory back) is painted whole again.
    DP.canvas.addEventListener('contextrestored', function () {
      dpForget(DP.main);
      DP.lost = true;
    });
    dpWatchRatio();
    dpWatchMotion();
    // The sound may start only at the player's first touch, click or key. These are listened for
    // from the start: input listeners added to the window after the first frame make the browser
    // rebuild the page's layers and copy the whole canvas out again, a long task on a phone.
    ['touchend', 'pointerup', 'mousedown', 'keydown'].forEach(function (type) {
      window.addEventListener(type, function () {
        DP.touched = true;
        if (DP.firstTouch) DP.firstTouch();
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
    var c = DP.canvas;
    dpChoose();
    if (!DP.measured || !window.ResizeObserver) {
      DP.measured = true;
      DP.width = Math.max(1, Math.round(c.clientWidth * DP.ratio));
      DP.height = Math.max(1, Math.round(c.clientHeight * DP.ratio));
    }
    var w = DP.width, h = DP.height;
    if (c.width !== w || c.height !== h) {
      c.width = w;
      c.height = h;
      dpForget(DP.main);
      // Painted whole again: the small canvas has nothing to give back.
      dpStopMoving(true);
      DP.inClip = false;
      DP.lost = true;
    }
    HEAP32[out >> 2] = w;
    HEAP32[(out >> 2) + 1] = h;
    HEAP32[(out >> 2) + 2] = DP.lost ? 1 : 0;
    DP.lost = false;
  },

  dp_pixel_ratio__deps: ['$DP'],
  dp_pixel_ratio: function () {
    return DP.ratio;
  },

  // The preference as its last change event left it.
  dp_reduced_motion__deps: ['$DP'],
  dp_reduced_motion: function () {
    return DP.reducedMotion;
  },

  dp_clear__deps: ['$DP'],
  dp_clear: function (r, g, b, a) {
    var colour = dpColour(r, g, b, 1);
    dpEach(function (c) {
      dpSetFill(colour);
      c.fillRect(0, 0, DP.canvas.width, DP.canvas.height);
    });
  },

  dp_clip__deps: ['$DP', 'dp_unclip'],
  dp_clip: function (x, y, w, h) {
    if (!(w > 0 && h > 0)) {
      _dp_unclip();
      return;
    }
    DP.inClip = true;
    if (DP.apart) {
      dpClipLayer(DP.apart, x, y, w, h);
      return;
    }
    var m = DP.moving;
    if (DP.frameClipped) dpGrow(DP.frameBox, x, y, w, h);
    else dpSetBox(DP.frameBox, x, y, w, h);
    DP.frameClipped = true;
    // A place the small canvas holds only in part (the countdown's bar grown thicker) goes on the
    // page's canvas, the small one's picture taken back first: the small canvas's edge would cut
    // the shapes that cross it, and the browser shades a cut shape's soft edge otherwise than a
    // whole one's. The small canvas comes back around the larger place as the frames keep to it.
    var inside = m.on && dpInside(x, y, w, h, m.box);
    if (m.on && !inside && dpMeets(x, y, w, h, m.box)) dpStopMoving();
    var layer = inside ? m.layer : DP.main;
    dpRelease(layer === DP.main ? m.layer : DP.main);
    dpClipLayer(layer, x, y, w, h);
    dpDrawOn(layer);
  },

  dp_unclip__deps: ['$DP'],
  dp_unclip: function () {
    DP.inClip = false;
    if (DP.apart) {
      dpRelease(DP.apart);
      return;
    }
    dpRelease(DP.main);
    dpRelease(DP.moving.layer);
    dpDrawOn(DP.main);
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
    var scale = size / DP.textSize;
    dpEach(function (c) {
      if (!lines) lines = dpWrap(words, w, size);
      var skip = size * 1.18, top = y + (h - skip * lines.length) / 2 + skip / 2;
      var at = DP.at, left = align === 0 ? x : align === 2 ? x + w : x + w / 2;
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
    var text = DP.storeRows;
    DP.storeRows = null;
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
    var changed = DP.storeChanged;
    DP.storeChanged = false;
    return changed ? 1 : 0;
  },

  // Another tab's write comes as a storage event; a page frozen or kept in the back-forward cache
  // may have missed some, so it reads again whenever it is shown. The items are read ahead once
  // the first frame is drawn, so the first screen that reads them does not wait on the storage.
  dp_store_watch__deps: ['$DP'],
  dp_store_watch: function () {
    var changed = function () {
      DP.storeRows = null;
      DP.storeChanged = true;
    };
    window.addEventListener('storage', function (e) {
      if (e.key === null || e.key.lastIndexOf('dotpattern.', 0) === 0) changed();
    });
    window.addEventListener('pageshow', function (e) { if (e.persisted) changed(); });
    document.addEventListener('visibilitychange', function () { if (!document.hidden) changed(); });
    window.addEventListener('dotpatternfirstframe', function () {
      var ahead = function () {
        try {
          if (!DP.storeChanged) DP.storeRows = dpReadStore();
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
    if (DP.audio && DP.audio.context) DP.audio.context.close();
    var closing = document.getElementById('closing');
    if (closing) closing.hidden = false;
    if (DP.canvas) DP.canvas.hidden = true;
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
    var audio = DP.audio = {
      Context: Context, context: null, failed: false, gain: null, rate: rate, muted: !!DP.muted,
      tune: null, tuneReady: false, touched: false, playing: false,
    };
    audio.clickBuffer = dpSoundBuffer(clickCount);
    var samples = HEAPF32.subarray(click >> 2, (click >> 2) + clickCount);
    if (audio.clickBuffer) audio.clickBuffer.copyToChannel(samples, 0);
    DP.firstTouch = function () {
      audio.touched = true;
      dpResumeSound();
    };
    if (DP.touched) {
      DP.firstTouch();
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
    var audio = DP.audio;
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
    DP.muted = !!muted;
    var audio = DP.audio;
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
    var audio = DP.audio;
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
      reducedMotion: function () { return DP.reducedMotion === 1; },
      // The picture as the screen shows it, on a canvas of its own: the page's canvas with the
      // small one over its place; and whether the small one was on.
      shown: function () {
        var out = document.createElement('canvas'), m = DP.moving;
        out.width = DP.canvas.width;
        out.height = DP.canvas.height;
        var c = out.getContext('2d');
        c.drawImage(DP.canvas, 0, 0);
        if (m.on) c.drawImage(m.layer.canvas, m.box[0], m.box[1]);
        return {canvas: out, small: m.on};
      },
      // The frame on show painted whole on a canvas of its own made as the page's is, without a
      // step of the game between; the page's canvases, and what its next frame is painted over,
      // stay as they are. Null when the game has stepped since the frame on show was painted.
      paintedWhole: function () {
        var out = document.createElement('canvas'), at = DP.at, inClip = DP.inClip;
        out.width = DP.canvas.width;
        out.height = DP.canvas.height;
        DP.apart = dpLayer(out);
        dpDrawOn(DP.apart);
        DP.inClip = false;
        var current = _dp_test_paint_whole();
        dpRelease(DP.apart);
        DP.apart = null;
        dpDrawOn(at);
        DP.inClip = inClip;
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
    if (performance.mark) performance.mark('dotpattern-first-frame');
    window.dispatchEvent(new Event('dotpatternfirstframe'));
  },
});
