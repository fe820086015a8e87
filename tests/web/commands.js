// What the command-line tools say about an input, in the form the page shows
// it: the verdict as text, the number of passes, the final tableau as rows
// of "a" and "b<k>" cells and the design checks, all from lossless-check's
// JSON; the report's bytes from lossless; or the input error.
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

const VERDICTS = { true: 'veszteségmentes', false: 'nem veszteségmentes' };

// Runs lossless-check --json, and lossless for the report, on input (a
// Buffer) in a directory of its own. check is lossless-check's object.
function fromCommands(binDir, input) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'lossless-page-'));
  try {
    fs.writeFileSync(path.join(dir, INPUT_NAME), input);
    const checked = run(binDir, 'lossless-check', ['--json', INPUT_NAME], dir);
    const [check] = JSON.parse(checked.stdout.toString('utf8'));
    const lossless = run(binDir, 'lossless', [INPUT_NAME, 'report'], dir);
    if ((check.error === undefined) !== (lossless.status === 0)) {
      throw new Error(`lossless-check and lossless disagree on the input: ${check.error}`);
    }
    if (check.error !== undefined) return { error: check.error };
    return {
      error: null,
      verdict: VERDICTS[check.lossless],
      passes: check.passes,
      finalTableau: check.final_tableau,
      report: fs.readFileSync(path.join(dir, 'report')),
      check,
    };
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

module.exports = { fromCommands, INPUT_NAME };
