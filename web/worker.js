// The page's worker: runs the WebAssembly build of the chase and the checks
// away from the page's thread. The module's script follows this one in the
// same blob and picks up Module from here.
'use strict';

var Module = {};
const started = new Promise((resolve) => {
  Module.onRuntimeInitialized = resolve;
});

// Hands the input's bytes and name to one of the module's entries
// (lossless_lap or lossless_check), returns its document as text.
function computeDocument(entry, bytes, name) {
  const nameBytes = new TextEncoder().encode(name + '\0');
  const input = Module._malloc(bytes.length + 1);
  const label = Module._malloc(nameBytes.length);
  Module.HEAPU8.set(bytes, input);
  Module.HEAPU8.set(nameBytes, label);
  const text = Module.UTF8ToString(entry(input, bytes.length, label));
  Module._free(label);
  Module._free(input);
  return text;
}

// An exercise made to order (lossless_feladat): one answer, its document.
function makeExercise(id, order) {
  const start = performance.now();
  const seed = new TextEncoder().encode(order.seed + '\0');
  const text = Module._malloc(seed.length);
  Module.HEAPU8.set(seed, text);
  try {
    const doc = Module._lossless_feladat(
      text,
      order.attributes,
      order.schemas,
      order.dependencies,
      order.verdict,
    );
    const answer = Module.UTF8ToString(doc);
    postMessage({ id, part: 'exercise', text: answer, ms: performance.now() - start });
  } catch (failure) {
    postMessage({ id, part: 'exercise', failure: String(failure), ms: performance.now() - start });
  }
  Module._free(text);
}

// A CSV table's dependencies (lossless_csv and the steps after it): the
// file's reading first (its rows and columns, or why it cannot be read),
// then the search's progress about every tenth of a second, then what it
// found. A file too large is not read at all: the module says so from its
// size. The file itself comes in the message, so that the page never holds
// its bytes.
const STEP_MS = 100;

async function findDependencies(id, { file, delimiter, rename }) {
  let part = 'table';
  const start = performance.now();
  try {
    const name = new TextEncoder().encode(file.name + '\0');
    const label = Module._malloc(name.length);
    Module.HEAPU8.set(name, label);
    let input = 0;
    if (file.size <= Module._lossless_csv_korlat()) {
      const bytes = new Uint8Array(await file.arrayBuffer());
      input = Module._malloc(bytes.length + 1);
      Module.HEAPU8.set(bytes, input);
    }
    const read = Module.UTF8ToString(
      Module._lossless_csv(input, file.size, label, delimiter, rename ? 1 : 0),
    );
    Module._free(label);
    if (input) Module._free(input);
    postMessage({ id, part, text: read, ms: performance.now() - start });
    if (JSON.parse(read).error !== null) return;
    part = 'progress';
    for (;;) {
      const progress = Module.UTF8ToString(Module._lossless_csv_lep(STEP_MS));
      if (JSON.parse(progress).done) break;
      postMessage({ id, part, text: progress, ms: performance.now() - start });
    }
    part = 'found';
    const found = Module.UTF8ToString(Module._lossless_csv_eredmeny());
    postMessage({ id, part, text: found, ms: performance.now() - start });
  } catch (failure) {
    postMessage({ id, part, failure: String(failure), ms: performance.now() - start });
  }
}

// Two answers to each input: the chase's document first, then the checks,
// which can take much longer, so that the page draws the chase meanwhile.
onmessage = async (event) => {
  await started;
  if (event.data.exercise) {
    makeExercise(event.data.id, event.data.exercise);
    return;
  }
  if (event.data.table) {
    await findDependencies(event.data.id, event.data.table);
    return;
  }
  const { id, bytes, name } = event.data;
  let part = 'document';
  let start = performance.now();
  try {
    const text = computeDocument(Module._lossless_lap, bytes, name);
    postMessage({ id, part, text, ms: performance.now() - start });
    part = 'check';
    start = performance.now();
    const check = computeDocument(Module._lossless_check, bytes, name);
    postMessage({ id, part, text: check, ms: performance.now() - start });
  } catch (failure) {
    // An abort (memory exhausted) leaves the module unusable; the page
    // starts a new worker for the next input.
    postMessage({ id, part, failure: String(failure), ms: performance.now() - start });
  }
};
