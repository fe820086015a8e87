// The page: takes the input, has the worker compute its document with the
// project's own C++ (built to WebAssembly) and draws that document. Nothing
// here reads the input's format or runs any part of the chase. Its texts are
// texts.js's, in the language that the switch at the top chose.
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
  docBytes: new Uint8Array(0), // the bytes that doc was computed of
  step: 0,
  worker: null,
  busy: false,
  asked: 0, // the id of the latest request; older answers are dropped
  timer: 0,
  hash: '', // the fragment this page wrote last
  onExercise: null, // practice.js's, while an exercise is being made
  // The text of an exercise (practice.js) whose answer is hidden until asked
  // for, or null: a document of any other input is shown.
  secret: null,
};

// The CSV table opened last, as the worker described it (see worker.js):
// null, or its file, the delimiter and rename asked for, the id of its
// request, and the documents of its reading, its latest progress and what
// it found; failure and stopped when it ended otherwise.
let table = null;

// The delimiter choice as the module takes it: a byte, 0 to find it.
const DELIMITERS = { '': 0, ',': 44, ';': 59, tab: 9 };

// The status lines: each element's text key and arguments, so that a
// change of language says them again.
const said = new Map();

function say(id, key, ...args) {
  said.set(id, [key, args]);
  $(id).textContent = key ? t(key, ...args) : '';
}

const encoder = new TextEncoder();
const decoder = new TextDecoder('utf-8');

function sameBytes(a, b) {
  return a.length === b.length && a.every((byte, i) => byte === b[i]);
}

// ---- bytes, base64 and the fragment: #in=<base64url>&lang=<hu|en>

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

// The fragment that opens the page on bytes in the page's language.
function fragmentOf(bytes) {
  const text = toBase64(bytes).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
  return `#in=${text}&lang=${language}`;
}

function linkOf(bytes) {
  return location.href.replace(/#.*$/, '') + fragmentOf(bytes);
}

function writeFragment() {
  const hash = fragmentOf(state.bytes);
  state.hash = hash.length <= LINK_LIMIT ? hash : '';
  history.replaceState(null, '', state.hash || location.pathname + location.search);
}

// The fragment's parameters, name to value; in either order, and a link
// with #in= alone, as the page wrote them before it spoke two languages,
// reads as well.
function fragmentParameters() {
  const parameters = new Map();
  for (const part of location.hash.replace(/^#/, '').split('&')) {
    const equals = part.indexOf('=');
    if (equals > 0) parameters.set(part.slice(0, equals), part.slice(equals + 1));
  }
  return parameters;
}

// The input a link carries, or null.
function readFragment() {
  const text = fragmentParameters().get('in');
  try {
    return text === undefined ? null : fromBase64(decodeURIComponent(text));
  } catch {
    return null; // a stray % in a link typed by hand
  }
}

// The language a link names, or null.
function linkLanguage() {
  const lang = fragmentParameters().get('lang');
  return LANGUAGES.includes(lang) ? lang : null;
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
    answered({ id: state.asked, failure: event.message || t('workerFailed') });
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
    tableStopped();
  }
  if (!state.worker) state.worker = startWorker();
  state.busy = true;
  const id = ++state.asked;
  state.computed = state.bytes;
  $('result-pane').dataset.state = 'working';
  say('status', 'computing');
  state.worker.postMessage({ id, bytes: state.bytes, name: state.name });
}

// Asks the worker for an exercise made to order (see practice.js); its
// answer goes to onExercise. A computation still running is not waited for.
function askExercise(order, onExercise) {
  clearTimeout(state.timer);
  if (state.busy) {
    stopWorker();
    tableStopped();
  }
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
  if (['table', 'progress', 'found'].includes(answer.part)) {
    tableAnswered(answer);
    return;
  }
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
    say('status', 'computationFailed', answer.failure);
    return;
  }
  const doc = JSON.parse(answer.text);
  state.docBytes = state.computed;
  draw(doc);
  if (doc.error === null) say('status', 'computedChecking', Math.round(answer.ms));
  else say('status', 'inputHasError');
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
    // Kept, so that a change of language draws the failure again.
    doc.check = { failure: answer.failure };
    drawCheck(doc.check, state.docBytes);
    say('status', 'checksFailed', $('result-pane').dataset.ms);
    return;
  }
  doc.check = JSON.parse(answer.text);
  drawCheck(doc.check, state.docBytes);
  say('status', 'computedChecked', $('result-pane').dataset.ms, ms);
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
  say('large-text', 'largeInput', state.bytes.length, lines);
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
  forgetTable();
  setInput(bytes, file.name);
}

function showExample() {
  const chosen = examples.find((example) => example.name === $('example').value);
  if (!chosen) return;
  forgetTable();
  setInput(encoder.encode(chosen.text), TYPED_NAME);
}

// ---- a CSV table: read and searched in the worker, which is handed the
// file itself; its input then goes the way of any other.

function isTable(file) {
  return /\.(csv|tsv)$/i.test(file.name) || /^text\/(csv|tab-separated-values)/.test(file.type);
}

function openTable(file, rename = false) {
  clearTimeout(state.timer);
  state.onExercise = null;
  if (state.busy) stopWorker();
  if (!state.worker) state.worker = startWorker();
  state.busy = true;
  const id = ++state.asked;
  $('example').value = '';
  table = {
    file,
    rename,
    id,
    read: null,
    progress: null,
    found: null,
    failure: null,
    stopped: false,
  };
  $('table').dataset.state = 'reading';
  drawTable();
  const delimiter = DELIMITERS[$('delimiter').value];
  state.worker.postMessage({ id, table: { file, delimiter, rename } });
}

function tableAnswered(answer) {
  if (answer.failure) {
    state.busy = false;
    stopWorker();
    table.failure = answer.failure;
    $('table').dataset.state = 'failed';
    drawTable();
    return;
  }
  const doc = JSON.parse(answer.text);
  if (answer.part === 'table') {
    table.read = doc;
    if (doc.error !== null) state.busy = false;
    $('table').dataset.state = doc.error === null ? 'searching' : 'error';
  } else if (answer.part === 'progress') {
    table.progress = doc;
  } else {
    table.found = doc;
    state.busy = false;
    $('table').dataset.state = 'found';
  }
  drawTable();
  if (answer.part !== 'found') return;
  // The input file of its dependencies, named as lossless-discover's output
  // would be saved: the judgement's messages and report name it so.
  const name = table.file.name.replace(/\.(csv|tsv)$/i, '') + '.txt';
  setInput(fromBase64(doc.text), name);
}

// A search cut short by another input.
function tableStopped() {
  if (!table || table.found || table.failure || (table.read && table.read.error !== null)) return;
  table.stopped = true;
  $('table').dataset.state = 'stopped';
  drawTable();
}

function forgetTable() {
  if (state.busy) tableStopped();
  table = null;
  drawTable();
}

function tableError(file, error) {
  const keys = {
    too_large: () => t('csvTooLarge', file, error.bytes, error.limit),
    empty: () => t('csvEmpty', file),
    no_rows: () => t('csvNoRows', file),
    quote: () => t('csvQuote', file, error.line),
    after_quote: () => t('csvAfterQuote', file, error.line),
    fields: () => t('csvFields', file, error.line, error.fields, error.columns),
    columns: () => t('csvColumns', file, error.columns, error.limit),
    too_many: () => t('csvTooMany', file, error.line),
    name: () =>
      t('csvName', file, error.column, shownName(error.name), t(NAME_FAULTS[error.fault])),
  };
  return keys[error.kind]();
}

const NAME_FAULTS = {
  empty: 'nameEmpty',
  comma: 'nameComma',
  control: 'nameControl',
  arrow: 'nameArrow',
  blank_end: 'nameBlankEnd',
  greater_than: 'nameGreaterThan',
  repeated: 'nameRepeated',
};

function renamedList(renames) {
  $('table-renamed').replaceChildren(
    ...renames.map((r) => {
      const item = document.createElement('li');
      item.textContent = t('tableRenamedItem', r.column, shownName(r.from), shownName(r.to));
      return item;
    }),
  );
}

// Draws the table's part of the input pane from what the worker said.
function drawTable() {
  const pane = $('table');
  pane.hidden = table === null;
  if (!table) return;
  const { file, read, progress, found } = table;
  const error = read && read.error;
  let status = t('tableReading', file.name);
  if (read && !error) {
    const delimiter =
      read.delimiter === '\t' ? t('tableTab') : t('tableDelimiter', read.delimiter);
    status = t(
      'tableRead',
      file.name,
      t('rowCount', read.rows),
      t('columnCount', read.columns),
      delimiter,
    );
    if (found) {
      status +=
        ' ' + t('tableFound', t('dependencyCount', found.dependencies), t('keyCount', found.keys));
      if (!found.complete) status += ' ' + t('tableIncomplete', found.searched_up_to);
    } else if (table.stopped) {
      status += ' ' + t('tableStopped');
    } else if (progress && progress.phase === 'level') {
      status += ' ' + t('tableLevel', progress.level, progress.checked, progress.of);
    } else if (!table.failure) {
      status += ' ' + t('tableSampling');
    }
  } else if (error) {
    status = '';
  } else if (table.stopped) {
    status += ' ' + t('tableStopped');
  }
  if (table.failure) status += ' ' + t('tableFailed', table.failure);
  $('table-status').textContent = status;

  const bar = $('table-progress');
  const searching = !found && !error && !table.failure && !table.stopped;
  bar.hidden = !searching;
  if (progress && progress.phase === 'level' && progress.of > 0) {
    bar.max = progress.of;
    bar.value = progress.checked;
  } else {
    bar.removeAttribute('value');
  }

  $('table-error').hidden = !error;
  $('table-error').textContent = error ? tableError(file.name, error) : '';
  const renames = error ? error.kind === 'name' && read.offer : read && read.renamed;
  const listed = Boolean(renames && renames.length);
  $('table-renamed-text').hidden = !listed;
  $('table-renamed-text').textContent = listed
    ? t(error ? 'tableOfferText' : 'tableRenamedText')
    : '';
  $('table-renamed').hidden = !listed;
  renamedList(listed ? renames : []);
  $('table-rename').hidden = !(error && error.kind === 'name');
}

async function copyLink() {
  const field = $('link-text');
  const link = linkOf(state.bytes);
  if (link.length > LINK_LIMIT) {
    say('link-status', 'linkTooLarge');
    return;
  }
  writeFragment();
  try {
    await navigator.clipboard.writeText(link);
    field.hidden = true;
    say('link-status', 'linkCopied');
  } catch {
    // Without clipboard access, the link is offered to copy by hand.
    field.value = link;
    field.hidden = false;
    field.focus();
    field.select();
    say('link-status', 'linkBelow');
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
      label.title = t('addedRow');
      tr.classList.add('added');
    }
    if (fresh.has(r)) {
      tr.classList.add('new');
      const hint = document.createElement('span');
      hint.className = 'visually-hidden';
      hint.textContent = t('addedInPass');
      label.append(hint);
    }
    if (r + 1 === complete) tr.classList.add('complete');
    rows[r].forEach((text, c) => {
      const td = cellNode(text, 'td');
      if (marked.has(r * columns + c)) {
        td.classList.add('changed');
        const hint = document.createElement('span');
        hint.className = 'visually-hidden';
        hint.textContent = t('changedCell');
        td.append(hint);
      }
      tr.append(td);
    });
  }
  table.replaceChildren(head, body);
  return shown < rows.length ? t('showingRows', shown, rows.length) : '';
}

// Hides the result but for its heading and status, or shows it.
function hideAnswer(hidden) {
  $('result-pane').classList.toggle('answer-hidden', hidden);
  $('answer-hidden').hidden = !hidden;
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

// A name as the notice shows it: control characters as \xNN, as the
// commands write them.
function shownName(name) {
  return name.replace(
    /[\u0000-\u001f\u007f-\u009f]/g,
    (c) => '\\x' + c.charCodeAt(0).toString(16).toUpperCase().padStart(2, '0'),
  );
}

// What the reader noticed in the input, as a notice above the result; made
// here the first time, as the page's markup has no place for it.

// A warning of the reader as the page says it, with how many more lines
// have the same.
function inputWarning(w) {
  const name = shownName(w.name || '');
  const text = {
    empty_name: () => t('warnEmptyName', w.line),
    arrow_in_schema: () => t('warnArrowInSchema', w.line, name),
    no_schema: () => t('warnNoSchema'),
    control_character: () => t('warnControlCharacter', w.line, name),
    not_utf8: () => t('warnNotUtf8', w.line, name),
  }[w.kind]();
  return w.more > 0 ? text + t('warnMore', w.more) : text;
}
function drawWarnings(doc) {
  let list = $('warnings');
  if (!list) {
    list = document.createElement('div');
    list.id = 'warnings';
    list.className = 'note warnings';
    $('status').after(list);
  }
  const warnings = doc.warnings || [];
  list.hidden = warnings.length === 0;
  list.replaceChildren(
    ...warnings.map((w) => {
      const item = document.createElement('p');
      item.textContent = inputWarning(w);
      return item;
    }),
  );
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
  if (doc.lossless === null) return t('whyUndecided', doc.limits.rows, doc.limits.work);
  if (doc.lossless) return t('whyLossless', doc.complete_row);
  if (doc.final_tableau.length === 0) return t('whyEmpty');
  return t('whyLossy');
}

function drawStep() {
  const doc = state.doc;
  const steps = doc.steps;
  const last = steps.length - 1;
  const i = state.step;
  const step = steps[i];
  $('step-label').textContent = i === 0 ? t('initialStep', last) : t('passOf', i, last);
  // Marked rather than disabled, so that a button keeps the focus at an end.
  for (const id of ['step-first', 'step-prev'])
    $(id).setAttribute('aria-disabled', String(i === 0));
  for (const id of ['step-next', 'step-last'])
    $(id).setAttribute('aria-disabled', String(i === last));

  let note = '';
  if (step.tableau === null) {
    const drawn = steps.filter((s) => s.tableau !== null).length;
    note =
      t('tableauSize', doc.final_tableau.length, doc.attributes.length) +
      (drawn === 0 ? t('drawnNever') : drawn === 1 ? t('drawnFirst') : t('drawnUpTo', drawn - 1));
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
  const moreMerges = step.merge_count - step.merges.length;
  const moreAdded = addedCount - added.length;
  if (i === 0) mergeNote = t('mergesInitial');
  else if (step.merge_count === 0 && addedCount === 0) mergeNote = t('passUnchanged');
  else if (moreMerges > 0 || moreAdded > 0) {
    const more = [];
    if (moreMerges > 0) more.push(t('moreMerges', moreMerges));
    if (moreAdded > 0) more.push(t('moreAdded', moreAdded));
    mergeNote = t('notListed', more.join(t('groupsAnd')));
  }
  showNote('merges-note', mergeNote);
}

function setStep(i) {
  if (!state.doc || state.doc.error !== null) return;
  state.step = Math.max(0, Math.min(i, state.doc.steps.length - 1));
  drawStep();
}

// Draws doc at its step (from 0).
function draw(doc, step = 0) {
  state.doc = doc;
  // An exercise's answer stays hidden; the student's own input, or any
  // other, shows its result.
  hideAnswer(state.secret !== null && sameBytes(state.docBytes, state.secret));
  const pane = $('result-pane');
  drawError(doc);
  drawWarnings(doc);
  // The report is lossless's, which reads functional dependencies only: it
  // may reject an input with multivalued ones.
  $('download').disabled = doc.error !== null || doc.report === null;
  showNote(
    'report-note',
    doc.error === null && doc.report === null
      ? t('noReport', doc.report_error)
      : '',
  );
  $('added-hint').hidden = doc.error !== null || !doc.mvds;
  if (doc.error !== null) {
    pane.dataset.state = 'error';
    return;
  }
  const verdict = $('verdict');
  if (doc.lossless === null) {
    verdict.textContent = t('notDecidedVerdict');
    verdict.lang = language;
    verdict.className = 'undecided';
  } else {
    verdict.textContent = doc.verdict;
    verdict.lang = 'hu';
    verdict.className = doc.lossless ? 'lossless' : 'lossy';
  }
  $('passes').textContent = String(doc.passes);
  $('why').textContent = explanation(doc);
  drawModel(doc);
  state.step = Math.min(step, doc.steps.length - 1);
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
  drawCheck(doc.check, state.docBytes);
  pane.dataset.state = 'done';
}

// ---- the language

// Speaks lang: the table's texts into the document, the link written with
// it, and the last document drawn again as it is (nothing is computed
// again; a computation under way draws in lang when it answers).
function setLanguage(lang) {
  language = lang;
  applyTexts();
  for (const code of LANGUAGES) {
    $(`lang-${code}`).setAttribute('aria-pressed', String(code === lang));
  }
  $('example').options[0].text = t('yourInput');
  for (const [id, [key, args]] of said) say(id, key, ...args);
  drawTable();
  if (state.hash) writeFragment();
  if (!state.doc) return;
  // While the next input is computed, the pane stays marked as working.
  const pane = $('result-pane');
  const was = pane.dataset.state;
  draw(state.doc, state.step);
  pane.dataset.state = was;
  // An input error leaves the checks drawn before it in place (see draw).
  if (state.doc.error !== null) redrawCheck();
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
    if (file && isTable(file)) {
      openTable(file);
    } else if (file) {
      openFile(file);
    } else {
      $('example').value = '';
      forgetTable();
      setInput(encoder.encode(event.dataTransfer.getData('text/plain')), TYPED_NAME);
    }
  });
}

function start() {
  const select = $('example');
  select.append(new Option('', ''));
  for (const code of LANGUAGES) {
    $(`lang-${code}`).addEventListener('click', () => {
      if (code !== language) setLanguage(code);
    });
  }
  for (const example of examples) select.append(new Option(example.name, example.name));

  $('input').addEventListener('input', typed);
  $('open').addEventListener('click', () => $('file').click());
  $('open-table').addEventListener('click', () => $('table-file').click());
  $('table-file').addEventListener('change', () => {
    if ($('table-file').files[0]) openTable($('table-file').files[0]);
    $('table-file').value = '';
  });
  $('table-rename').addEventListener('click', () => openTable(table.file, true));
  // Another delimiter reads the table shown again.
  $('delimiter').addEventListener('change', () => {
    if (table) openTable(table.file, table.rename);
  });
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
    const lang = linkLanguage();
    const bytes = readFragment();
    if (lang && lang !== language) setLanguage(lang);
    if (bytes && !sameBytes(bytes, state.bytes)) {
      select.value = '';
      forgetTable();
      setInput(bytes, TYPED_NAME);
    } else if (lang) writeFragment();
  });

  setLanguage(linkLanguage() || browserLanguage());
  const linked = readFragment();
  if (linked) {
    select.value = '';
    setInput(linked, TYPED_NAME);
  } else if (location.hash.startsWith('#seed=')) {
    select.value = ''; // an exercise's link: practice.js makes it
  } else {
    if (fragmentParameters().has('in')) say('link-status', 'linkUnread');
    select.value = examples[0].name;
    showExample();
  }
}

start();
