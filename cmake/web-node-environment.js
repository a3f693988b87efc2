// Programs built for the browser and run under node (the tests) see node's
// environment, as native programs see theirs.
if (typeof process === 'object') {
  Module['preRun'] = Module['preRun'] || [];
  Module['preRun'].push(function() {
    for (var name in process.env) ENV[name] = process.env[name];
    // dup2 opens the file again by name, with the flags it was made with:
    // a file made by mkstemp (O_CREAT | O_EXCL) could not be duplicated, so
    // GoogleTest's capture of stderr saw nothing.
    var dup = SYSCALLS.doDup;
    SYSCALLS.doDup = function(path, flags, suggestFD) {
      return dup(path, flags & ~(128 | 512), suggestFD); // O_EXCL, O_TRUNC
    };
  });
}
