// The page's side of the web backend (an emscripten JS library): every
// window is a <canvas> in a frame with a title bar, placed on the page's
// desktop (#tw-desktop, made when the page has none). Runs on the page's
// thread; the program's threads reach it through the proxied calls of
// page_calls.h and it gives input back through page_input.cpp.

var TarnwickPage = {
  $TW: {
    windows: {},     // id -> window record
    order: [],       // ids, last = topmost
    active: 0,       // id of the window keys go to
    framing: false,  // the animation-frame loop runs
    zTop: 10,
    scratch: 0,      // bytes of memory for the key names
    ended: false,

    // Messages of the window service.
    MF_GRAYED: 0x1, MF_DISABLED: 0x2, MF_SEPARATOR: 0x800,

    style: function() {
      if (document.getElementById('tw-style')) return;
      var s = document.createElement('style');
      s.id = 'tw-style';
      s.textContent =
        '#tw-desktop{position:relative;min-height:8px}' +
        '.tw-window{position:absolute;box-sizing:content-box;background:#c0c0c0;' +
        'border-style:solid;border-color:#fff #808080 #808080 #fff;outline:none}' +
        '.tw-window.tw-hidden{display:none}' +
        '.tw-title{display:flex;align-items:center;overflow:hidden;color:#fff;' +
        'background:linear-gradient(90deg,#000080,#1084d0);font:bold 12px sans-serif;' +
        'user-select:none;cursor:default}' +
        '.tw-window:not(.tw-active) .tw-title{background:linear-gradient(90deg,#808080,#b5b5b5)}' +
        '.tw-title span{flex:1;white-space:pre;overflow:hidden;padding-left:4px}' +
        '.tw-title button{font:bold 11px sans-serif;padding:0 4px;margin:0 2px;line-height:1}' +
        '.tw-window canvas{display:block;image-rendering:pixelated}' +
        '.tw-window.tw-minimized canvas{display:none}' +
        '.tw-menu{position:absolute;z-index:100000;background:#c0c0c0;border:2px outset #fff;' +
        'font:12px sans-serif;padding:2px;min-width:160px}' +
        '.tw-menu div{padding:3px 16px;cursor:default;white-space:pre}' +
        '.tw-menu div:hover:not(.tw-off){background:#000080;color:#fff}' +
        '.tw-menu .tw-off{color:#808080}' +
        '.tw-menu hr{margin:2px 0}' +
        '.tw-shade{position:fixed;inset:0;z-index:100001;display:flex;align-items:center;' +
        'justify-content:center;background:rgba(0,0,0,.15)}' +
        '.tw-box{background:#c0c0c0;border:2px outset #fff;min-width:220px;max-width:80vw;' +
        'font:13px sans-serif}' +
        '.tw-box .tw-title{height:20px}' +
        '.tw-box p{margin:16px;white-space:pre-wrap}' +
        '.tw-box nav{display:flex;gap:8px;justify-content:center;margin:0 16px 12px}' +
        '.tw-box nav button{min-width:72px}';
      document.head.appendChild(s);
    },

    desktop: function() {
      var d = document.getElementById('tw-desktop');
      if (!d) {
        d = document.createElement('div');
        d.id = 'tw-desktop';
        document.body.appendChild(d);
      }
      return d;
    },

    // The desktop grows to hold every window.
    fit: function() {
      var w = 0, h = 0;
      for (var id in TW.windows) {
        var win = TW.windows[id];
        w = Math.max(w, win.x + win.el.offsetWidth);
        h = Math.max(h, win.y + win.el.offsetHeight);
      }
      var d = TW.desktop();
      d.style.minWidth = w + 'px';
      d.style.minHeight = h + 'px';
    },

    text: function(ptr) { return ptr ? UTF8ToString(ptr) : ''; },

    activate: function(win) {
      if (TW.active && TW.windows[TW.active]) TW.windows[TW.active].el.classList.remove('tw-active');
      TW.active = win.id;
      win.el.classList.add('tw-active');
      win.el.style.zIndex = ++TW.zTop;
    },

    mouseKeys: function(e) {
      var k = 0;
      if (e.buttons & 1) k |= 0x1;   // MK_LBUTTON
      if (e.buttons & 2) k |= 0x2;   // MK_RBUTTON
      if (e.buttons & 4) k |= 0x10;  // MK_MBUTTON
      if (e.shiftKey) k |= 0x4;      // MK_SHIFT
      if (e.ctrlKey) k |= 0x8;       // MK_CONTROL
      return k;
    },

    // Client pixel of a pointer event.
    point: function(win, e) {
      var r = win.canvas.getBoundingClientRect();
      var x = r.width ? (e.clientX - r.left) * win.w / r.width : 0;
      var y = r.height ? (e.clientY - r.top) * win.h / r.height : 0;
      return [Math.floor(x), Math.floor(y)];
    },

    key: function(win, e, down) {
      if (TW.ended) return;
      // The browser keeps its own keys for itself.
      if (e.key === 'F12' || (e.ctrlKey && e.shiftKey && (e.key === 'I' || e.key === 'J'))) return;
      e.preventDefault();
      if (!TW.scratch) TW.scratch = _malloc(128);
      stringToUTF8(e.code || '', TW.scratch, 64);
      stringToUTF8(e.key || '', TW.scratch + 64, 64);
      var mods = (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0);
      _tw_web_key(win.id, down ? 1 : 0, e.repeat ? 1 : 0, TW.scratch, TW.scratch + 64, mods);
    },

    // Keys typed while no window has the focus (after a click elsewhere on
    // the page) go to the window that had it last; a box over the page
    // keeps them.
    listen: function() {
      if (TW.listening) return;
      TW.listening = true;
      var routed = function(e) {
        var t = e.target;
        return (t === document.body || t === document.documentElement) && TW.active &&
               TW.windows[TW.active] && !document.querySelector('.tw-shade');
      };
      document.addEventListener('keydown', function(e) {
        if (TW.menu && e.key === 'Escape') { TW.closeMenu(); return; }
        if (routed(e)) TW.key(TW.windows[TW.active], e, true);
      });
      document.addEventListener('keyup', function(e) {
        if (routed(e)) TW.key(TW.windows[TW.active], e, false);
      });
    },

    startDrag: function(win, clientX, clientY) {
      win.drag = {x: clientX, y: clientY, ox: win.x, oy: win.y};
    },

    dragTo: function(win, e) {
      var d = win.drag;
      TW.place(win, d.ox + e.clientX - d.x, d.oy + e.clientY - d.y);
    },

    endDrag: function(win) {
      win.drag = null;
      _tw_web_moved(win.id, win.x, win.y);
      TW.fit();
    },

    place: function(win, x, y) {
      win.x = x;
      win.y = y;
      win.el.style.left = x + 'px';
      win.el.style.top = y + 'px';
    },

    open: function(id, block, title, x, y, w, h, fx, fy, caption) {
      TW.style();
      TW.listen();
      var el = document.createElement('div');
      el.className = 'tw-window';
      el.tabIndex = 0;
      el.dataset.window = id;
      el.style.borderWidth = fy + 'px ' + fx + 'px';
      var win = {id: id, block: block, w: w, h: h, x: 0, y: 0, el: el, drag: null, held: 0,
                 last: [0, 0], title: null};
      if (caption > 0) {
        var bar = document.createElement('div');
        bar.className = 'tw-title';
        bar.style.height = caption + 'px';
        var span = document.createElement('span');
        span.textContent = title;
        var close = document.createElement('button');
        close.textContent = '\u00d7';
        close.title = 'Close';
        close.tabIndex = -1;
        close.addEventListener('click', function(e) {
          e.stopPropagation();
          if (!TW.ended) _tw_web_close(id);
        });
        bar.appendChild(span);
        bar.appendChild(close);
        bar.addEventListener('pointerdown', function(e) {
          if (e.button !== 0 || e.target === close) return;
          TW.activate(win);
          el.focus();
          bar.setPointerCapture(e.pointerId);
          TW.startDrag(win, e.clientX, e.clientY);
        });
        bar.addEventListener('pointermove', function(e) { if (win.drag) TW.dragTo(win, e); });
        bar.addEventListener('pointerup', function() { if (win.drag) TW.endDrag(win); });
        el.appendChild(bar);
        win.title = span;
      }
      var c = document.createElement('canvas');
      c.width = w;
      c.height = h;
      el.appendChild(c);
      win.canvas = c;
      win.ctx = c.getContext('2d');
      win.img = w > 0 && h > 0 ? win.ctx.createImageData(w, h) : null;

      c.addEventListener('contextmenu', function(e) { e.preventDefault(); });
      c.addEventListener('pointerdown', function(e) {
        TW.activate(win);
        el.focus();
        e.preventDefault();
        c.setPointerCapture(e.pointerId);
        win.last = [e.clientX, e.clientY];
        win.held = e.buttons;
        var p = TW.point(win, e);
        var b = e.button === 0 ? 0 : e.button === 2 ? 1 : e.button === 1 ? 2 : -1;
        if (b >= 0 && !TW.ended) _tw_web_mouse_button(id, b, 1, p[0], p[1], TW.mouseKeys(e));
      });
      c.addEventListener('pointerup', function(e) {
        win.held = e.buttons;
        if (win.drag) { TW.endDrag(win); return; }
        var p = TW.point(win, e);
        var b = e.button === 0 ? 0 : e.button === 2 ? 1 : e.button === 1 ? 2 : -1;
        if (b >= 0 && !TW.ended) _tw_web_mouse_button(id, b, 0, p[0], p[1], TW.mouseKeys(e));
      });
      c.addEventListener('pointermove', function(e) {
        win.last = [e.clientX, e.clientY];
        if (win.drag) { TW.dragTo(win, e); return; }
        var p = TW.point(win, e);
        if (!TW.ended) _tw_web_mouse_move(id, p[0], p[1], TW.mouseKeys(e));
      });
      c.addEventListener('wheel', function(e) {
        e.preventDefault();
        if (!e.deltaY || TW.ended) return;
        var p = TW.point(win, e);
        _tw_web_mouse_wheel(id, e.deltaY < 0 ? 120 : -120, p[0], p[1], TW.mouseKeys(e));
      }, {passive: false});
      el.addEventListener('keydown', function(e) {
        if (TW.menu && e.key === 'Escape') { e.stopPropagation(); TW.closeMenu(); return; }
        TW.key(win, e, true);
      });
      el.addEventListener('keyup', function(e) { TW.key(win, e, false); });
      el.addEventListener('focus', function() { TW.activate(win); });

      TW.windows[id] = win;
      TW.place(win, x, y);
      TW.desktop().appendChild(el);
      // Shown when the window service says so.
      el.classList.add('tw-hidden');
      TW.activate(win);
      if (!TW.framing) {
        TW.framing = true;
        requestAnimationFrame(TW.frame);
      }
    },

    // Copies what the windows presented since the last frame.
    frame: function() {
      var heap = new Int32Array(wasmMemory.buffer);
      for (var id in TW.windows) TW.present(TW.windows[id], heap);
      if (Object.keys(TW.windows).length) requestAnimationFrame(TW.frame);
      else TW.framing = false;
    },

    present: function(win, heap) {
      var b = win.block >> 2;
      // unused, dirty, left, top, right, bottom, width, height, rgba
      if (!win.img) return;
      // A present is being made: its frame waits for the next one.
      if (!_tw_web_take_frame(win.block)) return;
      heap = new Int32Array(wasmMemory.buffer);
      var l = heap[b + 2], t = heap[b + 3], r = heap[b + 4], btm = heap[b + 5];
      var rgba = heap[b + 8] >>> 0;
      var row = win.w * 4;
      win.img.data.set(new Uint8Array(heap.buffer, rgba + t * row, (btm - t) * row), t * row);
      _tw_web_release_frame(win.block);
      win.ctx.putImageData(win.img, 0, 0, l, t, r - l, btm - t);
      // Frames shown, and when the first was (ms since the page's start).
      var page = Module['tarnwick'];
      page.frames++;
      if (!page.firstFrame) page.firstFrame = performance.now();
    },

    close: function(id) {
      var win = TW.windows[id];
      if (!win) return;
      delete TW.windows[id];
      win.el.remove();
      if (TW.active === id) {
        TW.active = 0;
        var ids = Object.keys(TW.windows);
        if (ids.length) TW.activate(TW.windows[ids[ids.length - 1]]);
      }
      TW.closeMenu();
      TW.fit();
    },

    closeMenu: function() {
      if (TW.menu) {
        TW.menu.remove();
        TW.menu = null;
        document.removeEventListener('pointerdown', TW.menuOutside, true);
      }
    },

    menuOutside: function(e) {
      if (TW.menu && !TW.menu.contains(e.target)) TW.closeMenu();
    },

    openMenu: function(id, lines) {
      var win = TW.windows[id];
      if (!win || TW.menu) return;
      var m = document.createElement('div');
      m.className = 'tw-menu';
      lines.split('\n').forEach(function(line) {
        if (!line) return;
        var f = line.split('\t');
        var flags = +f[0], cmd = +f[1], label = f.slice(2).join('\t').replace('&', '');
        if (flags & TW.MF_SEPARATOR) { m.appendChild(document.createElement('hr')); return; }
        var item = document.createElement('div');
        item.textContent = label;
        if (flags & (TW.MF_GRAYED | TW.MF_DISABLED)) item.className = 'tw-off';
        else item.addEventListener('click', function() {
          TW.closeMenu();
          if (!TW.ended) _tw_web_command(id, cmd);
        });
        m.appendChild(item);
      });
      var r = win.canvas.getBoundingClientRect();
      m.style.left = (r.left + window.scrollX) + 'px';
      m.style.top = (r.top + window.scrollY) + 'px';
      document.body.appendChild(m);
      TW.menu = m;
      setTimeout(function() { document.addEventListener('pointerdown', TW.menuOutside, true); });
    },

    answer: function(ptr, id) {
      var heap = new Int32Array(wasmMemory.buffer);
      Atomics.store(heap, ptr >> 2, id);
      Atomics.notify(heap, ptr >> 2);
    },

    box: function(text, caption, buttons, def, dismiss, answerPtr) {
      TW.style();
      var shade = document.createElement('div');
      shade.className = 'tw-shade';
      var box = document.createElement('div');
      box.className = 'tw-box';
      box.setAttribute('role', 'dialog');
      var bar = document.createElement('div');
      bar.className = 'tw-title';
      var span = document.createElement('span');
      span.textContent = caption;
      bar.appendChild(span);
      var done = function(id) {
        shade.remove();
        TW.answer(answerPtr, id);
        if (TW.active && TW.windows[TW.active]) TW.windows[TW.active].el.focus();
      };
      if (dismiss) {
        var x = document.createElement('button');
        x.textContent = '\u00d7';
        x.addEventListener('click', function() { done(dismiss); });
        bar.appendChild(x);
      }
      var p = document.createElement('p');
      p.textContent = text;
      var nav = document.createElement('nav');
      var first = null;
      buttons.split('\n').forEach(function(line) {
        if (!line) return;
        var f = line.split('\t');
        var b = document.createElement('button');
        b.textContent = f[1];
        b.dataset.id = f[0];
        b.addEventListener('click', function() { done(+f[0]); });
        nav.appendChild(b);
        if (+f[0] === def || !first) first = b;
      });
      shade.addEventListener('keydown', function(e) {
        e.stopPropagation();
        if (e.key === 'Escape' && dismiss) { e.preventDefault(); done(dismiss); }
      });
      box.appendChild(bar);
      box.appendChild(p);
      box.appendChild(nav);
      shade.appendChild(box);
      document.body.appendChild(shade);
      if (first) first.focus();
    },

    // The program ended: input goes nowhere, the windows keep their last
    // picture.
    end: function() {
      TW.ended = true;
      for (var id in TW.windows) TW.windows[id].el.classList.remove('tw-active');
      TW.closeMenu();
    },
  },

  tw_page_present__proxy: 'sync',
  tw_page_present__sig: 'i',
  tw_page_present: function() { return typeof document === 'object' ? 1 : 0; },

  tw_page_open__deps: ['$TW', 'malloc', 'tw_web_take_frame', 'tw_web_release_frame', 'tw_web_key',
                       'tw_web_mouse_move', 'tw_web_mouse_button', 'tw_web_mouse_wheel', 'tw_web_close', 'tw_web_moved', 'tw_web_command'],
  tw_page_open__proxy: 'sync',
  tw_page_open__sig: 'viiiiiiiiii',
  tw_page_open: function(id, block, title, x, y, w, h, fx, fy, caption) {
    TW.open(id, block, TW.text(title), x, y, w, h, fx, fy, caption);
  },

  tw_page_close__deps: ['$TW'],
  tw_page_close__proxy: 'sync',
  tw_page_close__sig: 'vi',
  tw_page_close: function(id) { TW.close(id); },

  tw_page_show__deps: ['$TW'],
  tw_page_show__proxy: 'async',
  tw_page_show__sig: 'vii',
  tw_page_show: function(id, visible) {
    var win = TW.windows[id];
    if (!win) return;
    win.el.classList.toggle('tw-hidden', !visible);
    if (visible && TW.active === id) win.el.focus({preventScroll: true});
    TW.fit();
  },

  tw_page_move__deps: ['$TW'],
  tw_page_move__proxy: 'async',
  tw_page_move__sig: 'viii',
  tw_page_move: function(id, x, y) {
    var win = TW.windows[id];
    if (!win) return;
    TW.place(win, x, y);
    TW.fit();
  },

  tw_page_title__deps: ['$TW'],
  tw_page_title__proxy: 'sync',
  tw_page_title__sig: 'vii',
  tw_page_title: function(id, title) {
    var win = TW.windows[id];
    if (win && win.title) win.title.textContent = TW.text(title);
  },

  tw_page_minimize__deps: ['$TW'],
  tw_page_minimize__proxy: 'async',
  tw_page_minimize__sig: 'vii',
  tw_page_minimize: function(id, minimized) {
    var win = TW.windows[id];
    if (win) win.el.classList.toggle('tw-minimized', !!minimized);
    TW.fit();
  },

  tw_page_drag__deps: ['$TW'],
  tw_page_drag__proxy: 'async',
  tw_page_drag__sig: 'vi',
  tw_page_drag: function(id) {
    var win = TW.windows[id];
    if (win && (win.held & 1) && !win.drag) TW.startDrag(win, win.last[0], win.last[1]);
  },

  tw_page_menu__deps: ['$TW'],
  tw_page_menu__proxy: 'sync',
  tw_page_menu__sig: 'vii',
  tw_page_menu: function(id, items) { TW.openMenu(id, TW.text(items)); },

  tw_page_message_box__deps: ['$TW'],
  tw_page_message_box__proxy: 'sync',
  tw_page_message_box__sig: 'viiiiii',
  tw_page_message_box: function(text, caption, buttons, def, dismiss, answer) {
    TW.box(TW.text(text), TW.text(caption), TW.text(buttons), def, dismiss, answer);
  },

  tw_page_screen_size__proxy: 'sync',
  tw_page_screen_size__sig: 'i',
  tw_page_screen_size: function() {
    var w = Math.min(screen.width || 1024, 32767), h = Math.min(screen.height || 768, 65535);
    return (w << 16) | h;
  },

  // Module.tarnwick: what the page around the program uses.
  $TW__postset:
      'if (!ENVIRONMENT_IS_PTHREAD) {' +
      '  Module["tarnwick"] = {' +
      // Every window gets a close request, as its close box gives.
      '    closeAll: function() { if (TW.ended) return; for (var id in TW.windows) _tw_web_close(+id); },' +
      '    end: function() { TW.end(); },' +
      // Stops the program's threads: for a program that no longer answers.
      '    stop: function() { TW.end(); PThread.terminateAllThreads(); },' +
      '    windows: function() { return Object.keys(TW.windows).length; },' +
      '    frames: 0,' +
      '    firstFrame: 0' +
      '  };' +
      '  if (typeof window === "object")' +
      '    addEventListener("pagehide", function() { Module["tarnwick"].closeAll(); });' +
      '}',
};

autoAddDeps(TarnwickPage, '$TW');
mergeInto(LibraryManager.library, TarnwickPage);
