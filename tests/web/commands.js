// What the command-line tools say about an input, in the form the page shows
// it: the verdict as text, the number of passes, the final tableau as rows
// of "a" and "b<k>" cells and the design checks, all from lossless-check's
// JSON; the report's bytes from lossless; or the input error. For an input
// with multivalued dependencies, which lossless rejects, the verdict and the
// passes are lossless-trace's, and lossless's reason stands for the report.
'use strict';
const { spawnSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

// The name the page gives an input that comes from a link; the commands
// are run on a file of that name, so that their messages read the same.
const INPUT_NAME = 'bemenet';

function run(binDir, program, args, cwd) {
  // The trace's verdict in UTF-8, as the page shows it.
  const env = { ...process.env, LC_ALL: 'C.UTF-8' };
  const result = spawnSync(path.join(binDir, program), args, { cwd, env, maxBuffer: 1 << 30 });
  if (result.error) throw result.error;
  return result;
}

const VERDICTS = { true: 'veszteségmentes', false: 'nem veszteségmentes' };

// Runs lossless-check --json, and lossless for the report, on input (a
// Buffer) in a directory of its own. check is lossless-check's object.
// lossless-trace's output on an input with multivalued dependencies: each
// pass's merge lines and added-row lines, the row labels and cells of its
// last tableau and its verdict ('not decided' when the chase stopped at its
// limit).
function traced(binDir, dir) {
  const lines = run(binDir, 'lossless-trace', [INPUT_NAME], dir).stdout.toString('utf8').split('\n');
  const passes = [];
  let labels = [];
  let tableau = [];
  let table = false;
  for (const line of lines) {
    const row = /^R\d+\+?(?= )/.exec(line);
    if (row) {
      if (!table) {
        labels = [];
        tableau = [];
      }
      labels.push(row[0]);
      // a(  3) is "a", b(1,3) the b-symbol of row 1: "b1".
      tableau.push(
        [...line.matchAll(/([ab])\(\s*(\d+)(?:,\d+)?\)/g)].map(([, kind, row]) =>
          kind === 'a' ? 'a' : 'b' + row,
        ),
      );
    } else if (/^\d+\. menet$/.test(line)) {
      passes.push({ merges: [], added: [] });
    } else if (line.includes(' oszlop: ')) {
      passes[passes.length - 1].merges.push(line);
    } else if (line.includes(' => uj sor: ')) {
      passes[passes.length - 1].added.push(line);
    }
    table = Boolean(row);
  }
  const last = lines.filter((line) => line !== '').pop();
  return { passes, labels, tableau, verdict: last.includes('nem dontott') ? 'not decided' : last };
}

function fromCommands(binDir, input) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'lossless-page-'));
  try {
    fs.writeFileSync(path.join(dir, INPUT_NAME), input);
    const checked = run(binDir, 'lossless-check', ['--json', INPUT_NAME], dir);
    const [check] = JSON.parse(checked.stdout.toString('utf8'));
    const lossless = run(binDir, 'lossless', [INPUT_NAME, 'report'], dir);
    const mvds = check.error === undefined && check.mvds.length > 0;
    if (!mvds && (check.error === undefined) !== (lossless.status === 0)) {
      throw new Error(`lossless-check and lossless disagree on the input: ${check.error}`);
    }
    if (check.error !== undefined) return { error: check.error };
    const trace = mvds ? traced(binDir, dir) : null;
    return {
      error: null,
      verdict: trace ? trace.verdict : VERDICTS[check.lossless],
      passes: trace ? trace.passes.length : check.passes,
      finalTableau: trace ? trace.tableau : check.final_tableau,
      report: lossless.status === 0 ? fs.readFileSync(path.join(dir, 'report')) : null,
      reportError: lossless.status === 0 ? null : lossless.stderr.toString('utf8').trim(),
      trace,
      check,
    };
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

module.exports = { fromCommands, INPUT_NAME };
