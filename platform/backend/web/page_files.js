// The page's side of the file dialogs and of printing (platform/dialogs/
// page_files.h, platform/print/page_printer.h): the browser's file picker,
// downloads of written files, and the browser's print of the picture.
var TarnwickFiles = {
  $TWF__deps: ['$TW', '$FS'],
  $TWF: {
    downloads: {}, // path -> written since opened

    // A box over the page with `body` and buttons [label, action]; the
    // first action that runs answers the waiting thread.
    box: function(title, body, buttons, answerPtr) {
      TW.style();
      var shade = document.createElement('div');
      shade.className = 'tw-shade';
      var box = document.createElement('div');
      box.className = 'tw-box tw-file';
      box.setAttribute('role', 'dialog');
      var bar = document.createElement('div');
      bar.className = 'tw-title';
      var span = document.createElement('span');
      span.textContent = title;
      bar.appendChild(span);
      var answered = false;
      var done = function(id) {
        if (answered) return;
        answered = true;
        shade.remove();
        TW.answer(answerPtr, id);
        if (TW.active && TW.windows[TW.active]) TW.windows[TW.active].el.focus();
      };
      var nav = document.createElement('nav');
      buttons.forEach(function(b) {
        var el = document.createElement('button');
        el.textContent = b[0];
        el.addEventListener('click', function() { b[1](done); });
        nav.appendChild(el);
      });
      shade.addEventListener('keydown', function(e) {
        e.stopPropagation();
        if (e.key === 'Escape') { e.preventDefault(); done(2); }
      });
      box.appendChild(bar);
      body.forEach(function(n) { box.appendChild(n); });
      box.appendChild(nav);
      shade.appendChild(box);
      document.body.appendChild(shade);
      (box.querySelector('input[type=text]') || nav.firstChild).focus();
      return done;
    },

    // A file name safe in one folder: no slashes, not "." or "..".
    leaf: function(name) {
      name = String(name).replace(/[\/\\\0]/g, '_');
      return name === '' || name === '.' || name === '..' ? 'untitled' : name;
    },

    pick: function(title, accept, namePtr, size, answerPtr) {
      var input = document.createElement('input');
      input.type = 'file';
      if (accept) input.accept = accept;
      input.style.display = 'none';
      var p = document.createElement('p');
      p.textContent = 'Choose a file from this computer.';
      var done = TWF.box(title || 'Open', [p, input], [
        ['Choose file...', function() { input.click(); }],
        ['Cancel', function(d) { d(2); }],
      ], answerPtr);
      input.addEventListener('change', function() {
        var file = input.files && input.files[0];
        if (!file) return;
        file.arrayBuffer().then(function(bytes) {
          var path = '/picked/' + TWF.leaf(file.name);
          try { FS.mkdir('/picked'); } catch (e) {}
          FS.writeFile(path, new Uint8Array(bytes));
          stringToUTF8(path, namePtr, size);
          done(1);
        }, function() { done(2); });
      });
    },

    save: function(title, initial, namePtr, size, answerPtr) {
      TWF.watch();
      var p = document.createElement('p');
      p.textContent = 'The file is downloaded when it is written. Its name:';
      var input = document.createElement('input');
      input.type = 'text';
      input.value = initial;
      input.style.margin = '0 16px 12px';
      var save = function(d) {
        var path = '/downloads/' + TWF.leaf(input.value);
        try { FS.mkdir('/downloads'); } catch (e) {}
        TWF.downloads[path] = false;
        stringToUTF8(path, namePtr, size);
        d(1);
      };
      var done = TWF.box(title || 'Save As', [p, input], [
        ['Save', save],
        ['Cancel', function(d) { d(2); }],
      ], answerPtr);
      input.addEventListener('keydown', function(e) {
        if (e.key === 'Enter') { e.preventDefault(); save(done); }
      });
    },

    // Files under /downloads/ the dialog named are downloaded each time the
    // program closes them after writing, or renames a written file to one.
    watch: function() {
      if (TWF.watching) return;
      TWF.watching = true;
      var write = FS.write, close = FS.close, rename = FS.rename;
      FS.write = function(stream, buffer, offset, length, position, canOwn) {
        var n = write.apply(FS, arguments);
        if (n > 0 && stream.path in TWF.downloads) TWF.downloads[stream.path] = true;
        return n;
      };
      FS.close = function(stream) {
        var path = stream.path;
        close.apply(FS, arguments);
        if (TWF.downloads[path]) {
          TWF.downloads[path] = false;
          TWF.download(path);
        }
      };
      FS.rename = function(from, to) {
        rename.apply(FS, arguments);
        if (to in TWF.downloads) TWF.download(to);
      };
    },

    download: function(path) {
      var blob = new Blob([FS.readFile(path)]);
      var a = document.createElement('a');
      a.href = URL.createObjectURL(blob);
      a.download = path.slice(path.lastIndexOf('/') + 1);
      document.body.appendChild(a);
      a.click();
      a.remove();
      setTimeout(function() { URL.revokeObjectURL(a.href); }, 60000);
    },

    // The job being printed: one sheet element per page, in a print-only
    // element that replaces the page on paper.
    sheets: null,

    sheet: function(page) {
      while (TWF.sheets.children.length <= page) {
        var s = document.createElement('div');
        s.className = 'tw-sheet';
        s.style.width = TWF.width / 100 + 'mm';
        s.style.height = TWF.height / 100 + 'mm';
        TWF.sheets.appendChild(s);
      }
      return TWF.sheets.children[page];
    },

    place: function(el, x, y) {
      el.style.left = x / 100 + 'mm';
      el.style.top = y / 100 + 'mm';
    },
  },

  tw_page_pick_file__deps: ['$TWF'],
  tw_page_pick_file__proxy: 'sync',
  tw_page_pick_file__sig: 'viiiii',
  tw_page_pick_file: function(title, accept, name, size, answer) {
    TWF.pick(TW.text(title), TW.text(accept), name, size, answer);
  },

  tw_page_save_file__deps: ['$TWF'],
  tw_page_save_file__proxy: 'sync',
  tw_page_save_file__sig: 'viiiii',
  tw_page_save_file: function(title, initial, name, size, answer) {
    TWF.save(TW.text(title), TW.text(initial), name, size, answer);
  },

  tw_page_print_begin__deps: ['$TWF'],
  tw_page_print_begin__proxy: 'sync',
  tw_page_print_begin__sig: 'vii',
  tw_page_print_begin: function(width, height) {
    var old = document.getElementById('tw-print');
    if (old) old.remove();
    var style = document.getElementById('tw-print-style');
    if (!style) {
      style = document.createElement('style');
      style.id = 'tw-print-style';
      style.textContent =
          '#tw-print{display:none}' +
          '@media print{@page{margin:0}body>*{display:none!important}' +
          'body>#tw-print{display:block!important}}' +
          '.tw-sheet{position:relative;overflow:hidden;page-break-after:always}' +
          '.tw-sheet>*{position:absolute;margin:0}' +
          '.tw-sheet img{image-rendering:pixelated}' +
          '.tw-sheet span{font:12pt serif;white-space:pre}';
      document.head.appendChild(style);
    }
    TWF.sheets = document.createElement('div');
    TWF.sheets.id = 'tw-print';
    TWF.width = width;
    TWF.height = height;
    document.body.appendChild(TWF.sheets);
  },

  // Lengths in hundredths of a millimetre; pixels 0x00RRGGBB, rows top down.
  tw_page_print_picture__deps: ['$TWF'],
  tw_page_print_picture__proxy: 'sync',
  tw_page_print_picture__sig: 'viiiiiiii',
  tw_page_print_picture: function(page, x, y, w, h, sw, sh, pixels) {
    var c = document.createElement('canvas');
    c.width = sw;
    c.height = sh;
    var g = c.getContext('2d');
    var img = g.createImageData(sw, sh);
    var src = new Uint32Array(wasmMemory.buffer, pixels, sw * sh), dst = img.data;
    for (var i = 0; i < src.length; i++) {
      var v = src[i];
      dst[4 * i] = v >> 16 & 255;
      dst[4 * i + 1] = v >> 8 & 255;
      dst[4 * i + 2] = v & 255;
      dst[4 * i + 3] = 255;
    }
    g.putImageData(img, 0, 0);
    var el = document.createElement('img');
    el.src = c.toDataURL('image/png');
    el.style.width = w / 100 + 'mm';
    el.style.height = h / 100 + 'mm';
    TWF.place(el, x, y);
    TWF.sheet(page).appendChild(el);
  },

  // Text in Windows-1252, `length` bytes.
  tw_page_print_text__deps: ['$TWF'],
  tw_page_print_text__proxy: 'sync',
  tw_page_print_text__sig: 'viiiii',
  tw_page_print_text: function(page, x, y, text, length) {
    var el = document.createElement('span');
    el.textContent = new TextDecoder('windows-1252').decode(new Uint8Array(wasmMemory.buffer).slice(text, text + length));
    TWF.place(el, x, y);
    TWF.sheet(page).appendChild(el);
  },

  // The browser's print of the sheets; they stay until the next job.
  tw_page_print_end__deps: ['$TWF'],
  tw_page_print_end__proxy: 'async',
  tw_page_print_end__sig: 'vi',
  tw_page_print_end: function(pages) {
    TWF.sheet(Math.max(pages, 1) - 1);
    window.print();
  },
};

autoAddDeps(TarnwickFiles, '$TWF');
mergeInto(LibraryManager.library, TarnwickFiles);
