// What the command-line tools say about an input, in the form the page shows
// it: the verdict as text, the number of passes, the final tableau as rows
// of "a" and "b<k>" cells, the report's bytes, or the input error.
'use strict';
const { spawnSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

// The name the page gives an input that comes from a link; the commands
// are run on a file of that name, so that their messages read the same.
const INPUT_NAME = 'bemenet';

function run(binDir, program, args, cwd) {
  const result = spawnSync(path.join(binDir, program), args, { cwd, maxBuffer: 1 << 30 });
  if (result.error) throw result.error;
  return result;
}

// The report's last line; the verdict's é is the byte 0xE9.
function verdictOf(report) {
  const lines = report.toString('latin1').split('\n');
  return lines[lines.length - 2];
}

const CELL = /([ab])\((?:  |(\d+),)\d+\)/g;
const ROW = /^R\d+  (?:[ab]\((?:  |\d+,)\d+\)  )*$/;

// The passes and the last tableau of a trace.
function readTrace(trace) {
  const lines = trace.toString('latin1').split('\n');
  const passes = lines.filter((line) => /^\d+\. menet$/.test(line)).length;
  let end = lines.length - 1;
  while (end >= 0 && !ROW.test(lines[end])) --end;
  let begin = end;
  while (begin > 0 && ROW.test(lines[begin - 1])) --begin;
  const rows = [];
  for (let i = begin; i <= end && end >= 0; ++i) {
    rows.push([...lines[i].matchAll(CELL)].map((m) => (m[1] === 'a' ? 'a' : 'b' + m[2])));
  }
  return { passes, finalTableau: rows };
}

// Runs lossless and lossless-trace on input (a Buffer) in a directory of
// its own.
function fromCommands(binDir, input) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'lossless-page-'));
  try {
    fs.writeFileSync(path.join(dir, INPUT_NAME), input);
    const lossless = run(binDir, 'lossless', [INPUT_NAME, 'report'], dir);
    if (lossless.status !== 0) {
      return { error: lossless.stderr.toString('latin1').replace(/\n$/, '') };
    }
    const report = fs.readFileSync(path.join(dir, 'report'));
    const trace = run(binDir, 'lossless-trace', [INPUT_NAME], dir);
    return { error: null, verdict: verdictOf(report), report, ...readTrace(trace.stdout) };
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

module.exports = { fromCommands, INPUT_NAME };
