// The page: takes the input, has the worker compute its document with the
// project's own C++ (built to WebAssembly) and draws that document. Nothing
// here reads the input's format or runs any part of the chase.
'use strict';

const $ = (id) => document.getElementById(id);

// The name that error messages give an input typed or pasted on the page.
const TYPED_NAME = 'bemenet';
// A tableau with more cells is drawn in part: as many rows as fit.
const DRAWN_CELLS = 5000;
// Longer links are refused rather than cut: a long address is slow to set
// and browsers limit its length.
const LINK_LIMIT = 400000;
// A larger input is shown in part, read-only, until asked for whole: laying
// out a megabyte of text in the input area stops the page for seconds.
const EDIT_LIMIT = 200000;
const PREVIEW_BYTES = 20000;
// Typing settles for this long before the input is computed again.
const SETTLE_MS = 250;

const state = {
  bytes: new Uint8Array(0),
  computed: new Uint8Array(0), // the bytes of the latest request
  name: TYPED_NAME,
  whole: false, // a large input shown whole all the same
  doc: null,
  step: 0,
  worker: null,
  busy: false,
  asked: 0, // the id of the latest request; older answers are dropped
  timer: 0,
  hash: '', // the fragment this page wrote last
  onExercise: null, // practice.js's, while an exercise is being made
};

const encoder = new TextEncoder();
const decoder = new TextDecoder('utf-8');

// ---- bytes, base64 and the #in= fragment

function toBase64(bytes) {
  let binary = '';
  for (let i = 0; i < bytes.length; i += 0x8000) {
    binary += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
  }
  return btoa(binary);
}

// Takes both alphabets, with or without padding; null when text is not
// base64.
function fromBase64(text) {
  const plain = text.replace(/-/g, '+').replace(/_/g, '/');
  try {
    const binary = atob(plain + '='.repeat((4 - (plain.length % 4)) % 4));
    const bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
    return bytes;
  } catch {
    return null;
  }
}

function fragmentOf(bytes) {
  return '#in=' + toBase64(bytes).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

function linkOf(bytes) {
  return location.href.replace(/#.*$/, '') + fragmentOf(bytes);
}

function writeFragment() {
  const hash = fragmentOf(state.bytes);
  state.hash = hash.length <= LINK_LIMIT ? hash : '';
  history.replaceState(null, '', state.hash || location.pathname + location.search);
}

// The input a link carries, or null.
function readFragment() {
  const match = /^#in=(.*)$/.exec(location.hash);
  try {
    return match ? fromBase64(decodeURIComponent(match[1])) : null;
  } catch {
    return null; // a stray % in a link typed by hand
  }
}

// ---- the worker

let workerUrl = null;

function startWorker() {
  if (!workerUrl) {
    const parts = workerParts.map((part) => part.text + '\n');
    workerUrl = URL.createObjectURL(new Blob(parts, { type: 'text/javascript' }));
  }
  const worker = new Worker(workerUrl);
  worker.onmessage = (event) => answered(event.data);
  worker.onerror = (event) => {
    event.preventDefault();
    answered({ id: state.asked, failure: event.message || 'the worker could not start' });
  };
  return worker;
}

function compute() {
  clearTimeout(state.timer);
  state.onExercise = null;
  // A long computation of an input that has changed since is not waited for.
  if (state.busy) {
    state.worker.terminate();
    state.worker = null;
  }
  if (!state.worker) state.worker = startWorker();
  state.busy = true;
  const id = ++state.asked;
  state.computed = state.bytes;
  $('result-pane').dataset.state = 'working';
  $('status').textContent = 'Computing\u2026';
  state.worker.postMessage({ id, bytes: state.bytes, name: state.name });
}

// Asks the worker for an exercise made to order (see practice.js); its
// answer goes to onExercise. A computation still running is not waited for.
function askExercise(order, onExercise) {
  clearTimeout(state.timer);
  if (state.busy) stopWorker();
  if (!state.worker) state.worker = startWorker();
  state.busy = true;
  state.onExercise = onExercise;
  state.worker.postMessage({ id: ++state.asked, exercise: order });
}

function stopWorker() {
  state.worker.terminate();
  state.worker = null;
}

// The worker answers each input twice: the chase's document, then the
// checks (see worker.js).
function answered(answer) {
  if (answer.id !== state.asked) return;
  if (answer.part === 'exercise' || (answer.failure && state.onExercise)) {
    exerciseMade(answer);
    return;
  }
  if (answer.part === 'check') {
    checked(answer);
    return;
  }
  const pane = $('result-pane');
  pane.dataset.ms = String(Math.round(answer.ms || 0));
  if (answer.failure) {
    state.busy = false;
    stopWorker();
    pane.dataset.state = 'failed';
    $('status').textContent = 'The computation failed: ' + answer.failure;
    return;
  }
  const doc = JSON.parse(answer.text);
  draw(doc);
  $('status').textContent =
    doc.error === null
      ? `Computed in ${Math.round(answer.ms)} ms; checking the design\u2026`
      : 'No result: the input has an error.';
}

function exerciseMade(answer) {
  const onExercise = state.onExercise;
  state.busy = false;
  state.onExercise = null;
  if (answer.failure) stopWorker();
  onExercise(answer);
}

function checked(answer) {
  state.busy = false;
  const doc = state.doc;
  if (doc.error !== null) return;
  const ms = Math.round(answer.ms || 0);
  $('check').dataset.ms = String(ms);
  if (answer.failure) {
    stopWorker();
    drawCheck({ error: 'the computation failed: ' + answer.failure });
    $('status').textContent = `Computed in ${$('result-pane').dataset.ms} ms; the checks failed.`;
    return;
  }
  doc.check = JSON.parse(answer.text);
  drawCheck(doc.check, state.computed);
  $('status').textContent =
    `Computed in ${$('result-pane').dataset.ms} ms; the design checked in ${ms} ms.`;
}

// ---- taking input

function showInput() {
  const area = $('input');
  const part = state.bytes.length > EDIT_LIMIT && !state.whole;
  area.readOnly = part;
  $('large').hidden = !part;
  if (!part) {
    area.value = decoder.decode(state.bytes);
    return;
  }
  const head = state.bytes.subarray(0, PREVIEW_BYTES);
  area.value = decoder.decode(head.subarray(0, head.lastIndexOf(10) + 1));
  const lines = area.value.split('\n').length - 1;
  $('large-text').textContent =
    `This input has ${state.bytes.length} bytes; its first ${lines} lines are shown. ` +
    'The whole input is computed.';
}

function setInput(bytes, name) {
  state.bytes = bytes;
  state.name = name;
  state.whole = false;
  showInput();
  $('link-text').hidden = true;
  writeFragment();
  compute();
}

function typed() {
  state.bytes = encoder.encode($('input').value);
  $('example').value = '';
  clearTimeout(state.timer);
  state.timer = setTimeout(() => {
    writeFragment();
    compute();
  }, SETTLE_MS);
}

async function openFile(file) {
  const bytes = new Uint8Array(await file.arrayBuffer());
  $('example').value = '';
  setInput(bytes, file.name);
}

function showExample() {
  const chosen = examples.find((example) => example.name === $('example').value);
  if (chosen) setInput(encoder.encode(chosen.text), TYPED_NAME);
}

async function copyLink() {
  const status = $('link-status');
  const field = $('link-text');
  const link = linkOf(state.bytes);
  if (link.length > LINK_LIMIT) {
    status.textContent = 'This input is too large for a link; save it as a file instead.';
    return;
  }
  writeFragment();
  try {
    await navigator.clipboard.writeText(link);
    field.hidden = true;
    status.textContent = 'Link copied.';
  } catch {
    // Without clipboard access, the link is offered to copy by hand.
    field.value = link;
    field.hidden = false;
    field.focus();
    field.select();
    status.textContent = 'Copy the link below.';
  }
}

function goToErrorLine() {
  const line = state.doc && state.doc.error_line;
  if (!line) return;
  const area = $('input');
  const lines = area.value.split('\n');
  let start = 0;
  for (let i = 0; i < line - 1 && i < lines.length; ++i) start += lines[i].length + 1;
  const end = start + (lines[line - 1] || '').length;
  area.focus();
  area.setSelectionRange(start, end);
}

function downloadReport() {
  const bytes = fromBase64(state.doc.report);
  const url = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
  const link = document.createElement('a');
  link.href = url;
  link.download =
    state.name === TYPED_NAME ? 'report.txt' : state.name.replace(/\.txt$/i, '') + '-report.txt';
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 60000);
}

// ---- drawing

function cellNode(text, tag) {
  const cell = document.createElement(tag);
  if (text === 'a') {
    cell.className = 'a';
    cell.textContent = 'a';
  } else {
    const sub = document.createElement('sub');
    sub.textContent = text.slice(1);
    cell.className = 'b';
    cell.append('b', sub);
  }
  return cell;
}

// Draws rows of cells under the attributes' names; marks the changed cells
// ([row, column] pairs) and the complete row (from 1) when given. Rows from
// given on (from 0) were added by multivalued dependencies: labelled R<n>+,
// and those of added (from 0) as added in this step. Returns a note when
// only some rows fit.
function drawTableau(table, rows, attributes, changed, complete, given = Infinity, added = []) {
  const columns = attributes.length;
  const shown = columns
    ? Math.min(rows.length, Math.max(1, Math.floor(DRAWN_CELLS / columns)))
    : rows.length;
  const marked = new Set((changed || []).map(([row, column]) => row * columns + column));
  const fresh = new Set(added || []);
  const head = document.createElement('thead');
  const names = head.insertRow();
  names.append(document.createElement('th'));
  for (const name of attributes) {
    const th = document.createElement('th');
    th.scope = 'col';
    th.textContent = name;
    names.append(th);
  }
  const body = document.createElement('tbody');
  for (let r = 0; r < shown; ++r) {
    const tr = body.insertRow();
    const label = document.createElement('th');
    label.scope = 'row';
    label.textContent = 'R' + (r + 1);
    tr.append(label);
    if (r >= given) {
      label.textContent += '+';
      label.title = 'added by a multivalued dependency';
      tr.classList.add('added');
    }
    if (fresh.has(r)) {
      tr.classList.add('new');
      const hint = document.createElement('span');
      hint.className = 'visually-hidden';
      hint.textContent = ' (added in this pass)';
      label.append(hint);
    }
    if (r + 1 === complete) tr.classList.add('complete');
    rows[r].forEach((text, c) => {
      const td = cellNode(text, 'td');
      if (marked.has(r * columns + c)) {
        td.classList.add('changed');
        const hint = document.createElement('span');
        hint.className = 'visually-hidden';
        hint.textContent = ' (changed)';
        td.append(hint);
      }
      tr.append(td);
    });
  }
  table.replaceChildren(head, body);
  return shown < rows.length ? `Showing the first ${shown} of ${rows.length} rows.` : '';
}

function showNote(id, text) {
  $(id).textContent = text;
  $(id).hidden = !text;
}

function drawError(doc) {
  const failed = doc.error !== null;
  $('error').hidden = !failed;
  $('input').setAttribute('aria-invalid', String(failed));
  if (!failed) return;
  $('error-text').textContent = doc.error;
  $('error-line').hidden = !doc.error_line;
  $('error-line-number').textContent = doc.error_line || '';
}

function drawModel(doc) {
  $('attributes').textContent = doc.attributes.join(', ');
  $('schemas').replaceChildren(
    ...doc.schemas.map((names) => {
      const item = document.createElement('li');
      item.textContent = names.join(', ');
      return item;
    }),
  );
  // Multivalued dependencies, when the input has any, after the others.
  $('dependencies').textContent = doc.dependencies.concat(doc.mvds || []).join('\n');
}

function explanation(doc) {
  if (doc.lossless === null) {
    return (
      `The chase stopped at its limit (${doc.limits.rows} rows, ${doc.limits.work} ` +
      'operations) before any row held only a-symbols: it decided nothing.'
    );
  }
  if (doc.lossless) {
    return (
      `Row R${doc.complete_row} holds only a-symbols, so the join of the sub-schemas ` +
      'gives back the relation.'
    );
  }
  if (doc.final_tableau.length === 0) {
    return 'The tableau is empty: no row can hold only a-symbols.';
  }
  return (
    'No row holds only a-symbols. Read as a relation, the final tableau satisfies every ' +
    'dependency, yet the join of its projections holds the all-a row that it lacks: ' +
    'a counterexample.'
  );
}

function drawStep() {
  const doc = state.doc;
  const steps = doc.steps;
  const last = steps.length - 1;
  const i = state.step;
  const step = steps[i];
  $('step-label').textContent =
    i === 0 ? `Initial tableau, ${last} passes in all` : `Pass ${i} of ${last}`;
  // Marked rather than disabled, so that a button keeps the focus at an end.
  for (const id of ['step-first', 'step-prev'])
    $(id).setAttribute('aria-disabled', String(i === 0));
  for (const id of ['step-next', 'step-last'])
    $(id).setAttribute('aria-disabled', String(i === last));

  let note = '';
  if (step.tableau === null) {
    const drawn = steps.filter((s) => s.tableau !== null).length;
    note =
      `The tableau has ${doc.final_tableau.length} rows of ${doc.attributes.length} cells: ` +
      (drawn === 0
        ? 'too many to draw.'
        : drawn === 1
          ? 'it is drawn before the first pass only.'
          : `it is drawn up to pass ${drawn - 1} only.`);
    $('step-tableau').replaceChildren();
  } else {
    note = drawTableau(
      $('step-tableau'),
      step.tableau,
      doc.attributes,
      step.changed,
      0,
      doc.given_rows,
      step.added_rows,
    );
  }
  showNote('step-note', note);

  // The rows that multivalued dependencies added follow the merges, as in
  // the trace.
  const line = (text, className) => {
    const item = document.createElement('li');
    item.textContent = text;
    if (className) item.className = className;
    return item;
  };
  const added = step.added || [];
  const addedCount = step.added_count || 0;
  $('merges').replaceChildren(
    ...step.merges.map((text) => line(text, '')),
    ...added.map((text) => line(text, 'added')),
  );
  let mergeNote = '';
  if (i === 0)
    mergeNote = 'Before the first pass: an a-symbol where a sub-schema holds the attribute.';
  else if (step.merge_count === 0 && addedCount === 0) mergeNote = 'This pass changed nothing.';
  else {
    const notes = [];
    if (step.merges.length < step.merge_count) {
      notes.push(`${step.merge_count - step.merges.length} more merges`);
    }
    if (added.length < addedCount) notes.push(`${addedCount - added.length} more added rows`);
    if (notes.length) mergeNote = `${notes.join(' and ')} of this pass are not listed.`;
  }
  showNote('merges-note', mergeNote);
}

function setStep(i) {
  if (!state.doc || state.doc.error !== null) return;
  state.step = Math.max(0, Math.min(i, state.doc.steps.length - 1));
  drawStep();
}

function draw(doc) {
  state.doc = doc;
  const pane = $('result-pane');
  drawError(doc);
  // The report is lossless's, which reads functional dependencies only: it
  // may reject an input with multivalued ones.
  $('download').disabled = doc.error !== null || doc.report === null;
  showNote(
    'report-note',
    doc.error === null && doc.report === null
      ? 'No report: the report is the one lossless writes, and lossless reads functional ' +
          'dependencies only, so it rejects this input: ' +
          doc.report_error
      : '',
  );
  $('added-hint').hidden = doc.error !== null || !doc.mvds;
  if (doc.error !== null) {
    pane.dataset.state = 'error';
    return;
  }
  const verdict = $('verdict');
  if (doc.lossless === null) {
    verdict.textContent = 'not decided';
    verdict.lang = 'en';
    verdict.className = 'undecided';
  } else {
    verdict.textContent = doc.verdict;
    verdict.lang = 'hu';
    verdict.className = doc.lossless ? 'lossless' : 'lossy';
  }
  $('passes').textContent = String(doc.passes);
  $('why').textContent = explanation(doc);
  drawModel(doc);
  state.step = 0;
  drawStep();
  showNote(
    'final-note',
    drawTableau(
      $('final-tableau'),
      doc.final_tableau,
      doc.attributes,
      null,
      doc.complete_row,
      doc.given_rows,
    ),
  );
  // Null until the worker's second answer (see checked); drawCheck is in
  // check.js.
  drawCheck(doc.check, state.computed);
  pane.dataset.state = 'done';
}

// ---- wiring

function stepKeys(event) {
  const moves = {
    ArrowLeft: state.step - 1,
    ArrowRight: state.step + 1,
    Home: 0,
    End: Infinity,
  };
  if (!(event.key in moves)) return;
  event.preventDefault();
  setStep(moves[event.key]);
}

function listenForDrops() {
  const body = document.body;
  body.addEventListener('dragover', (event) => {
    event.preventDefault();
    body.classList.add('dragging');
  });
  body.addEventListener('dragleave', (event) => {
    if (event.relatedTarget === null) body.classList.remove('dragging');
  });
  body.addEventListener('drop', (event) => {
    event.preventDefault();
    body.classList.remove('dragging');
    const file = event.dataTransfer.files[0];
    if (file) {
      openFile(file);
    } else {
      $('example').value = '';
      setInput(encoder.encode(event.dataTransfer.getData('text/plain')), TYPED_NAME);
    }
  });
}

function start() {
  const select = $('example');
  select.append(new Option('(your input)', ''));
  for (const example of examples) select.append(new Option(example.name, example.name));

  $('input').addEventListener('input', typed);
  $('open').addEventListener('click', () => $('file').click());
  $('file').addEventListener('change', () => {
    if ($('file').files[0]) openFile($('file').files[0]);
    $('file').value = '';
  });
  select.addEventListener('change', showExample);
  $('link').addEventListener('click', copyLink);
  $('error-line').addEventListener('click', goToErrorLine);
  $('edit-whole').addEventListener('click', () => {
    state.whole = true;
    showInput();
    $('input').focus();
  });
  $('download').addEventListener('click', downloadReport);
  $('step-first').addEventListener('click', () => setStep(0));
  $('step-prev').addEventListener('click', () => setStep(state.step - 1));
  $('step-next').addEventListener('click', () => setStep(state.step + 1));
  $('step-last').addEventListener('click', () => setStep(Infinity));
  document.querySelector('.stepper').addEventListener('keydown', stepKeys);
  listenForDrops();
  window.addEventListener('hashchange', () => {
    if (location.hash === state.hash) return;
    const bytes = readFragment();
    if (bytes) {
      select.value = '';
      setInput(bytes, TYPED_NAME);
    }
  });

  const linked = readFragment();
  if (linked) {
    select.value = '';
    setInput(linked, TYPED_NAME);
  } else if (location.hash.startsWith('#seed=')) {
    select.value = ''; // an exercise's link: practice.js makes it
  } else {
    if (location.hash.startsWith('#in=')) {
      $('link-status').textContent = "The link's input could not be read; here is an example.";
    }
    select.value = examples[0].name;
    showExample();
  }
}

start();
