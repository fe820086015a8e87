// Practice: an exercise made to order by the generator's search in the
// WebAssembly core (lossless_feladat), put in the input area with its
// answer hidden until asked for: hidden while the result shown is the
// exercise's (state.secret, which page.js's draw compares), so that an input
// of the student's own shows its result, and the exercise's text typed
// again hides it again. Its seed and order make a #seed= link that makes
// the same exercise anywhere. Uses page.js's $, state, encoder, setInput,
// hideAnswer and askExercise.
'use strict';

// A label whose text the language switch keeps in the page's language.
function practiceLabel(key) {
  const span = document.createElement('span');
  span.dataset.t = key;
  span.textContent = t(key);
  return span;
}


// The sizes offered, as the core accepts them (lap_attributumok and the
// others in web/page.h), and the ones first chosen.
const PRACTICE_SIZES = {
  attributes: { min: 3, max: 8, value: 5 },
  schemas: { min: 2, max: 5, value: 3 },
  dependencies: { min: 1, max: 10, value: 4 },
};
// The verdict as the link names it and as the core takes it.
const PRACTICE_VERDICTS = { either: -1, lossless: 1, lossy: 0 };

function practiceControl(key) {
  const label = document.createElement('label');
  label.className = 'pick';
  const field = document.createElement('input');
  field.type = 'number';
  field.id = 'practice-' + key;
  Object.assign(field, PRACTICE_SIZES[key]);
  label.append(practiceLabel('practice' + key[0].toUpperCase() + key.slice(1)), field);
  return label;
}

function buildPractice() {
  const box = $('practice');
  const legend = document.createElement('legend');
  legend.append(practiceLabel('practiceLegend'));
  const verdictLabel = document.createElement('label');
  verdictLabel.className = 'pick';
  const verdict = document.createElement('select');
  verdict.id = 'practice-verdict';
  for (const key of Object.keys(PRACTICE_VERDICTS)) {
    const option = new Option(t('practice' + key[0].toUpperCase() + key.slice(1)), key);
    option.dataset.t = 'practice' + key[0].toUpperCase() + key.slice(1);
    verdict.append(option);
  }
  verdictLabel.append(practiceLabel('practiceVerdict'), verdict);
  const make = document.createElement('button');
  make.type = 'button';
  make.id = 'new-exercise';
  make.dataset.t = 'practiceMake';
  make.textContent = t('practiceMake');
  const status = document.createElement('p');
  status.id = 'practice-status';
  status.className = 'status';
  status.setAttribute('role', 'status');
  status.setAttribute('aria-live', 'polite');
  const controls = document.createElement('div');
  controls.className = 'toolbar';
  controls.append(
    practiceControl('attributes'),
    practiceControl('schemas'),
    practiceControl('dependencies'),
    verdictLabel,
    make,
  );
  box.append(legend, controls, status);
  make.addEventListener('click', () => {
    const seed = crypto.getRandomValues(new Uint32Array(1))[0];
    makeExercise({ ...chosenOrder(), seed: String(seed) });
  });

  const bar = $('answer-hidden');
  const note = document.createElement('p');
  note.dataset.t = 'practiceHidden';
  note.textContent = t('practiceHidden');
  const show = document.createElement('button');
  show.type = 'button';
  show.id = 'show-answer';
  show.dataset.t = 'practiceShow';
  show.textContent = t('practiceShow');
  show.addEventListener('click', showAnswer);
  bar.append(note, show);
}

function chosenOrder() {
  const order = {};
  for (const key of Object.keys(PRACTICE_SIZES)) order[key] = Number($('practice-' + key).value);
  order.verdict = $('practice-verdict').value;
  return order;
}

function seedFragment(order) {
  const params = new URLSearchParams();
  for (const key of ['seed', 'attributes', 'schemas', 'dependencies', 'verdict']) {
    params.set(key, String(order[key]));
  }
  return '#seed=' + params.toString().slice('seed='.length);
}

// The order a #seed= link holds, the controls' choices standing for what
// it leaves out; null for any other address.
function linkedOrder() {
  if (!location.hash.startsWith('#seed=')) return null;
  const params = new URLSearchParams(location.hash.slice(1));
  const order = chosenOrder();
  order.seed = params.get('seed');
  for (const key of Object.keys(PRACTICE_SIZES)) {
    if (params.has(key)) order[key] = Number(params.get(key));
  }
  if (params.has('verdict')) order.verdict = params.get('verdict');
  return order;
}

// Asked for, the exercise's answer stays shown.
function showAnswer() {
  state.secret = null;
  hideAnswer(false);
}

function makeExercise(order) {
  // Shown in the controls, so that the next exercise is ordered alike.
  for (const key of Object.keys(PRACTICE_SIZES)) {
    if (Number.isInteger(order[key])) $('practice-' + key).value = String(order[key]);
  }
  if (order.verdict in PRACTICE_VERDICTS) $('practice-verdict').value = order.verdict;
  $('practice-status').textContent = t('practiceMaking');
  $('new-exercise').disabled = true;
  const verdict = order.verdict in PRACTICE_VERDICTS ? PRACTICE_VERDICTS[order.verdict] : 9;
  const asked = {
    seed: String(order.seed),
    attributes: order.attributes | 0,
    schemas: order.schemas | 0,
    dependencies: order.dependencies | 0,
    verdict,
  };
  askExercise(asked, (answer) => practiceMade(order, answer));
}

function practiceMade(order, answer) {
  $('new-exercise').disabled = false;
  const status = $('practice-status');
  const doc = answer.failure ? { error: answer.failure } : JSON.parse(answer.text);
  if (doc.error !== null) {
    status.textContent = t('practiceFailed') + doc.error;
    // Asking stopped any computation of the input shown: it starts again.
    // A link's exercise found the page empty: it shows an example instead.
    if (state.bytes.length > 0) {
      compute();
    } else {
      $('example').value = examples[0].name;
      showExample();
    }
    return;
  }
  $('example').value = '';
  // The result of the input before it is hidden too while the exercise is
  // computed.
  state.secret = encoder.encode(doc.text);
  hideAnswer(true);
  setInput(state.secret, TYPED_NAME);
  // The address makes this exercise again rather than show its text.
  const fragment = seedFragment({ ...order, seed: doc.seed });
  state.hash = fragment;
  history.replaceState(null, '', fragment);
  const link = document.createElement('a');
  link.id = 'practice-link';
  link.href = location.href;
  link.textContent = t('practiceLink');
  status.replaceChildren(t('practiceMade', doc.seed) + ' ', link);
}

function startPractice() {
  buildPractice();
  window.addEventListener('hashchange', () => {
    if (location.hash === state.hash) return;
    const order = linkedOrder();
    if (order) makeExercise(order);
  });
  const order = linkedOrder();
  if (order) makeExercise(order);
}

startPractice();
