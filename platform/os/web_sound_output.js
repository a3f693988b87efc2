// The page's side of the browser's sound streams (web_sound_output.cpp): an
// AudioContext for each rate, and for each ring an AudioWorkletNode that
// plays it from the program's shared memory. Browsers start audio only
// after a user gesture: until the first click or key the page says that
// sound waits for one (and the writer keeps the program's timing itself).

var TarnwickSound = {
  $TWSound: {
    contexts: {},  // rate -> {context, ready: promise of the worklet module}
    rings: [],     // addresses of the rings given to the page
    notice: null,
    listening: false,

    // The worklet: plays a ring (sound_ring.h: write, read, heard, frames,
    // channels, rate, samples), moves its read position on, and counts the
    // frames of blocks that were not all silence.
    processor:
        'class TarnwickRing extends AudioWorkletProcessor {' +
        '  constructor(options) {' +
        '    super();' +
        '    var o = options.processorOptions;' +
        '    this.h = new Int32Array(o.memory, o.ring, 7);' +
        '    this.ring = o.ring;' +
        '    this.s = new Int16Array(o.memory);' +
        '  }' +
        '  process(inputs, outputs) {' +
        '    var out = outputs[0], h = this.h;' +
        '    var r = Atomics.load(h, 1);' +
        '    var n = Math.min((Atomics.load(h, 0) - r) | 0, out[0].length);' +
        '    if (n <= 0) return true;' +
        '    var mask = h[3] - 1, ch = h[4], base = (this.ring + h[6]) >> 1, s = this.s;' +
        '    var loud = 0;' +
        '    for (var c = 0; c < out.length; c++) {' +
        '      var o = out[c], k = c < ch ? c : ch - 1;' +
        '      for (var i = 0; i < n; i++) {' +
        '        var v = s[base + ((r + i) & mask) * ch + k];' +
        '        loud |= v;' +
        '        o[i] = v / 32768;' +
        '      }' +
        '    }' +
        // A flush moved the position meanwhile: what was read is stale.
        '    if (Atomics.compareExchange(h, 1, r, (r + n) | 0) === r) {' +
        '      if (loud) Atomics.add(h, 2, n);' +
        '    } else for (var c = 0; c < out.length; c++) out[c].fill(0);' +
        '    return true;' +
        '  }' +
        '}' +
        'registerProcessor("tarnwick-ring", TarnwickRing);',

    say: function() {
      var waiting = false;
      for (var rate in TWSound.contexts)
        if (TWSound.contexts[rate].context.state !== 'running') waiting = true;
      if (!TWSound.notice) {
        if (!waiting) return;
        var n = document.createElement('span');
        n.id = 'tw-sound';
        var status = document.getElementById('tw-status');
        if (status) status.insertAdjacentElement('afterend', n);
        else document.body.insertBefore(n, document.body.firstChild);
        TWSound.notice = n;
      }
      TWSound.notice.textContent = waiting ? 'Sound waits for a click or a key on the page.' : '';
      TWSound.notice.hidden = !waiting;
    },

    resume: function() {
      for (var rate in TWSound.contexts) {
        var c = TWSound.contexts[rate].context;
        if (c.state === 'suspended') c.resume();
      }
    },

    context: function(rate) {
      var entry = TWSound.contexts[rate];
      if (entry) return entry;
      var context = new AudioContext({sampleRate: rate});
      var url = URL.createObjectURL(new Blob([TWSound.processor], {type: 'text/javascript'}));
      entry = {context: context, ready: context.audioWorklet.addModule(url)};
      TWSound.contexts[rate] = entry;
      context.onstatechange = TWSound.say;
      if (!TWSound.listening) {
        TWSound.listening = true;
        ['pointerdown', 'keydown', 'touchend'].forEach(function(type) {
          addEventListener(type, TWSound.resume, true);
        });
      }
      TWSound.say();
      return entry;
    },

    attach: function(ring) {
      var h = new Int32Array(wasmMemory.buffer, ring, 7);
      var channels = h[4], rate = h[5];
      var entry = TWSound.context(rate);
      TWSound.rings.push(ring);
      entry.ready.then(function() {
        var node = new AudioWorkletNode(entry.context, 'tarnwick-ring', {
          numberOfInputs: 0,
          outputChannelCount: [channels],
          processorOptions: {memory: wasmMemory.buffer, ring: ring},
        });
        node.connect(entry.context.destination);
      }, function(e) {
        err('tarnwick: the page cannot play sounds: ' + e);
      });
    },
  },

  tw_sound_attach__deps: ['$TWSound'],
  tw_sound_attach__proxy: 'sync',
  tw_sound_attach__sig: 'ii',
  tw_sound_attach: function(ring) {
    if (typeof AudioContext !== 'function' || typeof AudioWorkletNode !== 'function') return 0;
    try {
      TWSound.attach(ring);
    } catch (e) {
      err('tarnwick: the page cannot play sounds: ' + e);
      return 0;
    }
    return 1;
  },

  // Module.tarnwickSound(): the rings the page plays, for its tests.
  $TWSound__postset:
      'if (!ENVIRONMENT_IS_PTHREAD) Module["tarnwickSound"] = function() {' +
      '  return TWSound.rings.map(function(ring) {' +
      '    var h = new Int32Array(wasmMemory.buffer, ring, 7);' +
      '    return {rate: h[5], channels: h[4], heard: h[2],' +
      '            state: TWSound.contexts[h[5]].context.state};' +
      '  });' +
      '};',
};

mergeInto(LibraryManager.library, TarnwickSound);
