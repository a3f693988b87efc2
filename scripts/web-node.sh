#!/bin/bash
# Runs a program built for the browser (prog.js, preset web) under node.
# Node 20's fetch would take the .wasm beside the program for a URL;
# nodesource's node does not look in Debian's folder of node modules.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
exec node --no-experimental-fetch "$@"
