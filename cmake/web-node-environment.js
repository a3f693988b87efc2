// Programs built for the browser and run under node (the tests) see node's
// environment, as native programs see theirs.
if (typeof process === 'object' && typeof ENV === 'object') {
  Module['preRun'] = Module['preRun'] || [];
  Module['preRun'].push(function() {
    for (var name in process.env) ENV[name] = process.env[name];
  });
}
