// The design checks on the page: draws the object that lossless-check --json
// gives an input (the document's check member) into #check. It decides
// nothing: every answer, and every "not decided", is the C++ core's. Uses $
// and cellNode from page.js, and t and textWith from texts.js.
'use strict';

// Items of a list, or rows of a table, drawn before "Show more" is asked for:
// a list of a million dependencies would stop the page for seconds.
const LISTED = 200;
// The forms in order, to name the first one a sub-schema does not reach.
const FORMS = ['1NF', '2NF', '3NF', 'BCNF', '4NF'];
// The forms whose row says there is no violation: the highest there is
// without multivalued dependencies, and with them.
const HIGHEST = new Set(['BCNF', '4NF']);
// Text keys of the answers true, false and null.
const PRESERVED = { true: 'preserved', false: 'preservedNot', null: 'undecided' };

function make(tag, className, text) {
  const node = document.createElement(tag);
  if (className) node.className = className;
  if (text !== undefined) node.textContent = text;
  return node;
}

function paragraph(text, className) {
  return make('p', className, text);
}

// Names as the input writes them, each in an element of its own, comma
// between: A,B
function namesNode(names, className) {
  const node = make('span', className);
  names.forEach((name, i) => {
    if (i > 0) node.append(',');
    node.append(make('span', 'name', name));
  });
  return node;
}

// A set of attributes: {A,B}
function setNode(names) {
  const node = make('span', 'set');
  node.append('{', namesNode(names, 'names'), '}');
  return node;
}

// A dependency as the input writes it: A,B->C
function dependencyNode(dependency) {
  const node = make('span', 'dep');
  node.append(
    namesNode(dependency.left, 'left'),
    make('span', 'arrow', '->'),
    make('span', 'name right', dependency.right),
  );
  return node;
}

// A violation as lossless-check's JSON gives it: a functional dependency
// (its right side one name), or a multivalued one, X->>Y (a list of names),
// the witness of a BCNF schema not in 4NF.
function violationNode(violation) {
  return Array.isArray(violation.right) ? mvdNode(violation) : dependencyNode(violation);
}

function schemaNode(check, i) {
  const node = make('span', 'schema');
  node.append(`R${i + 1} `, setNode(check.schemas[i]));
  return node;
}

// Appends to box the nodes that nodeOf(item, index) makes of the first shown
// items; when there are more, a note after box says how many are drawn,
// with a button that draws step more. Returns the note, or null.
function drawCapped(box, items, nodeOf, shown = Math.min(items.length, LISTED), step = 5 * LISTED) {
  const nodes = (from, to) => items.slice(from, to).map((item, i) => nodeOf(item, from + i));
  box.replaceChildren(...nodes(0, shown));
  if (shown === items.length) return null;
  const note = make('p', 'note more');
  const count = document.createTextNode('');
  const button = make('button');
  button.type = 'button';
  const say = () => {
    count.textContent = t('showingFirst', shown, items.length);
    button.textContent = t('showMore', Math.min(step, items.length - shown));
  };
  button.addEventListener('click', () => {
    const more = nodes(shown, shown + step);
    shown += more.length;
    box.append(...more);
    if (shown < items.length) {
      say();
      return;
    }
    // The button goes: the focus goes to the first item it brought.
    note.remove();
    more[0].tabIndex = -1;
    more[0].focus();
  });
  say();
  note.append(count, button);
  return note;
}

// A list (ul) of items drawn by nodeOf, capped. A long one (label names it)
// scrolls in a frame of its own that the keyboard can reach, so that it does
// not push the parts after it far down.
const FRAMED = 12;

function listNode(items, nodeOf, className, label) {
  const list = make('ul', className);
  const note = drawCapped(list, items, (item) => {
    const entry = make('li');
    entry.append(nodeOf(item));
    return entry;
  });
  const box = make('div');
  if (label && items.length > FRAMED) {
    const frame = make('div', 'scroll list');
    frame.tabIndex = 0;
    frame.setAttribute('role', 'region');
    frame.setAttribute('aria-label', label);
    frame.append(list);
    box.append(frame);
  } else {
    box.append(list);
  }
  if (note) box.append(note);
  return box;
}

// The table's head: a column title per entry of titles.
function headRow(table, titles) {
  const head = table.createTHead().insertRow();
  for (const title of titles) {
    const th = make('th', '', title);
    th.scope = 'col';
    head.append(th);
  }
}

// A table under a scrolling frame that the keyboard can reach: heads are the
// column titles, rowOf makes a tr of an item; capped. Each cell carries its
// column's title, for narrow screens that stack the cells of a row.
function tableNode(label, heads, items, rowOf, className = '') {
  const table = make('table', `facts ${className}`);
  headRow(table, heads);
  const body = table.createTBody();
  const note = drawCapped(body, items, (item, i) => {
    const tr = rowOf(item, i);
    [...tr.cells].forEach((cell, c) => {
      cell.dataset.label = heads[c];
    });
    return tr;
  });
  const frame = make('div', 'scroll');
  frame.tabIndex = 0;
  frame.setAttribute('role', 'region');
  frame.setAttribute('aria-label', label);
  frame.append(table);
  const box = make('div');
  box.append(frame);
  if (note) box.append(note);
  return box;
}

// Rows of values ("a", "b2") under names, as a tableau is drawn; as many rows
// as DRAWN_CELLS allows.
function valuesNode(label, names, rows) {
  const table = make('table', 'tableau');
  headRow(table, names);
  const body = table.createTBody();
  const shown = Math.min(
    rows.length,
    Math.max(1, Math.floor(DRAWN_CELLS / Math.max(1, names.length))),
  );
  for (const row of rows.slice(0, shown)) {
    const tr = body.insertRow();
    for (const value of row) tr.append(cellNode(value, 'td'));
  }
  const frame = make('div', 'scroll');
  frame.tabIndex = 0;
  frame.setAttribute('role', 'region');
  frame.setAttribute('aria-label', label);
  frame.append(table);
  const box = make('div', 'values');
  box.append(frame);
  if (shown < rows.length) {
    box.append(paragraph(t('showingRows', shown, rows.length), 'note'));
  }
  return box;
}

function undecided(why) {
  return paragraph(t('notDecided', why), 'undecided');
}

// ---- the parts

// The chase with multivalued dependencies may stop at its limit undecided
// (lossless null): then nothing that follows from its verdict is decided.

function drawCounterexample(check) {
  const box = $('check-counterexample');
  if (check.lossless === null) {
    box.replaceChildren(undecided(t('chaseUndecided')));
    return;
  }
  if (check.lossless) {
    box.replaceChildren(paragraph(t('noneLossless')));
    return;
  }
  if (check.counterexample === null) {
    box.replaceChildren(undecided(t('projectionsTooLarge')));
    return;
  }
  if (check.attributes.length === 0) {
    // Nothing to draw: no attribute, no tuple of r.
    box.replaceChildren(paragraph(t('emptyR')));
    return;
  }
  const { projections, missing } = check.counterexample;
  const projection = (rows, i) => {
    const figure = make('figure', 'projection');
    const caption = make('figcaption');
    caption.append(t('rOn'), schemaNode(check, i));
    figure.append(caption, valuesNode(t('rOnSchema', i + 1), check.schemas[i], rows));
    return figure;
  };
  // Projections while their cells stay within DRAWN_CELLS, at least one.
  let shown = 0;
  for (let cells = 0; shown < projections.length; ++shown) {
    cells += projections[shown].length * check.schemas[shown].length;
    if (cells > DRAWN_CELLS && shown > 0) break;
  }
  const list = make('div', 'projections');
  const note = drawCapped(list, projections, projection, shown, shown);
  box.replaceChildren(
    paragraph(t('rIs')),
    valuesNode(t('relationR'), check.attributes, check.final_tableau),
    paragraph(t('projectionsOfR')),
    list,
  );
  if (note) box.append(note);
  box.append(
    paragraph(t('joinHolds')),
    valuesNode(t('rLacks'), check.attributes, [missing]),
  );
}

// A multivalued dependency as the input writes it: A->>B,C
function mvdNode(mvd) {
  const node = make('span', 'dep mvd');
  node.append(
    namesNode(mvd.left, 'left'),
    make('span', 'arrow', '->>'),
    namesNode(mvd.right, 'right'),
  );
  return node;
}

function drawMvds(check) {
  const mvds = check.mvds || [];
  $('mvds-part').hidden = mvds.length === 0;
  $('check-mvds').replaceChildren(
    ...(mvds.length ? [listNode(mvds, mvdNode, 'items deps', t('mvdsHeading'))] : []),
  );
}

function drawPreservation(check) {
  const answer = { true: 'preserves', false: 'preservesNot', null: 'preservesUndecided' }[
    check.preserving
  ];
  $('check-preserving').textContent = t(check.dependencies.length === 0 ? 'noDependencies' : answer);
  $('check-preserving').className =
    check.dependencies.length === 0 ? 'answer' : `answer preserving-${check.preserving}`;
  if (check.dependencies.length === 0) {
    $('check-preservation').replaceChildren();
    return;
  }
  const row = (dependency) => {
    const tr = make('tr', `preserved-${dependency.preserved}`);
    const cell = make('td');
    cell.append(dependencyNode(dependency));
    tr.append(cell, make('td', 'status', t(PRESERVED[dependency.preserved])));
    return tr;
  };
  $('check-preservation').replaceChildren(
    tableNode(
      t('preservationTable'),
      [t('dependency'), t('preservedColumn')],
      check.dependencies,
      row,
    ),
  );
}

function drawKeys(check) {
  const box = $('check-keys');
  box.replaceChildren(listNode(check.keys, setNode, 'items sets', t('keys')));
  if (!check.keys_complete) {
    box.append(
      paragraph(t('keysPartial'), 'undecided'),
    );
  }
  const prime = $('check-prime');
  if (check.prime === null) {
    prime.replaceChildren(t('primeUndecided'));
  } else {
    prime.replaceChildren(t('prime'), setNode(check.prime));
  }
}

function drawCover(check) {
  const box = $('check-cover');
  if (check.cover === null) box.replaceChildren(undecided(t('searchStopped')));
  else if (check.cover.length === 0) box.replaceChildren(paragraph(t('coverEmpty')));
  else box.replaceChildren(listNode(check.cover, dependencyNode, 'items deps', t('coverHeading')));
}

function drawForms(check) {
  const row = (form, i) => {
    const tr = make('tr');
    const schema = make('th');
    schema.scope = 'row';
    schema.append(schemaNode(check, i));
    const violation = make('td', 'violation');
    if (form.violation !== null) {
      violation.append(
        t('notForm', FORMS[FORMS.indexOf(form.form) + 1]),
        violationNode(form.violation),
      );
    } else if (HIGHEST.has(form.form)) {
      violation.textContent = t('none');
    }
    const keys = make('td', 'keys');
    if (form.keys === null) keys.textContent = t('undecided');
    else keys.append(listNode(form.keys, setNode, 'items sets'));
    const projected = make('td', 'projected');
    if (form.projected === null) projected.textContent = t('undecided');
    else if (form.projected.length === 0) projected.textContent = t('none');
    else projected.append(listNode(form.projected, dependencyNode, 'items deps'));
    tr.append(
      schema,
      projected,
      make('td', form.form === null ? 'form undecided' : 'form', form.form || t('undecided')),
      violation,
      keys,
    );
    return tr;
  };
  $('check-forms').replaceChildren(
    check.normal_forms.length === 0
      ? paragraph(t('noSchemas'))
      : tableNode(
          t('formsTable'),
          ['schema', 'dependencies', 'form', 'violatedBy', 'keys'].map((key) => t(key)),
          check.normal_forms,
          row,
          'stacked',
        ),
  );
}

function drawRepair(check) {
  const box = $('check-repair');
  if (check.lossless === null) {
    box.replaceChildren(undecided(t('chaseUndecided')));
  } else if (check.lossless) {
    box.replaceChildren(paragraph(t('repairNotNeeded')));
  } else if (check.repair !== null) {
    const first = check.schemas.length;
    const added = check.repair.map((names, i) => ({ names, n: first + i + 1 }));
    box.replaceChildren(
      paragraph(t('repairAdd')),
      listNode(
        added,
        ({ names, n }) => {
          const node = make('span', 'schema');
          node.append(`R${n} `, setNode(names));
          return node;
        },
        'items sets',
        t('repairAdded'),
      ),
      paragraph(t('repairProof')),
    );
  } else if (check.attributes.length === 0) {
    box.replaceChildren(paragraph(t('repairNoAttributes')));
  } else {
    box.replaceChildren(undecided(t('repairUndecided')));
  }
}

// ---- the designs: the 3NF synthesis, the BCNF decomposition and, with
// multivalued dependencies, the 4NF decomposition

const BLANK = new Set([0x20, 0x09]);

// Where the dependency lines of input (bytes) start: after the empty line
// that ends the sub-schemas, the lines before them that are empty skipped.
// A line is empty as the reader takes it: nothing but blanks and a final
// CR. input.length when there is no such line. Reads no name.
function dependencyStart(input) {
  let schemas = false;
  for (let start = 0; start < input.length; ) {
    let end = input.indexOf(0x0a, start);
    if (end < 0) end = input.length;
    let empty = true;
    for (let i = start; i < end && empty; ++i) {
      empty = BLANK.has(input[i]) || (input[i] === 0x0d && i === end - 1);
    }
    if (!empty) schemas = true;
    else if (schemas) return end + 1;
    start = end + 1;
  }
  return input.length;
}

const strictUtf8 = new TextDecoder('utf-8', { fatal: true });
const latin2 = new TextDecoder('iso-8859-2');

// Bytes as text, each name the way the check's JSON holds it: as it stands
// when it is UTF-8, else read as ISO 8859-2. A name ends at a comma, a line
// end or an arrow, which are ASCII, as are the blanks around it.
function namesAsText(bytes) {
  let text = '';
  let start = 0;
  const piece = (end) => {
    const name = bytes.subarray(start, end);
    try {
      text += strictUtf8.decode(name);
    } catch {
      text += latin2.decode(name);
    }
  };
  for (let i = 0; i < bytes.length; ++i) {
    const arrow = bytes[i] === 0x2d && bytes[i + 1] === 0x3e;
    if (bytes[i] !== 0x2c && bytes[i] !== 0x0a && !arrow) continue;
    piece(i);
    text += arrow ? '->' : String.fromCharCode(bytes[i]);
    if (arrow) ++i;
    start = i + 1;
  }
  piece(bytes.length);
  return text;
}

// The input of a design: its schemas, one a line, an empty line, then the
// dependency lines of input as they are.
function designInput(schemas, input) {
  const lines = schemas.map((names) => names.join(',') + '\n').join('');
  return encoder.encode(lines + '\n' + namesAsText(input.subarray(dependencyStart(input))));
}

// Text keys of the answers true, false and null.
const YES_NO = { true: 'yes', false: 'no', null: 'undecided' };

// A group of the synthesis: X->Y, or X alone when the merge of equivalent
// left sides dropped all its members.
function groupNode(left, right) {
  const group = make('span', 'dep');
  group.append(namesNode(left, 'left'));
  if (right.length > 0) group.append(make('span', 'arrow', '->'), namesNode(right, 'names'));
  return group;
}

// A step of a design; form names the design's normal form ('BCNF', '4NF').
function stepNode(step, form) {
  const node = make('span', `step step-${step.kind}`);
  switch (step.kind) {
    case 'group': {
      if (!step.merged) {
        node.append(
          ...textWith('stepGroup', groupNode(step.left, step.right), setNode(step.schema)),
        );
        break;
      }
      // Groups whose left sides are equivalent share one schema.
      const groups = make('span', 'groups');
      groups.append(groupNode(step.left, step.right));
      for (const other of step.merged) {
        groups.append(t('groupsAnd'), groupNode(other.left, other.right));
      }
      node.append(...textWith('stepGroupMerged', groups, setNode(step.schema)));
      break;
    }
    case 'implied':
      node.append(
        ...textWith('stepImplied', dependencyNode({ left: step.left, right: step.right[0] })),
      );
      break;
    case 'whole':
      node.append(...textWith('stepWhole', form));
      break;
    case 'key':
      node.append(...textWith('stepKey', setNode(step.schema)));
      break;
    case 'inside':
      node.append(...textWith('stepInside', setNode(step.schema), setNode(step.in)));
      break;
    case 'kept':
      node.append(t('stepKept'));
      break;
    case 'split': {
      // A 4NF split names its witness X->>Y and splits into X u Y and the
      // rest; a BCNF one splits on the closure of X.
      if (Array.isArray(step.violation.right)) {
        node.append(
          ...textWith(
            'stepSplitMvd',
            setNode(step.schema),
            mvdNode(step.violation),
            setNode(step.parts[0]),
            setNode(step.parts[1]),
          ),
        );
        break;
      }
      const left = step.violation.left;
      const closure = make('span', 'set');
      closure.append(left.length ? namesNode(left, 'names') : '{}', '+');
      node.append(
        ...textWith(
          'stepSplit',
          setNode(step.schema),
          dependencyNode(step.violation),
          closure,
          setNode(step.parts[0]),
          setNode(step.parts[1]),
        ),
      );
      break;
    }
    default:
      node.append(step.kind);
  }
  return node;
}

// The designs: the id of the section's box, the check's member and the
// text key of the design's name.
const DESIGNS = [
  ['check-synthesis', 'synthesis', 'synthesisHeading', '3NF'],
  ['check-bcnf', 'bcnf', 'bcnfHeading', 'BCNF'],
  ['check-fourth', 'fourth_nf', 'fourthHeading', '4NF'],
];

// One design: its schemas with their forms, the chase's verdict on them,
// preservation (for the decompositions, the dependencies lost), its steps
// folded and a link that opens it on the page, the input's dependency
// lines after its schemas.
function drawDesign(box, design, input, label, form) {
  const row = (names, i) => {
    const tr = make('tr');
    const schema = make('th');
    schema.scope = 'row';
    const node = make('span', 'schema');
    node.append(`S${i + 1} `, setNode(names));
    schema.append(node);
    const form = design.forms[i];
    tr.append(
      schema,
      make('td', form === null ? 'form undecided' : 'form', form || t('undecided')),
    );
    return tr;
  };
  const lossless = make('p', `answer lossless-${design.lossless}`);
  lossless.append(t('losslessByChase'), make('strong', 'yes-no', t(YES_NO[design.lossless])));
  const proofs = [lossless];
  // The synthesis says whether it preserves; a decomposition lists what it
  // loses (null when that was not decided).
  const losing = design.lost !== undefined;
  const preserving = !losing
    ? design.preserving
    : design.lost === null
      ? null
      : design.lost.length === 0;
  const preserves = make('p', `answer preserving-${preserving}`);
  preserves.append(t('preservesDependencies'), make('strong', 'yes-no', t(YES_NO[preserving])));
  proofs.push(preserves);
  if (losing && design.lost !== null && design.lost.length > 0) {
    const lost = make('div', 'lost');
    lost.append(
      paragraph(t('lost')),
      listNode(design.lost, dependencyNode, 'items deps', t('lostDependencies')),
    );
    proofs.push(lost);
  }
  const steps = make('details', 'design-steps');
  const summary = make('summary', '', t('designSteps', design.steps.length));
  const list = make('ol', 'steps');
  const note = drawCapped(list, design.steps, (step) => {
    const entry = make('li');
    entry.append(stepNode(step, form));
    return entry;
  });
  steps.append(summary, list);
  if (note) steps.append(note);
  const bytes = designInput(design.schemas, input);
  const fragment = fragmentOf(bytes);
  let open;
  if (fragment.length <= LINK_LIMIT) {
    open = make('a', 'open-design', t('openDesign', label));
    open.href = fragment;
  } else {
    open = paragraph(t('designTooLarge', label), 'note');
  }
  box.replaceChildren(
    tableNode(
      t('designSchemas', label),
      [t('designSchema'), t('form')],
      design.schemas,
      row,
      'design',
    ),
    ...proofs,
    steps,
    open,
  );
}

function drawDesigns(check, input) {
  // The 4NF decomposition is made only when there are multivalued
  // dependencies (its member is null otherwise).
  const multivalued = (check.mvds || []).length > 0;
  $('fourth').hidden = !multivalued;
  for (const [id, member, heading, form] of DESIGNS) {
    const box = $(id);
    const design = check[member];
    if (member === 'fourth_nf' && !multivalued) {
      box.replaceChildren();
    } else if (design !== null) {
      drawDesign(box, design, input, t(heading), form);
    } else if (check.attributes.length === 0) {
      box.replaceChildren(paragraph(t('designNone')));
    } else {
      box.replaceChildren(undecided(t('designUndecided')));
    }
  }
}

// The checks of the document (check null while they are computed, an
// object with failure when their computation failed).
// input is the bytes the check was computed of.
let drawnCheck = null;

function drawCheck(check, input) {
  drawnCheck = [check, input];
  const section = $('check');
  const body = $('check-body');
  section.hidden = false;
  if (check === null) {
    section.dataset.state = 'working';
    $('check-status').textContent = t('checking');
    body.hidden = true;
    return;
  }
  if (check.failure !== undefined || check.error !== undefined) {
    section.dataset.state = 'failed';
    $('check-status').textContent =
      check.failure !== undefined
        ? t('checksFailedWith', check.failure)
        : t('checksStopped', check.error);
    body.hidden = true;
    return;
  }
  $('check-status').textContent = '';
  drawMvds(check);
  drawCounterexample(check);
  drawPreservation(check);
  drawKeys(check);
  drawCover(check);
  drawForms(check);
  drawRepair(check);
  drawDesigns(check, input);
  body.hidden = false;
  section.dataset.state = 'done';
}

// Draws the checks drawn last again, in the page's language now.
function redrawCheck() {
  if (drawnCheck) drawCheck(...drawnCheck);
}
