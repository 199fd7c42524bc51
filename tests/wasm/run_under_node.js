// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

// Runs a test program of the browser build under Node, with the arguments
// that follow its path, and ends with its exit status. Qt's browser build
// makes every program a module that a page starts, so it is started here as
// a page would.
//   node --no-experimental-fetch run_under_node.js PROGRAM.js [ARGUMENT...]
"use strict";
const path = require("path");

const program = path.resolve(process.argv[2]);
const createInstance = require(program);
createInstance({
    arguments: process.argv.slice(3),
    locateFile: (file) => path.join(path.dirname(program), file),
    print: (text) => console.log(text),
    printErr: (text) => console.error(text),
    // The program's exit status is the test run's verdict.
    quit: (status) => process.exit(status),
    onExit: (status) => process.exit(status),
    onAbort: (what) => {
        console.error("aborted: " + what);
        process.exit(134);
    }
}).catch((error) => {
    console.error(error);
    process.exit(1);
});
