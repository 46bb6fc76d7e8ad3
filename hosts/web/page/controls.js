// The page's controls for the keyboard and screen readers: one real element for each control and
// text of the screen (a button, a switch, a heading, a paragraph), laid over the place the canvas
// draws it, so a screen reader's touch exploration finds it there; invisible to the eye and never
// in a finger's way. The page's focus follows the game's; the page's own focus or click on one
// (a screen reader's) goes back to the game. One polite live region says what changed; another
// says each dot as it is taken, cutting short the one before, so quick dots leave no backlog.
// The game's changes to the controls wait for tasks of their own (dpLater); what the live
// regions say is written at once, a dot's echo before the screen it ends goes.
mergeInto(LibraryManager.library, {
  // DPC names the controls' state and helpers below as one, as DP does the painter's.
  $DPC__deps: ['$dpLater', '$dpRunLater', '$dpMakeControl', '$dpControlLayer', '$dpLive', '$dpEcho',
    '$dpFocusMoving', '$dpQueue', '$dpPosted', '$dpMade', '$dpChannel', '$dpFresh'],
  $DPC: ';',
  $dpControlLayer: null,
  $dpLive: null,
  $dpEcho: null,
  // Focus moved by the game: its focus event is not sent back.
  $dpFocusMoving: false,
  // The changes the game asked for in this frame, in order, and the channel whose tasks make them.
  $dpQueue: [],
  $dpPosted: false,
  // Some were made since a frame last asked (dp_controls_busy).
  $dpMade: false,
  $dpChannel: null,
  // A new screen's dozen elements cost the browser more to style and lay out than the game's
  // frame that sends them costs itself. So that frame only notes its changes, and tasks of their
  // own make them in the order asked, a few new elements each (`dpFresh`), and have the browser
  // style and lay them out there: the frames between them have only their paint left.
  $dpFresh: 3,

  $dpLater: function (change, text) {
    if (!dpChannel) return;
    dpQueue.push([change, text]);
    if (dpPosted) return;
    dpPosted = true;
    dpChannel.port2.postMessage(0);
  },

  // A change may give back what is left of it, made first in the next task.
  $dpRunLater: function () {
    dpPosted = false;
    dpMade = true;
    while (dpQueue.length) {
      var change = dpQueue.shift();
      var rest = change[0](change[1]);
      if (rest) {
        dpQueue.unshift(rest);
        dpPosted = true;
        dpChannel.port2.postMessage(0);
        break;
      }
    }
    // Read back on purpose, once all is written: the browser styles and lays out here.
    void document.body.offsetWidth;
  },

  $dpMakeControl: function (kind) {
    var element;
    if (kind === 'button' || kind === 'switch') {
      element = document.createElement('button');
      element.type = 'button';
      if (kind === 'switch') element.setAttribute('role', 'switch');
    } else {
      element = document.createElement(kind === 'heading' ? 'h1' : 'p');
    }
    // Its look is the page's style sheet's (#controls > *), the same for all. Its name and kind
    // are read back from plain properties, cheaper than its attributes.
    element.dataset.kind = element.dpKind = kind;
    return element;
  },

  dp_controls_init__deps: ['$DPC', '$DPR', 'dp_control_focused', 'dp_control_pressed'],
  dp_controls_init: function () {
    var layer = dpControlLayer = document.getElementById('controls');
    dpLive = document.getElementById('announce');
    dpEcho = document.getElementById('echo');
    if (!layer) return;
    dpChannel = new MessageChannel();
    dpChannel.port1.onmessage = dpRunLater;
    layer.addEventListener('click', function (event) {
      var element = event.target.closest('[data-name]');
      if (!element || element.dataset.kind === 'text' || element.dataset.kind === 'heading') return;
      event.preventDefault();
      dpWithText(_dp_control_pressed, element.dataset.name);
    });
    layer.addEventListener('focusin', function (event) {
      var element = event.target.closest('[data-name]');
      if (!element || dpFocusMoving) return;
      dpWithText(_dp_control_focused, element.dataset.name);
    });
  },

  // Records "kind<US>name<US>text<US>locked<US>x<US>y<US>w<US>h<US>on<US>" split by <RS>; the
  // elements are changed in place, so a screen reader meets only what changed. Each control keeps
  // its own element, found by its name: a text that comes or goes before the dots must not turn
  // the element a screen reader is on (and about to press) into the next dot.
  dp_controls__deps: ['$DPC', '$dpPlace'],
  dp_controls: function (records) {
    if (dpControlLayer) dpLater(dpPlace, UTF8ToString(records));
  },

  $dpPlace__deps: ['$DPC', '$dpPlaceFrom'],
  $dpPlace: function (records) {
    var layer = dpControlLayer;
    var wanted = records.split('\x1e').filter(function (r) { return r; })
      .map(function (r) { return r.split('\x1f'); });
    // Each wanted control's kind by its name.
    var kept = new Map();
    wanted.forEach(function (f) { kept.set(f[1], f[0]); });
    // What the screen no longer has goes first, so the controls that stay need no move.
    var items = layer.children;
    for (var j = items.length - 1; j >= 0; j--) {
      var old = items[j];
      if (kept.get(old.dpName) !== old.dpKind) layer.removeChild(old);
      else kept.delete(old.dpName);
    }
    return dpPlaceFrom({wanted: wanted, from: 0});
  },

  // The wanted controls from `from` on put in order, as far as `fresh` new ones: what is left, if
  // any, is given back.
  $dpPlaceFrom__deps: ['$DPC'],
  $dpPlaceFrom: function (left) {
    var layer = dpControlLayer, items = layer.children, wanted = left.wanted, made = 0;
    var focused = document.activeElement;
    for (var i = left.from; i < wanted.length && made < dpFresh; i++) {
      var f = wanted[i];
      var kind = f[0], name = f[1], text = f[2], locked = f[3];
      var element = items[i];
      if (!element || element.dpName !== name) {
        // A new control, or one the reading order moved here.
        element = null;
        for (var k = i + 1; k < items.length && !element; k++) {
          if (items[k].dpName === name) element = items[k];
        }
        if (!element) {
          element = dpMakeControl(kind);
          element.dataset.name = element.dpName = name;
          made++;
        }
        layer.insertBefore(element, items[i] || null);
      }
      if (element.textContent !== text) element.textContent = text;
      // Placed again only when it moved: a countdown's new text leaves the others' styles alone.
      var at = f[4] + ' ' + f[5] + ' ' + f[6] + ' ' + f[7];
      if (element.dpAt !== at) {
        element.dpAt = at;
        // One write of its style rather than four, each parsed and marked on its own.
        element.style.cssText = 'left:' + f[4] + 'px;top:' + f[5] + 'px;width:' + f[6] + 'px;height:' +
          f[7] + 'px';
      }
      if (kind === 'button' || kind === 'switch') {
        // A closed control stays in the order of the keys; its name says what opens it.
        if (locked) {
          element.setAttribute('aria-disabled', 'true');
        } else if (element.hasAttribute('aria-disabled')) {
          element.removeAttribute('aria-disabled');
        }
      }
      var checked = f[8] === '1' ? 'true' : 'false';
      if (kind === 'switch' && element.getAttribute('aria-checked') !== checked) {
        element.setAttribute('aria-checked', checked);
      }
    }
    var done = i === wanted.length;
    if (done) {
      while (items.length > wanted.length) layer.removeChild(layer.lastChild);
    }
    // A control moved in the order loses the page's focus as it moves: it is given back.
    if (focused && focused !== document.activeElement && layer.contains(focused)) {
      dpFocusMoving = true;
      try {
        focused.focus({preventScroll: true});
      } finally {
        dpFocusMoving = false;
      }
    }
    if (done) return null;
    left.from = i;
    return [dpPlaceFrom, left];
  },

  // The game's changes still to be made, or made since the last call: the browser paints them
  // after the frame that asks.
  dp_controls_busy__deps: ['$DPC'],
  dp_controls_busy: function () {
    var busy = dpPosted || dpMade;
    dpMade = false;
    return busy;
  },

  dp_controls_focus__deps: ['$DPC', '$dpFocus'],
  dp_controls_focus: function (name) {
    if (dpControlLayer) dpLater(dpFocus, UTF8ToString(name));
  },

  $dpFocus__deps: ['$DPC'],
  $dpFocus: function (wanted) {
    var layer = dpControlLayer;
    var element = wanted ? layer.querySelector('[data-name="' + CSS.escape(wanted) + '"]') : null;
    dpFocusMoving = true;
    try {
      if (element) {
        element.focus({preventScroll: true});
      } else if (document.activeElement && layer.contains(document.activeElement)) {
        document.activeElement.blur();
      }
    } finally {
      dpFocusMoving = false;
    }
  },

  dp_announce__deps: ['$DPC'],
  dp_announce: function (text) {
    if (dpLive) dpLive.textContent = UTF8ToString(text);
  },

  // The same dot twice in a row is still a change: a no-break space comes and goes after it.
  dp_echo__deps: ['$DPC'],
  dp_echo: function (text) {
    var echo = dpEcho;
    if (!echo) return;
    var said = UTF8ToString(text);
    echo.textContent = echo.textContent === said ? said + '\u00a0' : said;
  },
});
