// Starts the program of the page (its script is named by data-program) once
// the page is cross-origin isolated, which threads need: by the host's own
// headers, else through the site's service worker (isolation.js) and one
// reload. Shows the program's console output, its end, and a stop button.
(function () {
  'use strict';
  var program = document.currentScript.dataset.program;
  var status = document.getElementById('tw-status');
  var stop = document.getElementById('tw-stop');
  var output = document.getElementById('tw-console');
  var reloaded = 'tarnwick-isolation-reload';
  var ended = false;

  function say(text, error) {
    status.textContent = text;
    status.className = error ? 'tw-error' : '';
  }

  // The console keeps its last 256 K characters.
  function write(text) {
    var all = output.textContent + text + '\n';
    if (all.length > 262144) all = all.slice(all.length - 262144);
    output.textContent = all;
    output.scrollTop = output.scrollHeight;
  }

  function cannot(why) {
    say('This browser cannot run this program: ' + why, true);
  }

  function end(text, error) {
    if (ended) return;
    ended = true;
    stop.disabled = true;
    if (window.Module && Module.tarnwick) Module.tarnwick.end();
    say(text, error);
  }

  // Standard input: a line of the browser's prompt box at a time, its bytes
  // in UTF-8 and a newline; Cancel ends the input. One read takes one line
  // (undefined ends the read), so each line asks once.
  var typed = null;
  function input() {
    if (typed === null) {
      var line = window.prompt('Input: ');
      if (line === null) return null;
      typed = Array.from(new TextEncoder().encode(line + '\n'));
    }
    if (!typed.length) {
      typed = null;
      return undefined;
    }
    return typed.shift();
  }

  function start() {
    sessionStorage.removeItem(reloaded);
    window.Module = {
      print: write,
      printErr: write,
      stdin: input,
      onRuntimeInitialized: function () {
        say('Running');
        stop.disabled = false;
      },
      onExit: function (code) {
        end('The program ended (exit status ' + code + ').', code !== 0);
      },
      onAbort: function (what) {
        end('The program stopped on an error: ' + what, true);
      },
    };
    window.addEventListener('error', function (e) {
      end('The program stopped on an error: ' + (e.message || e), true);
    });
    stop.addEventListener('click', function () {
      if (ended || !Module.tarnwick) return;
      Module.tarnwick.stop();
      end('Stopped.');
    });
    // The fonts first: their loader puts them into the program's files
    // before its main starts (scripts added here run in the order added).
    var fonts = document.createElement('script');
    fonts.src = 'tarnwick-fonts.js';
    fonts.async = false;
    fonts.onerror = function () {
      write('tarnwick: the fonts could not be loaded (tarnwick-fonts.js); text is drawn in ' +
            'the built-in face');
    };
    document.body.appendChild(fonts);
    var script = document.createElement('script');
    script.src = program;
    script.async = false;
    script.onerror = function () {
      end('The program could not be loaded (' + program + ').', true);
    };
    document.body.appendChild(script);
  }

  // The program's copies to its canvases use WebAssembly SIMD (a module of
  // one SIMD instruction: i8x16.popcnt).
  var simd = typeof WebAssembly === 'object' && WebAssembly.validate(new Uint8Array(
      [0, 97, 115, 109, 1, 0, 0, 0, 1, 5, 1, 96, 0, 1, 123, 3, 2, 1, 0, 10, 10, 1, 8, 0, 65, 0,
       253, 15, 253, 98, 11]));
  if (!simd) {
    cannot('it has no WebAssembly SIMD, which the program needs (Chrome and Edge 91, ' +
           'Firefox 89, Safari 16.4 and later have it).');
    return;
  }
  if (window.crossOriginIsolated && typeof SharedArrayBuffer === 'function') {
    start();
    return;
  }
  var noThreads = 'it offers no SharedArrayBuffer to this page, and the program needs it ' +
                  'for its threads. ';
  if (!window.isSecureContext || !navigator.serviceWorker) {
    cannot(noThreads + 'Open the page over https or from this computer (http://127.0.0.1), ' +
           'or serve it with the headers Cross-Origin-Opener-Policy: same-origin and ' +
           'Cross-Origin-Embedder-Policy: require-corp.');
    return;
  }
  if (sessionStorage.getItem(reloaded)) {
    sessionStorage.removeItem(reloaded);
    cannot(noThreads + 'Its site\u2019s service worker did not give the page cross-origin ' +
           'isolation (service workers blocked, or the browser too old).');
    return;
  }
  say('Preparing the page\u2026');
  navigator.serviceWorker.register('isolation.js').then(function () {
    return navigator.serviceWorker.ready;
  }).then(function () {
    sessionStorage.setItem(reloaded, '1');
    location.reload();
  }, function (e) {
    cannot(noThreads + 'Its service worker could not start (' + e + ').');
  });
})();
