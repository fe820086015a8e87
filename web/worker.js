// The page's worker: runs the WebAssembly build of the chase away from the
// page's thread. The module's script follows this one in the same blob and
// picks up Module from here.
'use strict';

var Module = {};
const started = new Promise((resolve) => {
  Module.onRuntimeInitialized = resolve;
});

// Hands the input's bytes and name to the module, returns its document as
// text.
function computeDocument(bytes, name) {
  const nameBytes = new TextEncoder().encode(name + '\0');
  const input = Module._malloc(bytes.length + 1);
  const label = Module._malloc(nameBytes.length);
  Module.HEAPU8.set(bytes, input);
  Module.HEAPU8.set(nameBytes, label);
  const text = Module.UTF8ToString(Module._lossless_lap(input, bytes.length, label));
  Module._free(label);
  Module._free(input);
  return text;
}

onmessage = async (event) => {
  await started;
  const { id, bytes, name } = event.data;
  const start = performance.now();
  try {
    const text = computeDocument(bytes, name);
    postMessage({ id, text, ms: performance.now() - start });
  } catch (failure) {
    // An abort (memory exhausted) leaves the module unusable; the page
    // starts a new worker for the next input.
    postMessage({ id, failure: String(failure), ms: performance.now() - start });
  }
};
