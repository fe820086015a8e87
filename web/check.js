// The design checks on the page: draws the object that lossless-check --json
// gives an input (the document's check member) into #check. It decides
// nothing: every answer, and every "not decided", is the C++ core's. Uses $
// and cellNode from page.js.
'use strict';

// Items of a list, or rows of a table, drawn before "Show more" is asked for:
// a list of a million dependencies would stop the page for seconds.
const LISTED = 200;
// The forms in order, to name the first one a sub-schema does not reach.
const FORMS = ['1NF', '2NF', '3NF', 'BCNF'];
const PRESERVED = { true: 'preserved', false: 'not preserved', null: 'not decided' };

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
    count.textContent = `Showing the first ${shown} of ${items.length}. `;
    button.textContent = `Show ${Math.min(step, items.length - shown)} more`;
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
    box.append(paragraph(`Showing the first ${shown} of ${rows.length} rows.`, 'note'));
  }
  return box;
}

function undecided(why) {
  return paragraph('Not decided: ' + why, 'undecided');
}

// ---- the parts

function drawCounterexample(check) {
  const box = $('check-counterexample');
  if (check.lossless) {
    box.replaceChildren(paragraph('None: the join is lossless.'));
    return;
  }
  if (check.counterexample === null) {
    box.replaceChildren(undecided("r's projections are larger than the work limit allows."));
    return;
  }
  if (check.attributes.length === 0) {
    // Nothing to draw: no attribute, no tuple of r.
    box.replaceChildren(
      paragraph(
        'r, the final tableau read as a relation, is empty. The join of the projections on ' +
          'no sub-schema holds the empty tuple, which r lacks.',
      ),
    );
    return;
  }
  const { projections, missing } = check.counterexample;
  const projection = (rows, i) => {
    const figure = make('figure', 'projection');
    const caption = make('figcaption');
    caption.append('r on ', schemaNode(check, i));
    figure.append(caption, valuesNode(`r on R${i + 1}`, check.schemas[i], rows));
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
    paragraph(
      'r is the final tableau read as a relation: each row a tuple, each symbol a value ' +
        'of its column. It satisfies every dependency, since the chase ended without a change.',
    ),
    valuesNode('The relation r', check.attributes, check.final_tableau),
    paragraph("r's projection on each sub-schema, each tuple once:"),
    list,
  );
  if (note) box.append(note);
  box.append(
    paragraph('The join of the projections holds this tuple, which r lacks:'),
    valuesNode('The tuple r lacks', check.attributes, [missing]),
  );
}

function drawPreservation(check) {
  const answer = {
    true: 'The decomposition preserves the dependencies.',
    false: 'The decomposition does not preserve the dependencies.',
    null: 'Not decided: no dependency was found lost, but the test stopped at its work limit before it decided them all.',
  }[check.preserving];
  $('check-preserving').textContent =
    check.dependencies.length === 0 ? 'There are no dependencies.' : answer;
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
    tr.append(cell, make('td', 'status', PRESERVED[dependency.preserved]));
    return tr;
  };
  $('check-preservation').replaceChildren(
    tableNode(
      'Each dependency preserved or not',
      ['Dependency', 'Preserved'],
      check.dependencies,
      row,
    ),
  );
}

function drawKeys(check) {
  const box = $('check-keys');
  box.replaceChildren(listNode(check.keys, setNode, 'items sets', 'Keys'));
  if (!check.keys_complete) {
    box.append(
      paragraph(
        'The search stopped at its work limit: these are keys, but there may be more.',
        'undecided',
      ),
    );
  }
  const prime = $('check-prime');
  if (check.prime === null) {
    prime.replaceChildren('Prime attributes: not decided, as not all keys were found.');
  } else {
    prime.replaceChildren('Prime attributes: ', setNode(check.prime));
  }
}

function drawCover(check) {
  const box = $('check-cover');
  if (check.cover === null) box.replaceChildren(undecided('the search stopped at its work limit.'));
  else if (check.cover.length === 0) {
    box.replaceChildren(paragraph('Empty: there is no dependency that is not trivial.'));
  } else box.replaceChildren(listNode(check.cover, dependencyNode, 'items deps', 'Minimal cover'));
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
        `not ${FORMS[FORMS.indexOf(form.form) + 1]}: `,
        dependencyNode(form.violation),
      );
    } else if (form.form === 'BCNF') {
      violation.textContent = 'none';
    }
    const keys = make('td', 'keys');
    if (form.keys === null) keys.textContent = 'not decided';
    else keys.append(listNode(form.keys, setNode, 'items sets'));
    tr.append(
      schema,
      make('td', form.form === null ? 'form undecided' : 'form', form.form || 'not decided'),
      violation,
      keys,
    );
    return tr;
  };
  $('check-forms').replaceChildren(
    check.normal_forms.length === 0
      ? paragraph('There are no sub-schemas.')
      : tableNode(
          'Normal form of each sub-schema',
          ['Sub-schema', 'Form', 'Violated by', 'Keys'],
          check.normal_forms,
          row,
          'stacked',
        ),
  );
}

function drawRepair(check) {
  const box = $('check-repair');
  if (check.lossless) {
    box.replaceChildren(paragraph('Not needed: the join is lossless.'));
  } else if (check.repair !== null) {
    const first = check.schemas.length;
    const added = check.repair.map((names, i) => ({ names, n: first + i + 1 }));
    box.replaceChildren(
      paragraph('Add these sub-schemas:'),
      listNode(
        added,
        ({ names, n }) => {
          const node = make('span', 'schema');
          node.append(`R${n} `, setNode(names));
          return node;
        },
        'items sets',
        'Sub-schemas to add',
      ),
      paragraph(
        'The chase finds the decomposition lossless with them, and lossy without any one of them.',
      ),
    );
  } else if (check.attributes.length === 0) {
    box.replaceChildren(paragraph('None: there are no attributes to add.'));
  } else {
    box.replaceChildren(undecided("the repair's chases stopped at their work limit."));
  }
}

// The checks of the document (check null while they are computed, an
// object with error when they failed).
function drawCheck(check) {
  const section = $('check');
  const body = $('check-body');
  section.hidden = false;
  if (check === null) {
    section.dataset.state = 'working';
    $('check-status').textContent = 'Checking keys, preservation, normal forms and a repair\u2026';
    body.hidden = true;
    return;
  }
  if (check.error !== undefined) {
    section.dataset.state = 'failed';
    $('check-status').textContent = 'The checks stopped: ' + check.error;
    body.hidden = true;
    return;
  }
  $('check-status').textContent = '';
  drawCounterexample(check);
  drawPreservation(check);
  drawKeys(check);
  drawCover(check);
  drawForms(check);
  drawRepair(check);
  body.hidden = false;
  section.dataset.state = 'done';
}
