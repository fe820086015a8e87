// The page in headless Chromium against the command-line tools: every
// shipped example and generated inputs, opened through the #in= link, must
// show the commands' verdict, passes and final tableau, and download the
// very bytes of their report. Then the page's own ways in and out: typing,
// the link, opening and dropping a file, input errors, stepping by keyboard,
// a 1 MB input, narrow and wide screens, and no request leaving the machine.
// The browser speaks English to these; the page's Hungarian and its switch
// are tested on their own (languages).
//
//   node page_test.js   (from tests/web/run; see there for the settings)
'use strict';
const { spawnSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');
const { fromCommands, INPUT_NAME } = require('./commands');
const { randomInput, chain } = require('./inputs');

const root = path.resolve(__dirname, '../..');
const pageUrl = 'file://' + path.join(root, process.env.WEB_DIR || 'build-web', 'index.html');
const binDir = path.resolve(root, process.env.BIN_DIR || 'build');
const shotDir = path.join(root, process.env.WEB_DIR || 'build-web', 'screenshots');
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'lossless-page-test-'));

let passed = 0;
let failed = 0;

function ok(name, good, detail = '') {
  if (good) {
    ++passed;
  } else {
    ++failed;
    console.log(`not ok - ${name}${detail ? ': ' + detail : ''}`);
  }
}

function same(name, got, want) {
  const a = String(JSON.stringify(got));
  const b = String(JSON.stringify(want));
  ok(name, a === b, `got ${a.slice(0, 300)}, want ${b.slice(0, 300)}`);
}

// A link as the page wrote it before it spoke two languages: it still opens
// the input, in the browser's language.
function fragmentOf(bytes) {
  return '#in=' + Buffer.from(bytes).toString('base64url');
}

// A link as the page writes it now, with its language.
function langFragmentOf(bytes, lang = 'en') {
  return `${fragmentOf(bytes)}&lang=${lang}`;
}

// Makes the browser's languages (navigator.languages and .language) those
// given, for every document page opens from now on.
async function browserLanguages(page, languages) {
  await page.evaluateOnNewDocument((languages) => {
    Object.defineProperty(Navigator.prototype, 'languages', { get: () => languages });
    Object.defineProperty(Navigator.prototype, 'language', { get: () => languages[0] });
  }, languages);
}

// ---- reading the page

// Waits for the result, and for the checks after it.
async function settled(page) {
  await page.waitForFunction(
    () => {
      const state = document.getElementById('result-pane').dataset.state;
      const checks = document.getElementById('check').dataset.state;
      return state === 'error' || state === 'failed' || (state === 'done' && checks !== 'working');
    },
    { timeout: 120000 },
  );
  return page.$eval('#result-pane', (pane) => pane.dataset.state);
}

async function open(page, bytes) {
  await page.goto('about:blank');
  await page.goto(pageUrl + fragmentOf(bytes));
  return settled(page);
}

async function shown(page) {
  return page.evaluate(() => ({
    verdict: document.getElementById('verdict').textContent,
    passes: Number(document.getElementById('passes').textContent),
    finalTableau: [...document.querySelectorAll('#final-tableau tbody tr')].map((tr) =>
      [...tr.querySelectorAll('td')].map((td) => td.textContent),
    ),
    error: document.getElementById('error').hidden
      ? null
      : document.getElementById('error-text').textContent,
    errorLine: document.getElementById('error-line').hidden
      ? null
      : Number(document.getElementById('error-line-number').textContent),
  }));
}

// The design checks as drawn, in the shape of lossless-check's JSON: sets
// as lists of names, dependencies as {left, right}; answers as the words
// shown, and a sentence where a list would stand.
async function shownCheck(page) {
  return page.evaluate(() => {
    const $ = (id) => document.getElementById(id);
    const names = (node) => [...node.querySelectorAll('.name')].map((name) => name.textContent);
    // A multivalued dependency's right side is a list of names.
    const dependency = (node) => ({
      left: names(node.querySelector('.left')),
      right: node.querySelector('.mvd')
        ? names(node.querySelector('.right'))
        : node.querySelector('.right').textContent,
    });
    const rows = (id) => [...$(id).querySelectorAll(':scope table > tbody > tr')];
    const sets = (node) =>
      [...node.querySelectorAll(':scope ul > li > .set, :scope ul > li > .schema > .set')].map(
        names,
      );
    const listOr = (node, read) =>
      node.querySelector('ul')
        ? [...node.querySelectorAll('ul > li')].map((li) => read(li.firstElementChild))
        : node.textContent;
    const values = (table) =>
      [...table.querySelectorAll('tbody tr')].map((tr) =>
        [...tr.cells].map((td) => td.textContent),
      );
    const counterexample = $('check-counterexample');
    return {
      state: $('check').dataset.state,
      status: $('check-status').textContent,
      mvds: $('mvds-part').hidden
        ? []
        : [...$('check-mvds').querySelectorAll('li > .mvd')].map((node) => ({
            left: names(node.querySelector('.left')),
            right: names(node.querySelector('.right')),
          })),
      counterexample: counterexample.querySelector('table')
        ? {
            r: values(counterexample.querySelector('table')),
            projections: [...counterexample.querySelectorAll('figure')].map((figure) => ({
              schema: names(figure.querySelector('figcaption')),
              rows: values(figure.querySelector('table')),
            })),
            missing: values([...counterexample.querySelectorAll('table')].pop())[0],
          }
        : counterexample.textContent,
      preserving: $('check-preserving').textContent,
      dependencies: rows('check-preservation').map((tr) => ({
        ...dependency(tr.cells[0]),
        preserved: tr.cells[1].textContent,
      })),
      keys: sets($('check-keys')),
      keysNote: $('check-keys').querySelector('.undecided')?.textContent ?? null,
      prime: $('check-prime').querySelector('.set')
        ? names($('check-prime'))
        : $('check-prime').textContent,
      cover: listOr($('check-cover'), dependency),
      forms: rows('check-forms').map((tr) => ({
        schema: names(tr.cells[0]),
        projected: listOr(tr.cells[1], dependency),
        form: tr.cells[2].textContent,
        violation: tr.cells[3].querySelector('.dep')
          ? dependency(tr.cells[3])
          : tr.cells[3].textContent,
        violated: tr.cells[3].querySelector('.dep') ? tr.cells[3].firstChild.textContent : '',
        keys: tr.cells[4].querySelector('ul') ? sets(tr.cells[4]) : tr.cells[4].textContent,
      })),
      designs: Object.fromEntries(
        ['synthesis', 'bcnf', 'fourth'].map((id) => {
          const box = $(`check-${id}`);
          if ($(id).hidden) return [id, null];
          const table = box.querySelector('table');
          if (!table) return [id, box.textContent];
          const answer = (kind) =>
            box
              .querySelector(`.answer.${kind}-true, .answer.${kind}-false, .answer.${kind}-null`)
              ?.querySelector('strong').textContent;
          const lost = box.querySelector('.lost');
          const details = box.querySelector('details.design-steps');
          return [
            id,
            {
              schemas: rows(`check-${id}`).map((tr) => names(tr.cells[0])),
              forms: rows(`check-${id}`).map((tr) => tr.cells[1].textContent),
              numbered: rows(`check-${id}`).map((tr) => tr.cells[0].textContent.split(' ')[0]),
              lossless: answer('lossless'),
              preserving: answer('preserving'),
              lost: lost
                ? [...lost.querySelectorAll('li')].map((li) => dependency(li.firstElementChild))
                : null,
              open: details.open,
              summary: details.querySelector('summary').textContent,
              steps: [...details.querySelectorAll('ol > li > .step')].map((step) => ({
                kind: step.className.replace(/^step step-/, ''),
                names: names(step),
              })),
              link: box.querySelector('a.open-design')?.getAttribute('href') ?? null,
            },
          ];
        }),
      ),
      repair: listOr($('check-repair'), (node) => names(node.querySelector('.set'))),
      repairText: $('check-repair').textContent,
    };
  });
}

// What the page must draw of lossless-check's object, in shownCheck's shape.
const PRESERVED = { true: 'preserved', false: 'not preserved', null: 'not decided' };
const FORMS = ['1NF', '2NF', '3NF', 'BCNF', '4NF'];
// The forms whose rows say there is no violation.
const HIGHEST = ['BCNF', '4NF'];
// The design sections' ids and their members in lossless-check's JSON.
const DESIGNS = { synthesis: 'synthesis', bcnf: 'bcnf', fourth: 'fourth_nf' };
const UNDECIDED = /^Not decided: /;

function wantedCheck(check) {
  return {
    keys: check.keys,
    keysComplete: check.keys_complete,
    prime: check.prime,
    dependencies: check.dependencies.map((d) => ({
      left: d.left,
      right: d.right,
      preserved: PRESERVED[d.preserved],
    })),
    forms: check.normal_forms.map((form, i) => ({
      schema: check.schemas[i],
      projected:
        form.projected === null
          ? 'not decided'
          : form.projected.length === 0
            ? 'none'
            : form.projected,
      form: form.form ?? 'not decided',
      violation: form.violation ?? (HIGHEST.includes(form.form) ? 'none' : ''),
      violated: form.violation ? `not ${FORMS[FORMS.indexOf(form.form) + 1]}: ` : '',
      keys: form.keys ?? 'not decided',
    })),
    designs: {
      synthesis: wantedDesign(check, check.synthesis),
      bcnf: wantedDesign(check, check.bcnf),
      // Made, and shown, only with multivalued dependencies.
      fourth: check.mvds.length > 0 ? wantedDesign(check, check.fourth_nf) : null,
    },
  };
}

// The names a step shows, in order: those of its sets and dependencies.
function stepNames(step) {
  switch (step.kind) {
    case 'group':
      return [
        ...step.left,
        ...step.right,
        ...(step.merged || []).flatMap((other) => [...other.left, ...other.right]),
        ...step.schema,
      ];
    case 'implied':
      return [...step.left, ...step.right];
    case 'key':
      return step.schema;
    case 'inside':
      return [...step.schema, ...step.in];
    case 'split':
      // A 4NF split's witness is X->>Y, Y a list: it names no closure.
      if (Array.isArray(step.violation.right)) {
        return [
          ...step.schema,
          ...step.violation.left,
          ...step.violation.right,
          ...step.parts[0],
          ...step.parts[1],
        ];
      }
      return [
        ...step.schema,
        ...step.violation.left,
        step.violation.right,
        ...step.violation.left,
        ...step.parts[0],
        ...step.parts[1],
      ];
    default:
      return [];
  }
}

const YES_NO = { true: 'yes', false: 'no', null: 'not decided' };

// A design as shownCheck reads it, but for its link; a sentence when the
// design is null. The decompositions list the dependencies they lose, the
// synthesis says whether it preserves them.
function wantedDesign(check, design) {
  if (design === null) {
    return check.attributes.length === 0
      ? 'None: without attributes there is no schema.'
      : 'Not decided: the design did not reach its end within the work limits.';
  }
  const losing = 'lost' in design;
  let preserving = design.preserving;
  if (losing) preserving = design.lost === null ? null : design.lost.length === 0;
  return {
    schemas: design.schemas,
    forms: design.forms.map((form) => form ?? 'not decided'),
    numbered: design.schemas.map((_, i) => `S${i + 1}`),
    lossless: YES_NO[design.lossless],
    preserving: YES_NO[preserving],
    lost: losing && design.lost !== null && design.lost.length > 0 ? design.lost : null,
    open: false,
    summary: `Steps (${design.steps.length})`,
    steps: design.steps.map((step) => ({ kind: step.kind, names: stepNames(step) })),
  };
}

// The text a design's link carries; the link names the language, lang.
function linkText(link, lang = 'en') {
  const match = /^#in=([\w-]*)&lang=(\w+)$/.exec(link);
  ok('design link: an #in= fragment with the language', match && match[2] === lang, link);
  return match ? Buffer.from(match[1], 'base64url').toString('utf8') : '';
}

// The drawn checks against lossless-check's object.
function checksAgree(name, got, check) {
  const want = wantedCheck(check);
  same(`${name}: checks drawn`, [got.state, got.status], ['done', '']);
  same(`${name}: multivalued dependencies`, got.mvds, check.mvds);
  same(`${name}: keys`, got.keys, want.keys);
  same(`${name}: keys all found`, got.keysNote === null, want.keysComplete);
  if (want.prime === null) ok(`${name}: prime undecided`, /not decided/.test(got.prime), got.prime);
  else same(`${name}: prime attributes`, got.prime, want.prime);
  same(`${name}: preservation of each`, got.dependencies, want.dependencies);
  const preserving = {
    true: /^The decomposition preserves the dependencies\.$/,
    false: /^The decomposition does not preserve the dependencies\.$/,
    null: UNDECIDED,
  }[check.preserving];
  ok(
    `${name}: preservation`,
    check.dependencies.length === 0
      ? got.preserving === 'There are no dependencies.'
      : preserving.test(got.preserving),
    got.preserving,
  );
  if (check.cover === null) ok(`${name}: cover undecided`, UNDECIDED.test(got.cover), got.cover);
  else if (check.cover.length === 0)
    same(`${name}: empty cover`, got.cover, 'Empty: there is no dependency that is not trivial.');
  else same(`${name}: cover`, got.cover, check.cover);
  same(`${name}: normal forms`, got.forms, want.forms);
  for (const [id, member] of Object.entries(DESIGNS)) {
    const drawn = got.designs[id];
    if (drawn === null || typeof drawn === 'string' || typeof want.designs[id] === 'string') {
      same(`${name}: ${id}`, drawn, want.designs[id]);
      continue;
    }
    const { link, ...rest } = drawn;
    same(`${name}: ${id}`, rest, want.designs[id]);
    // The link's input begins with the design's schemas, one a line.
    const lines = check[member].schemas.map((schema) => schema.join(',') + '\n').join('') + '\n';
    ok(`${name}: ${id} link`, link !== null && linkText(link).startsWith(lines), link);
  }
  if (check.lossless === null) {
    ok(`${name}: repair undecided`, UNDECIDED.test(got.repair), got.repairText);
    ok(`${name}: counterexample undecided`, UNDECIDED.test(got.counterexample), got.counterexample);
    return;
  }
  if (check.lossless) {
    same(`${name}: no repair`, got.repair, 'Not needed: the join is lossless.');
    same(`${name}: no counterexample`, got.counterexample, 'None: the join is lossless.');
    return;
  }
  if (check.repair === null) {
    ok(
      `${name}: repair undecided`,
      check.attributes.length === 0
        ? got.repair === 'None: there are no attributes to add.'
        : UNDECIDED.test(got.repair),
      got.repairText,
    );
  } else {
    same(`${name}: repair`, got.repair, check.repair);
    ok(
      `${name}: repair numbered after R${check.schemas.length}`,
      got.repairText.includes(`R${check.schemas.length + 1} {`),
      got.repairText,
    );
  }
  if (check.counterexample === null) {
    ok(`${name}: counterexample undecided`, UNDECIDED.test(got.counterexample), got.counterexample);
    return;
  }
  if (check.attributes.length === 0) {
    ok(`${name}: an empty r`, /^r, .* is empty\./.test(got.counterexample), got.counterexample);
    return;
  }
  same(`${name}: counterexample r`, got.counterexample.r, check.final_tableau);
  same(
    `${name}: counterexample projections`,
    got.counterexample.projections,
    check.counterexample.projections.map((rows, i) => ({ schema: check.schemas[i], rows })),
  );
  same(`${name}: the tuple r lacks`, got.counterexample.missing, check.counterexample.missing);
}

// Clicks "Download report" and returns the downloaded file's bytes.
async function download(page) {
  const cdp = await page.createCDPSession();
  const dir = fs.mkdtempSync(path.join(scratch, 'download-'));
  await cdp.send('Browser.setDownloadBehavior', {
    behavior: 'allowAndName',
    downloadPath: dir,
    eventsEnabled: true,
  });
  const done = new Promise((resolve, reject) => {
    cdp.on('Browser.downloadProgress', (event) => {
      if (event.state === 'completed') resolve(event.guid);
      if (event.state === 'canceled') reject(new Error('download canceled'));
    });
  });
  await page.click('#download');
  const guid = await done;
  await cdp.detach();
  return fs.readFileSync(path.join(dir, guid));
}

// ---- the cases

// The page and the commands on one input, opened through the link.
async function agrees(page, name, bytes, { withReport = true } = {}) {
  const want = fromCommands(binDir, bytes);
  const state = await open(page, bytes);
  const got = await shown(page);
  if (want.error !== null) {
    ok(`${name}: shows the input error`, state === 'error', `state ${state}`);
    same(`${name}: the commands' message`, got.error, want.error);
    const line = /^[^:]*:(\d+):/.exec(want.error);
    same(`${name}: the error's line`, got.errorLine, line ? Number(line[1]) : null);
    ok(`${name}: no report`, await page.$eval('#download', (b) => b.disabled));
    return;
  }
  ok(`${name}: computed`, state === 'done', `state ${state}`);
  same(`${name}: verdict`, got.verdict, want.verdict);
  same(`${name}: passes`, got.passes, want.passes);
  // A tableau too large to draw whole shows its first rows, and says so.
  const rows = got.finalTableau.length;
  const finalNote = await page.$eval('#final-note', (note) => (note.hidden ? '' : note.textContent));
  same(
    `${name}: final tableau's note`,
    finalNote,
    rows < want.finalTableau.length
      ? `Showing the first ${rows} of ${want.finalTableau.length} rows.`
      : '',
  );
  same(`${name}: final tableau`, got.finalTableau, want.finalTableau.slice(0, rows));
  same(`${name}: no error shown`, got.error, null);
  checksAgree(name, await shownCheck(page), want.check);
  if (want.report === null) {
    // lossless rejects the input: no report, and the page says why.
    same(
      `${name}: no report, with lossless's reason`,
      await page.evaluate(
        (reason) => [
          document.getElementById('download').disabled,
          document.getElementById('report-note').hidden,
          document.getElementById('report-note').textContent.endsWith(': ' + reason),
        ],
        want.reportError,
      ),
      [true, false, true],
    );
  } else if (withReport) {
    const report = await download(page);
    ok(
      `${name}: report bytes`,
      report.equals(want.report),
      `got ${report.length} bytes, want ${want.report.length}`,
    );
  }
}

async function examplesAndGenerated(page) {
  const dir = path.join(root, 'examples');
  for (const file of fs
    .readdirSync(dir)
    .filter((f) => f.endsWith('.txt'))
    .sort()) {
    await agrees(page, file, fs.readFileSync(path.join(dir, file)));
  }
  for (let seed = 1; seed <= 24; ++seed) {
    await agrees(page, `random ${seed}`, Buffer.from(randomInput(seed)), {
      withReport: seed % 4 === 0,
    });
  }
  const special = {
    'empty input': '',
    'no final newline': 'A,B\nB,C\n\nB->C',
    'windows line ends': 'A,B\r\nB,C\r\n\r\nB->C\r\n',
    'blanks around names': '  A , B\t\n B,C \n\n B -> C  \n',
    'single-byte accented names': Buffer.from(
      'N\xe9v,Kor\nN\xe9v,V\xe1ros\n\nN\xe9v->V\xe1ros\n',
      'latin1',
    ),
    'utf-8 names': 'Név,Kor\nNév,Város\n\nNév->Kor\n',
    'names that look like markup': '<b>x</b>,&amp;\n<b>x</b>,"q"\n\n<b>x</b>->"q"\n',
    'a chain of 12 links': chain(12, 1),
    'missing arrow': 'A,B\nB,C\n\nB->C\nA,C\n',
    'unknown attribute after empty lines': '\n\nA,B\n\n\nA->Z\n',
  };
  for (const [name, text] of Object.entries(special)) await agrees(page, name, Buffer.from(text));
}

// Typing changes the link; the link opens the same input.
async function typingAndLink(page, browser) {
  await open(page, Buffer.from('A,B\nA,C\n\nB->C\n'));
  const typed = 'A,B\nA,C\n\nA->C\n';
  await page.$eval('#input', (area) => {
    area.value = '';
  });
  await page.type('#input', typed);
  await page.waitForFunction(
    (hash) => location.hash === hash,
    {},
    langFragmentOf(Buffer.from(typed)),
  );
  await settled(page);
  same(
    'typing: verdict of the typed input',
    (await shown(page)).verdict,
    fromCommands(binDir, Buffer.from(typed)).verdict,
  );

  await page.click('#link');
  await page.waitForFunction(() => document.getElementById('link-status').textContent !== '');
  const link = await page.evaluate(() => navigator.clipboard.readText());
  same(
    'link: copied with the input and the language',
    link.replace(/^.*#/, '#'),
    langFragmentOf(Buffer.from(typed)),
  );
  // Without the clipboard, the link is offered in a field to copy by hand.
  const offered = await page.evaluate(async () => {
    navigator.clipboard.writeText = () => Promise.reject(new Error('no clipboard'));
    document.getElementById('link').click();
    await new Promise((resolve) => setTimeout(resolve, 100));
    const field = document.getElementById('link-text');
    return field.hidden ? 'hidden' : field.value;
  });
  same('link: offered without the clipboard', offered, link);
  const other = await browser.newPage();
  await browserLanguages(other, ['en-US']);
  await other.goto(link);
  await settled(other);
  same('link: opens the input', await other.$eval('#input', (area) => area.value), typed);
  await other.close();
}

// The designs: drawn as lossless-check designs them, and their links open
// the designed decomposition, the input's dependency lines unchanged, which
// the chase then finds lossless.
async function designs(page) {
  const cases = [
    {
      name: 'a BCNF decomposition that loses a dependency',
      input: Buffer.from('C,S,Z\n\nC,S->Z\nZ->C\n'),
      synthesis: [['C', 'S', 'Z']],
      bcnf: [['C', 'Z'], ['S', 'Z']],
      lost: [{ left: ['C', 'S'], right: 'Z' }],
      kinds: { synthesis: ['group', 'group', 'inside'], bcnf: ['split'] },
      links: {
        synthesis: 'C,S,Z\n\nC,S->Z\nZ->C\n',
        bcnf: 'C,Z\nS,Z\n\nC,S->Z\nZ->C\n',
      },
    },
    {
      name: 'a synthesis that needs a key',
      input: Buffer.from('A,B,C,D\n\nA->B\nC->D\n'),
      synthesis: [['A', 'B'], ['C', 'D'], ['A', 'C']],
      bcnf: [['A', 'B'], ['C', 'D'], ['A', 'C']],
      lost: [],
      kinds: { synthesis: ['group', 'group', 'key'], bcnf: ['kept'] },
      links: {
        synthesis: 'A,B\nC,D\nA,C\n\nA->B\nC->D\n',
        bcnf: 'A,B\nC,D\nA,C\n\nA->B\nC->D\n',
      },
    },
    {
      // Empty lines before the sub-schemas, blanks and CRs: the dependency
      // lines start after the line that ends the sub-schemas.
      name: 'windows line ends and empty lines first',
      input: Buffer.from('\r\n \r\nA,B\r\nB,C,D\r\n \t\r\n\r\nA -> B\r\nB->C,D\r\n'),
      synthesis: [['A', 'B'], ['B', 'C', 'D']],
      bcnf: [['A', 'B'], ['B', 'C', 'D']],
      lost: [],
      kinds: { synthesis: ['group', 'group'], bcnf: ['kept'] },
      links: {
        synthesis: 'A,B\nB,C,D\n\n\r\nA -> B\r\nB->C,D\r\n',
        bcnf: 'A,B\nB,C,D\n\n\r\nA -> B\r\nB->C,D\r\n',
      },
    },
    {
      // D,E and B,D are equivalent keys: one schema, B,D,E, and D,E->C,
      // which the merge makes transitive, is dropped (Bernstein).
      name: 'equivalent left sides merged',
      input: Buffer.from('A,B,C,D,E\n\nD,E->C\nB,E->C\nE->A\nA,C->B\nB,D->E\n'),
      synthesis: [['B', 'D', 'E'], ['B', 'C', 'E'], ['A', 'E'], ['A', 'B', 'C']],
      bcnf: [['B', 'D', 'E'], ['B', 'C', 'E'], ['A', 'E'], ['A', 'B', 'C']],
      lost: [],
      kinds: {
        synthesis: ['implied', 'implied', 'group', 'group', 'group', 'group'],
        bcnf: ['kept'],
      },
      texts: {
        synthesis: {
          en: [
            'D,E->C is dropped: with the equivalent left sides, the other dependencies imply it',
            'B,D->E is dropped: with the equivalent left sides, the other dependencies imply it',
            "The minimal cover's groups D,E and B,D have equivalent left sides and make one schema: {B,D,E}",
          ],
          hu: [
            'D,E->C elhagyva: az egyenértékű bal oldalakkal a többi függőségből következik',
            'B,D->E elhagyva: az egyenértékű bal oldalakkal a többi függőségből következik',
            'A minimális fedés D,E és B,D csoportjainak bal oldala egyenértékű, egy sémába kerülnek: {B,D,E}',
          ],
        },
      },
      links: {
        synthesis: 'B,D,E\nB,C,E\nA,E\nA,B,C\n\nD,E->C\nB,E->C\nE->A\nA,C->B\nB,D->E\n',
        bcnf: 'B,D,E\nB,C,E\nA,E\nA,B,C\n\nD,E->C\nB,E->C\nE->A\nA,C->B\nB,D->E\n',
      },
    },
    {
      // A relation in BCNF is its own BCNF design.
      name: 'a relation in BCNF',
      input: Buffer.from('A,B,C\n\nA->B\nB->A\nA->C\n'),
      synthesis: [['A', 'B', 'C']],
      bcnf: [['A', 'B', 'C']],
      lost: [],
      kinds: { synthesis: ['implied', 'implied', 'group'], bcnf: ['whole'] },
      texts: {
        bcnf: {
          en: ['All the attributes together are in BCNF: it is the BCNF decomposition'],
          hu: ['Az attribútumok egésze BCNF-ben van: ez a BCNF felbontás'],
        },
      },
      links: {
        synthesis: 'A,B,C\n\nA->B\nB->A\nA->C\n',
        bcnf: 'A,B,C\n\nA->B\nB->A\nA->C\n',
      },
    },
    {
      // Names that are not UTF-8 reach the link as the JSON holds them.
      name: 'single-byte accented names',
      input: Buffer.from('N\xe9v,Kor\nN\xe9v,V\xe1ros\n\nN\xe9v->V\xe1ros\n', 'latin1'),
      synthesis: [['Név', 'Város'], ['Kor', 'Név']],
      bcnf: [['Név', 'Város'], ['Kor', 'Név']],
      lost: [],
      kinds: { synthesis: ['group', 'key'], bcnf: ['kept'] },
      links: {
        synthesis: 'Név,Város\nKor,Név\n\nNév->Város\n',
        bcnf: 'Név,Város\nKor,Név\n\nNév->Város\n',
      },
    },
  ];
  for (const c of cases) {
    const want = fromCommands(binDir, c.input).check;
    // What the core designs, as this test expects it.
    same(`${c.name}: the core's synthesis`, want.synthesis.schemas, c.synthesis);
    same(`${c.name}: the core's BCNF decomposition`, want.bcnf.schemas, c.bcnf);
    same(`${c.name}: the core's lost dependencies`, want.bcnf.lost, c.lost);
    for (const id of ['synthesis', 'bcnf']) {
      same(
        `${c.name}: the core's ${id} steps`,
        want[id].steps.map((step) => step.kind),
        c.kinds[id],
      );
    }
    // The steps' texts, in either language, where the case gives them.
    for (const [id, byLang] of Object.entries(c.texts || {})) {
      for (const lang of ['hu', 'en']) {
        await page.goto('about:blank');
        await page.goto(pageUrl + langFragmentOf(c.input, lang));
        await settled(page);
        const texts = await page.$$eval(`#check-${id} ol.steps > li`, (items) =>
          items.map((li) => li.textContent),
        );
        same(`${c.name}: ${id} steps in ${lang}`, texts.slice(0, byLang[lang].length), byLang[lang]);
      }
    }
    await open(page, c.input);
    const drawn = await shownCheck(page);
    checksAgree(c.name, drawn, want);
    same(
      `${c.name}: the sections' ids`,
      await page.evaluate(() => [
        document.querySelector('#synthesis #check-synthesis table') !== null,
        document.querySelector('#bcnf #check-bcnf table') !== null,
      ]),
      [true, true],
    );
    for (const id of ['synthesis', 'bcnf']) {
      const link = drawn.designs[id].link;
      same(`${c.name}: ${id} link's input`, linkText(link), c.links[id]);
      await open(page, c.input);
      // The steps unfold on a click, and the link opens the design.
      await page.click(`#${id} details.design-steps summary`);
      ok(
        `${c.name}: ${id} steps unfold`,
        await page.$eval(`#${id} details.design-steps`, (details) => details.open),
      );
      await page.click(`#${id} a.open-design`);
      await page.waitForFunction((hash) => location.hash === hash, {}, link);
      // The input area shows its line ends as LF.
      await page.waitForFunction(
        (text) => document.getElementById('input').value === text,
        {},
        c.links[id].replace(/\r\n/g, '\n'),
      );
      await settled(page);
      const designed = Buffer.from(c.links[id]);
      const commands = fromCommands(binDir, designed);
      const got = await shown(page);
      same(`${c.name}: ${id} opened, the chase's verdict`, got.verdict, commands.verdict);
      same(`${c.name}: ${id} is lossless`, commands.verdict, 'veszteségmentes');
      same(`${c.name}: ${id} opened, its final tableau`, got.finalTableau, commands.finalTableau);
      same(
        `${c.name}: ${id} opened, its sub-schemas`,
        (await shownCheck(page)).forms.map((form) => form.schema),
        commands.check.schemas,
      );
      same(`${c.name}: ${id} opened, as designed`, commands.check.schemas, want[id].schemas);
    }
  }
}

// 4NF in either language: a BCNF sub-schema that a multivalued dependency
// violates names its witness X->>Y, as lossless-check does, and a 4NF one
// says there is none; the 4NF decomposition is drawn as lossless-check
// makes it (hidden without multivalued dependencies), and its link opens
// its schemas with the input's own dependency lines, which the chase finds
// lossless.
async function fourthNormalForm(page) {
  const cases = [
    {
      name: 'one schema with C->>T',
      input: 'C,T,B\n\nC->>T\n',
      violations: { en: ['not 4NF: C->>B'], hu: ['nem 4NF: C->>B'] },
      fourth: [['B', 'C'], ['C', 'T']],
      steps: {
        en: ['{B,C,T} is not in 4NF: C->>B violates it; split into {B,C} and {C,T}'],
        hu: ['{B,C,T} nincs 4NF-ben: C->>B sérti; kettévágva erre: {B,C} és {C,T}'],
      },
      link: 'B,C\nC,T\n\nC->>T\n',
    },
    {
      name: 'course',
      input: 'C,T\nC,B\n\nC->>T\n',
      violations: { en: ['none', 'none'], hu: ['nincs', 'nincs'] },
      fourth: [['B', 'C'], ['C', 'T']],
      link: 'B,C\nC,T\n\nC->>T\n',
    },
    {
      // A->>B splits off B, and B->C is lost.
      name: 'a functional dependency lost',
      input: 'A,B,C,D\n\nA->>B\nB->C\n',
      violations: { en: ['not 2NF: B->C'], hu: ['nem 2NF: B->C'] },
      fourth: [['A', 'B'], ['A', 'C'], ['A', 'D']],
      lost: [{ left: ['B'], right: 'C' }],
      link: 'A,B\nA,C\nA,D\n\nA->>B\nB->C\n',
    },
    {
      name: 'U in 4NF',
      input: 'A,B\n\nA->>B\n',
      violations: { en: ['none'], hu: ['nincs'] },
      fourth: [['A', 'B']],
      steps: {
        en: ['All the attributes together are in 4NF: it is the 4NF decomposition'],
        hu: ['Az attribútumok egésze 4NF-ben van: ez a 4NF felbontás'],
      },
      link: 'A,B\n\nA->>B\n',
    },
    {
      name: 'no multivalued dependency',
      input: 'A,B\nB,C\n\nB->C\n',
      violations: { en: ['none', 'none'], hu: ['nincs', 'nincs'] },
      fourth: null,
    },
  ];
  const drawn = () =>
    page.evaluate(() => {
      const $ = (id) => document.getElementById(id);
      const box = $('check-fourth');
      return {
        violations: [...document.querySelectorAll('#check-forms tbody tr')].map(
          (tr) => tr.cells[3].textContent,
        ),
        hidden: $('fourth').hidden,
        heading: $('fourth-heading').textContent,
        answers: [...box.querySelectorAll('.answer strong')].map((node) => node.textContent),
        steps: [...box.querySelectorAll('ol.steps > li')].map((li) => li.textContent),
        link: box.querySelector('a.open-design')?.getAttribute('href') ?? null,
        linkText: box.querySelector('a.open-design')?.textContent ?? null,
      };
    });
  await page.goto(pageUrl);
  for (const lang of ['en', 'hu']) {
    const texts = await page.evaluate((lang) => {
      const { fourthHeading, yes, no, openDesign } = TEXTS[lang];
      return { fourthHeading, yes, no, open: openDesign(fourthHeading) };
    }, lang);
    for (const c of cases) {
      const name = `4NF, ${lang}, ${c.name}`;
      const bytes = Buffer.from(c.input);
      const want = fromCommands(binDir, bytes).check;
      await page.goto('about:blank');
      await page.goto(pageUrl + langFragmentOf(bytes, lang));
      await settled(page);
      if (lang === 'en') checksAgree(name, await shownCheck(page), want);
      const got = await drawn();
      same(`${name}: the violations`, got.violations, c.violations[lang]);
      if (c.fourth === null) {
        same(`${name}: no 4NF decomposition`, [want.fourth_nf, got.hidden], [null, true]);
        continue;
      }
      same(`${name}: the core's 4NF decomposition`, want.fourth_nf.schemas, c.fourth);
      same(`${name}: the core's lost dependencies`, want.fourth_nf.lost, c.lost || []);
      same(`${name}: shown`, [got.hidden, got.heading], [false, texts.fourthHeading]);
      same(`${name}: lossless, preserving`, got.answers, [
        texts.yes,
        c.lost ? texts.no : texts.yes,
      ]);
      if (c.steps) same(`${name}: the steps`, got.steps, c.steps[lang]);
      same(`${name}: the link's text`, got.linkText, texts.open);
      same(`${name}: the link's input`, linkText(got.link, lang), c.link);
      await page.click('#fourth a.open-design');
      await page.waitForFunction((text) => document.getElementById('input').value === text, {}, c.link);
      await settled(page);
      const opened = fromCommands(binDir, Buffer.from(c.link));
      same(`${name}: opened, the chase's verdict`, (await shown(page)).verdict, opened.verdict);
      same(`${name}: opened, lossless`, opened.verdict, 'veszteségmentes');
      same(
        `${name}: opened, its sub-schemas in 4NF`,
        (await shownCheck(page)).forms.map((form) => [form.schema, form.form]),
        c.fourth.map((schema) => [schema, '4NF']),
      );
    }
  }
}

// Inputs with multivalued dependencies: each pass as lossless-trace shows
// it, its added rows labelled R<n>+ and marked in the pass that added them;
// and an input whose rows blow up, which the chase leaves undecided at its
// limit.
async function multivalued(page) {
  const steps = () =>
    page.evaluate(() => {
      const out = [];
      const next = document.getElementById('step-next');
      for (;;) {
        const rows = [...document.querySelectorAll('#step-tableau tbody tr')];
        out.push({
          labels: rows.map((tr) => tr.cells[0].firstChild.textContent),
          added: rows.map((tr) => tr.classList.contains('added')),
          fresh: rows.map((tr) => tr.classList.contains('new')),
          merges: [...document.querySelectorAll('#merges li:not(.added)')].map((li) => li.textContent),
          addedLines: [...document.querySelectorAll('#merges li.added')].map((li) => li.textContent),
        });
        if (next.getAttribute('aria-disabled') === 'true') return out;
        next.click();
      }
    });
  const cases = [
    { name: 'course', input: fs.readFileSync(path.join(root, 'examples', 'course.txt')) },
    { name: 'a lossy one', input: Buffer.from('A,B\nB,C\n\nA->>B\n') },
    { name: 'with a functional one', input: Buffer.from('A,B\nB,C\nC,D\n\nB->>A\nC->D\n') },
  ];
  for (const c of cases) {
    const want = fromCommands(binDir, c.input);
    await agrees(page, c.name, c.input);
    const given = want.check.schemas.length;
    const drawn = await steps();
    same(`${c.name}: a step per pass`, drawn.length, want.trace.passes.length + 1);
    drawn.forEach((step, i) => {
      const pass = want.trace.passes[i - 1] || { merges: [], added: [] };
      same(`${c.name}: pass ${i}, merges`, step.merges, pass.merges);
      same(`${c.name}: pass ${i}, added rows`, step.addedLines, pass.added);
      // The rows this pass added are the ones its lines name, the last ones.
      const before = i === 0 ? step.labels.length : drawn[i - 1].labels.length;
      same(
        `${c.name}: pass ${i}, rows marked added in it`,
        step.fresh,
        step.labels.map((_, r) => r >= before),
      );
      same(
        `${c.name}: pass ${i}, rows marked added`,
        step.added,
        step.labels.map((_, r) => r >= given),
      );
    });
    same(`${c.name}: the last pass's labels`, drawn[drawn.length - 1].labels, want.trace.labels);
    same(
      `${c.name}: the final tableau's labels`,
      await page.$$eval('#final-tableau tbody th', (ths) => ths.map((th) => th.textContent)),
      want.trace.labels,
    );
    same(
      `${c.name}: the model lists the multivalued dependencies`,
      await page.$eval('#dependencies', (pre) => pre.textContent.split('\n').filter((l) => l.includes('->>'))),
      want.check.mvds.map((d) => d.left.join(',') + '->>' + d.right.join(',')),
    );
  }
  same(
    'course: the trace adds R3+ and R4+',
    fromCommands(binDir, cases[0].input).trace.passes[0].added,
    ['C->>T: R1 es R2 => uj sor: R3+', 'C->>T: R2 es R1 => uj sor: R4+'],
  );

  // 12 pairs K,Ai / K,Bi with K->>Ai: rows without end, stopped at the limit.
  let rows = '';
  let mvds = '';
  for (let i = 1; i <= 12; ++i) {
    rows += `K,A${i}\nK,B${i}\n`;
    mvds += `K->>A${i}\n`;
  }
  const blowUp = Buffer.from(rows + '\n' + mvds);
  const want = fromCommands(binDir, blowUp);
  same('blow-up: the trace decides nothing', want.verdict, 'not decided');
  await agrees(page, 'blow-up', blowUp);
  same(
    'blow-up: says why',
    await page.evaluate(() => [
      document.getElementById('verdict').className,
      /^The chase stopped at its limit \(\d+ rows, \d+ operations\)/.test(
        document.getElementById('why').textContent,
      ),
    ]),
    ['undecided', true],
  );
}

async function errorLine(page) {
  const bytes = Buffer.from('A,B\nB,C\n\nB->C\nA,C\n');
  await open(page, bytes);
  await page.click('#error-line');
  const selected = await page.$eval('#input', (area) =>
    area.value.slice(area.selectionStart, area.selectionEnd),
  );
  same('error: "Go to line" selects the line', selected, 'A,C');
}

// What the reader noticed shows as a notice above the result, in the page's
// language, on a rejected input too; an input without it shows none.
async function warnings(page) {
  const notice = () =>
    page.$eval('#warnings', (e) => (e.hidden ? null : [...e.children].map((p) => p.textContent)));
  const openIn = async (bytes, lang) => {
    await page.goto('about:blank');
    await page.goto(pageUrl + langFragmentOf(bytes, lang));
    return settled(page);
  };
  const suspicious = Buffer.from('A,B,\nB,C,\nB->C\n\x01X\n');
  await openIn(suspicious, 'en');
  same('warnings: English', await notice(), [
    'Line 1: an empty attribute name in a sub-schema (a comma at the end of the line, or ' +
      'two commas in a row?) The same on 1 more line.',
    'Line 3: the sub-schemas hold an attribute named “B->C”, with an arrow in it: is the ' +
      'empty line before the dependencies missing?',
    'Line 4: a control character in the name “\\x01X”.',
  ]);
  await openIn(suspicious, 'hu');
  same('warnings: Hungarian', await notice(), [
    '1. sor: üres attribútumnév egy relációsémában (vessző a sor végén, vagy két vessző ' +
      'egymás után?) Ugyanez még 1 sorban.',
    '3. sor: a relációsémák között „B->C” nevű attribútum, benne nyíllal: hiányzik az üres ' +
      'sor a függőségek előtt?',
    '4. sor: vezérlőkarakter a(z) „\\x01X” névben.',
  ]);
  await openIn(Buffer.from('A,B,\n\nA->C\n'), 'en');
  same(
    'warnings: beside an input error',
    [await notice(), (await shown(page)).error],
    [
      [
        'Line 1: an empty attribute name in a sub-schema (a comma at the end of the line, ' +
          'or two commas in a row?)',
      ],
      'bemenet:3: ismeretlen attributum: "C"',
    ],
  );
  await openIn(Buffer.from(''), 'en');
  same('warnings: an empty input', await notice(), ['The input has no sub-schema.']);
  await openIn(Buffer.from('A,B\nB,C\n\nB->C\n'), 'en');
  same('warnings: none', await notice(), null);
}

async function keyboard(page) {
  const bytes = Buffer.from(chain(5, 1));
  const passes = fromCommands(binDir, bytes).passes;
  ok('keyboard: the input takes several passes', passes >= 3, String(passes));
  await open(page, bytes);
  const label = () => page.$eval('#step-label', (e) => e.textContent);
  await page.focus('#step-next');
  await page.keyboard.press('ArrowRight');
  same('keyboard: right arrow steps', await label(), `Pass 1 of ${passes}`);
  await page.keyboard.press('End');
  same('keyboard: End goes to the last pass', await label(), `Pass ${passes} of ${passes}`);
  await page.keyboard.press('Enter');
  same('keyboard: Next stays at the last pass', await label(), `Pass ${passes} of ${passes}`);
  await page.keyboard.press('Home');
  same('keyboard: Home goes back', await label(), `Initial tableau, ${passes} passes in all`);
}

// In every step, the cells marked as changed are those that differ from the
// step before.
async function changedCells(page) {
  await open(page, Buffer.from(chain(6, 2, 6, 3)));
  const steps = await page.evaluate(() => {
    const symbol = (td) => td.textContent.replace(' (changed)', '');
    const cells = () => [...document.querySelectorAll('#step-tableau td')];
    const next = document.getElementById('step-next');
    const out = [];
    while (next.getAttribute('aria-disabled') !== 'true') {
      const before = cells().map(symbol);
      next.click();
      out.push({
        marked: cells().map((td) => td.classList.contains('changed')),
        differs: cells().map((td, i) => symbol(td) !== before[i]),
      });
    }
    return out;
  });
  ok(
    'changed cells: a pass changes cells',
    steps.some((step) => step.marked.includes(true)),
  );
  steps.forEach((step, i) => same(`changed cells: pass ${i + 1}`, step.marked, step.differs));
}

// Lists longer than the page draws at once: the first 200, then the rest by
// keyboard from the button after them, numbered on.
async function longLists(page) {
  const wide = Buffer.from(chain(10, 1, 240, 5));
  const want = fromCommands(binDir, wide);
  const total = want.check.dependencies.length;
  ok('long lists: more than 200 dependencies', total > 200 && total <= 1200, String(total));
  await open(page, wide);
  same(
    'long lists: 200 dependencies drawn first',
    (await shownCheck(page)).dependencies,
    wantedCheck(want.check).dependencies.slice(0, 200),
  );
  await page.focus('#check-preservation .scroll');
  await page.keyboard.press('Tab');
  same(
    'long lists: the button comes next by keyboard',
    await page.evaluate(() => document.activeElement.textContent),
    `Show ${total - 200} more`,
  );
  await page.keyboard.press('Enter');
  same(
    'long lists: then all of them',
    (await shownCheck(page)).dependencies,
    wantedCheck(want.check).dependencies,
  );
  same(
    'long lists: the focus on the first one it brought',
    await page.evaluate(() => [
      document.activeElement.tagName,
      document.activeElement.rowIndex,
      document.querySelector('#check-preservation .note') === null,
    ]),
    ['TR', 201, true],
  );

  const many = Buffer.from(chain(205, 0));
  const forms = wantedCheck(fromCommands(binDir, many).check).forms;
  await open(page, many);
  same('long lists: 200 sub-schemas first', (await shownCheck(page)).forms, forms.slice(0, 200));
  await page.click('#check-forms .note button');
  same('long lists: the rest numbered on', (await shownCheck(page)).forms, forms);
  same(
    'long lists: the last is R204',
    await page.$eval('#check-forms tbody tr:last-child th', (th) => th.textContent),
    `R204 {${forms[203].schema.join(',')}}`,
  );
}

// A file chosen with "Open file" and a file dropped on the page; errors then
// name the file.
async function files(page) {
  const file = path.join(scratch, 'mine.txt');
  fs.writeFileSync(file, 'A,B\nB,C\n\nB->C\nX\n');
  await open(page, Buffer.from('A\n'));
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#open')]);
  await chooser.accept([file]);
  await page.waitForFunction(
    () => document.getElementById('result-pane').dataset.state === 'error',
  );
  same('open file: error names the file', (await shown(page)).error, 'mine.txt:5: hianyzik a "->"');

  await page.evaluate(() => {
    const data = new DataTransfer();
    data.items.add(new File(['A,B\nB,C\n\nB->C\n'], 'dropped.txt'));
    document.body.dispatchEvent(
      new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true }),
    );
  });
  await page.waitForFunction(() => document.getElementById('result-pane').dataset.state === 'done');
  same('drop: the dropped file is computed', (await shown(page)).verdict, 'veszteségmentes');
  same(
    'drop: the input shows it',
    await page.$eval('#input', (area) => area.value),
    'A,B\nB,C\n\nB->C\n',
  );
}

// Many passes over a tableau too large to draw after the first steps.
async function cappedSteps(page) {
  await open(page, Buffer.from(chain(30, 3)));
  const note = () => page.$eval('#step-note', (e) => (e.hidden ? '' : e.textContent));
  const cells = () => page.evaluate(() => document.querySelectorAll('#step-tableau td').length);
  await page.click('#step-next');
  ok('capped: the first passes are drawn', (await cells()) > 0 && (await note()) === '');
  await page.click('#step-last');
  ok(
    'capped: later passes say why they are not drawn',
    /it is drawn up to pass \d+ only/.test(await note()),
    await note(),
  );
  same('capped: and draw no tableau', await cells(), 0);
}

// A 1 MB input, opened as a file: the page answers while the worker works,
// and the result is the commands'.
async function large(page) {
  const text = chain(60, 3, 47000);
  ok('large: the input is 1 MB', text.length >= 1000000, String(text.length));
  const file = path.join(scratch, 'large.txt');
  fs.writeFileSync(file, text);
  const want = fromCommands(binDir, Buffer.from(text));
  await open(page, Buffer.from('A\n'));
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#open')]);
  const started = Date.now();
  await chooser.accept([file]);
  await page.waitForFunction(() => !document.getElementById('large').hidden);
  let slowest = 0;
  let answered = 0;
  let total = 0;
  for (;;) {
    const asked = Date.now();
    const [state, checks] = await page.evaluate(() => [
      document.getElementById('result-pane').dataset.state,
      document.getElementById('check').dataset.state,
    ]);
    slowest = Math.max(slowest, Date.now() - asked);
    ++answered;
    if (state !== 'working' && !total) total = Date.now() - started;
    if (state !== 'working' && checks !== 'working') break;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  const checked = Date.now() - started;
  const got = await shown(page);
  same('large: verdict', got.verdict, want.verdict);
  same('large: passes', got.passes, want.passes);
  const rows = got.finalTableau.length;
  ok('large: some rows drawn', rows > 0);
  same('large: the rows drawn', got.finalTableau, want.finalTableau.slice(0, rows));
  same(
    'large: says how many rows are drawn',
    await page.$eval('#final-note', (note) => (note.hidden ? '' : note.textContent)),
    `Showing the first ${rows} of ${want.finalTableau.length} rows.`,
  );
  const ms = await page.$eval('#result-pane', (pane) => pane.dataset.ms);
  const checkMs = await page.$eval('#check', (section) => section.dataset.ms);
  // The checks: the dependencies' list drawn in part, the rest whole.
  const drawn = await shownCheck(page);
  const wantChecks = wantedCheck(want.check);
  same(
    'large: the first dependencies drawn',
    drawn.dependencies,
    wantChecks.dependencies.slice(0, 200),
  );
  same(
    'large: says how many dependencies are drawn',
    await page.$eval('#check-preservation .note', (note) => note.firstChild.textContent),
    `Showing the first 200 of ${wantChecks.dependencies.length}. `,
  );
  same('large: normal forms', drawn.forms, wantChecks.forms);
  // Keys past their work limit: those found, said to be perhaps not all.
  same('large: the first keys drawn', drawn.keys, wantChecks.keys.slice(0, 200));
  same(
    'large: keys and prime attributes undecided',
    [wantChecks.keysComplete, drawn.keysNote !== null, /not decided/.test(drawn.prime)],
    [false, true, true],
  );
  same(
    'large: shown in part, read-only',
    await page.$eval('#input', (area) => [area.readOnly, area.value.length < 30000]),
    [true, true],
  );
  await page.click('#edit-whole');
  same(
    'large: shown whole when asked',
    await page.$eval('#input', (area) => [area.readOnly, area.value.length]),
    [false, text.length],
  );
  console.log(
    `# 1 MB input: ${total} ms from choosing the file to the drawn result, ${ms} ms ` +
      `in the worker; ${checked} ms to the drawn checks, ${checkMs} ms of them in the ` +
      `worker; the page answered ${answered} times meanwhile, the slowest after ${slowest} ms`,
  );
}

// ---- the page in Hungarian and English

// The table itself: every key in both languages, of one kind (a string, or
// a function of as many arguments), none empty and none left untranslated.
async function textTable(page) {
  const table = await page.evaluate(() =>
    Object.fromEntries(
      Object.entries(TEXTS).map(([lang, texts]) => [
        lang,
        Object.fromEntries(
          Object.entries(texts).map(([key, text]) => [
            key,
            typeof text === 'function' ? { arguments: text.length } : text,
          ]),
        ),
      ]),
    ),
  );
  same('texts: the languages', Object.keys(table).sort(), ['en', 'hu']);
  const { hu, en } = table;
  same('texts: keys only in Hungarian', Object.keys(hu).filter((key) => !(key in en)), []);
  same('texts: keys only in English', Object.keys(en).filter((key) => !(key in hu)), []);
  const kind = (text) => (typeof text === 'string' ? 'text' : `function of ${text.arguments}`);
  same(
    'texts: each key of one kind in both',
    Object.keys(hu).filter((key) => key in en && kind(hu[key]) !== kind(en[key])),
    [],
  );
  same(
    'texts: none empty',
    Object.entries({ ...hu, ...en }).filter(([, text]) => text === ''),
    [],
  );
  same(
    'texts: none the same in both',
    Object.keys(hu).filter((key) => typeof hu[key] === 'string' && hu[key] === en[key]),
    [],
  );
  // Placeholders of nodes ({0}, {1}, ...) the same in both.
  const holes = (text) => (typeof text === 'string' ? text.match(/\{\d\}/g) || [] : []).sort();
  same(
    'texts: the same placeholders in both',
    Object.keys(hu).filter((key) => key in en && String(holes(hu[key])) !== String(holes(en[key]))),
    [],
  );
  same(
    'texts: Hungarian with its accents, as UTF-8',
    ['á', 'é', 'í', 'ó', 'ö', 'ő', 'ú', 'ü', 'ű'].filter(
      (letter) => !Object.values(hu).some((text) => typeof text === 'string' && text.includes(letter)),
    ),
    [],
  );
  // Every key the document names is in the table.
  same(
    'texts: the keys the document names',
    await page.evaluate(() =>
      [...document.querySelectorAll('[data-t], [data-t-html], [data-t-title], [data-t-aria-label]')]
        .flatMap((node) => [node.dataset.t, node.dataset.tHtml, node.dataset.tTitle, node.dataset.tAriaLabel])
        .filter((key) => key !== undefined && !(key in TEXTS.hu && key in TEXTS.en)),
    ),
    [],
  );
}

// What some elements show, and what the table says they show in lang;
// passes is the number of passes of the input shown, at its first step.
async function textsShown(page, lang, passes) {
  return page.evaluate(
    (lang, passes) => {
      const $ = (id) => document.getElementById(id);
      const texts = TEXTS[lang];
      const pairs = [
        ['title', document.title, texts.docTitle],
        ['html lang', document.documentElement.lang, lang],
        ['input heading', $('input-heading').textContent, texts.inputHeading],
        ['result heading', $('result-heading').textContent, texts.resultHeading],
        ['open', $('open').textContent, texts.open],
        ['link title', $('link').title, texts.linkTitle],
        ['example option', $('example').options[0].text, texts.yourInput],
        ['download', $('download').textContent.trim(), texts.download],
        ['next', $('step-next').textContent, texts.stepNextText],
        ['next label', $('step-next').getAttribute('aria-label'), texts.stepNext],
        ['format', $('format').querySelector('p').innerHTML, texts.formatHtml],
        ['step label', $('step-label').textContent, texts.initialStep(passes)],
        ['why', $('why').textContent, texts.whyLossy],
        ['keys heading', $('keys-heading').textContent, texts.keysHeading],
        [
          'preservation columns',
          [...document.querySelectorAll('#check-preservation th')].map((th) => th.textContent).join('|'),
          [texts.dependency, texts.preservedColumn].join('|'),
        ],
        ['repair', $('check-repair').firstChild.textContent, texts.repairAdd],
        [
          'design answer',
          document.querySelector('#check-synthesis .answer').firstChild.textContent,
          texts.losslessByChase,
        ],
        [
          'switch',
          ['hu', 'en'].map((code) => $(`lang-${code}`).getAttribute('aria-pressed')).join(),
          ['hu', 'en'].map((code) => String(code === lang)).join(),
        ],
      ];
      return {
        got: pairs.map(([name, got]) => [name, got]),
        want: pairs.map(([name, , want]) => [name, want]),
      };
    },
    lang,
    passes,
  );
}

// English that the page's own texts use, whole words: none of it may show in
// Hungarian, besides every English text of the table.
const ENGLISH_WORDS = [
  'the', 'of', 'and', 'by', 'with', 'not', 'none', 'yes', 'no', 'Pass', 'Passes', 'Initial',
  'Showing', 'Show', 'Computed', 'Steps', 'Open', 'tableau', 'chase', 'Keys', 'Form',
  'sub-schema', 'rows', 'Verdict', 'Result', 'Input', 'Repair', 'Lost',
];

// The visible text and the labels and titles of the main sections, every
// part folded open, with the names the input uses taken out.
async function mainText(page) {
  return page.evaluate(() => {
    for (const details of document.querySelectorAll('main details')) details.open = true;
    const main = document.querySelector('main');
    const labels = [...main.querySelectorAll('[aria-label], [title]')].map(
      (node) => `${node.getAttribute('aria-label') || ''} ${node.title || ''}`,
    );
    // The core's texts, marked lang="hu", are not the page's.
    const core = [...main.querySelectorAll('[lang="hu"]')].map((node) => node.innerText);
    let text = [main.innerText, ...labels].join('\n');
    for (const piece of core.filter(Boolean)) text = text.split(piece).join('');
    return text;
  });
}

async function englishIn(page) {
  const text = await mainText(page);
  const strings = await page.evaluate(() =>
    Object.keys(TEXTS.en)
      .filter((key) => typeof TEXTS.en[key] === 'string' && !key.endsWith('Html'))
      .map((key) => TEXTS.en[key].trim()),
  );
  // Whole words: "no" is not found in "normálforma".
  const escape = (string) => string.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
  return [...strings, ...ENGLISH_WORDS].filter((string) =>
    new RegExp(`(^|[^\\p{L}-])${escape(string)}($|[^\\p{L}-])`, 'u').test(text),
  );
}

async function languages(page, browser) {
  // The switch: the texts change, the document is drawn again from what was
  // computed, and the link names the language.
  const repair = fs.readFileSync(path.join(root, 'examples', 'repair.txt'));
  const passes = fromCommands(binDir, repair).passes;
  await open(page, repair);
  await textTable(page);
  const asked = await page.evaluate(() => state.asked);
  const englishLink = (await shownCheck(page)).designs.bcnf.link;
  const english = await textsShown(page, 'en', passes);
  same('switch: English first, as the browser', english.got, english.want);
  await page.click('#lang-hu');
  const hungarian = await textsShown(page, 'hu', passes);
  same('switch: to Hungarian', hungarian.got, hungarian.want);
  same('switch: nothing computed again', await page.evaluate(() => state.asked), asked);
  same('switch: the verdict stays the core\'s', (await shown(page)).verdict, 'nem veszteségmentes');
  same('switch: the link names Hungarian', await page.evaluate(() => location.hash), langFragmentOf(repair, 'hu'));
  const link = (await shownCheck(page)).designs.bcnf.link;
  same(
    'switch: a design link names Hungarian',
    linkText(link, 'hu'),
    linkText(englishLink, 'en'),
  );
  ok(
    'switch: the copy-link title follows',
    await page.$eval('#link', (button, want) => button.title === want, await page.evaluate(() => TEXTS.hu.linkTitle)),
  );
  await page.click('#lang-en');
  const back = await textsShown(page, 'en', passes);
  same('switch: back to English', back.got, back.want);
  same('switch: back, the link names English', await page.evaluate(() => location.hash), langFragmentOf(repair, 'en'));

  // No English in the main sections in Hungarian, with the chase stepped,
  // the design's steps unfolded, for a lossy input, one with multivalued
  // dependencies and an input error.
  const course = fs.readFileSync(path.join(root, 'examples', 'course.txt'));
  for (const [name, bytes] of [
    ['repair', repair],
    ['course', course],
    ['an input error', Buffer.from('A,B\nB,C\n\nB->C\nX\n')],
  ]) {
    await page.goto('about:blank');
    await page.goto(pageUrl + langFragmentOf(bytes, 'hu'));
    await settled(page);
    if (name !== 'an input error') await page.click('#step-next');
    same(`Hungarian, ${name}: no English shown`, await englishIn(page), []);
    // The same words are found in English, so the test can find them.
    await page.click('#lang-en');
    const found = await englishIn(page);
    ok(`English, ${name}: the words are found`, found.length > 5, found.join('|'));
    if (process.env.SHOW_FOUND) console.log(`# ${name}: ${found.join('|')}`);
  }

  // The default: the first of the browser's languages that the page speaks;
  // a link's language before it.
  const cases = [
    [['hu-HU', 'en-US'], '', 'hu'],
    [['hu'], '', 'hu'],
    [['de-DE', 'hu'], '', 'hu'],
    [['en-GB', 'hu-HU'], '', 'en'],
    [['fr-FR'], '', 'en'],
    [['hu-HU'], '&lang=en', 'en'],
    [['en-US'], '&lang=hu', 'hu'],
  ];
  for (const [preferred, suffix, want] of cases) {
    const other = await browser.newPage();
    await browserLanguages(other, preferred);
    await other.goto(pageUrl + fragmentOf(repair) + suffix);
    await settled(other);
    same(
      `default: browser ${preferred}, link ${suffix || 'without a language'}`,
      await other.evaluate(() => [
        document.documentElement.lang,
        document.getElementById('input-heading').textContent === TEXTS[document.documentElement.lang].inputHeading,
        location.hash.endsWith('&lang=' + document.documentElement.lang),
      ]),
      [want, true, true],
    );
    await other.close();
  }

  // The choice survives a reload, in a browser that speaks English.
  await open(page, repair);
  await page.click('#lang-hu');
  await page.reload();
  await settled(page);
  same(
    'reload: still Hungarian, the same input',
    await page.evaluate(() => [
      document.documentElement.lang,
      document.getElementById('result-heading').textContent,
      document.getElementById('input').value,
    ]),
    ['hu', await page.evaluate(() => TEXTS.hu.resultHeading), repair.toString()],
  );
  // A link that changes only the language switches it, computing nothing.
  const before = await page.evaluate(() => state.asked);
  await page.evaluate((hash) => {
    location.hash = hash;
  }, langFragmentOf(repair, 'en'));
  await page.waitForFunction(() => document.documentElement.lang === 'en');
  same('link: a new language alone computes nothing', await page.evaluate(() => state.asked), before);
}

// A lossless example stepped once, a lossy one with its counterexample and
// repair, and long lists with a multivalued dependency, in either language:
// the longer Hungarian words fit as well, and on a phone the page scrolls
// as one, no part of it in a box that scrolls downwards on its own.
async function screens(page) {
  fs.mkdirSync(shotDir, { recursive: true });
  const example = (name) => fs.readFileSync(path.join(root, 'examples', `${name}.txt`));
  // 15 sub-schemas, 15 dependencies and as many in the cover; the 4NF
  // decomposition of 'long-4nf' has 6 schemas.
  const long = Buffer.from(chain(16, 1) + 'K1->>P1_1\n');
  const long4nf = Buffer.from('A,B,C\nB,C,D\nC,D,E\nD,E,F\nE,F,G\n\nA->B\nB->C\nC->D\nD->E\nE->F\nF->G\nA->>C,D\n');
  for (const [name, bytes, lang] of [
    ['three-way', example('three-way'), 'en'],
    ['repair', example('repair'), 'en'],
    ['repair', example('repair'), 'hu'],
    ['long', long, 'en'],
    ['long', long, 'hu'],
    ['long-4nf', long4nf, 'en'],
    ['long-4nf', long4nf, 'hu'],
  ]) {
    for (const width of [360, 1280]) {
      await page.setViewport({ width, height: 900 });
      await page.goto('about:blank');
      await page.goto(pageUrl + langFragmentOf(bytes, lang));
      await settled(page);
      await page.click('#step-next');
      // Every folded part open, as a student reads it all.
      const nested = await page.evaluate(() => {
        for (const details of document.querySelectorAll('main details')) details.open = true;
        window.scrollTo(0, 0);
        // The input area, a field to edit, scrolls as fields do.
        return [...document.querySelectorAll('main *:not(textarea)')]
          .filter((node) => {
            const style = getComputedStyle(node);
            return (
              /auto|scroll/.test(style.overflowY) &&
              node.scrollHeight > node.clientHeight + 1 &&
              node.getClientRects().length > 0
            );
          })
          .map((node) => node.closest('[id]').id + ' ' + node.className);
      });
      if (width === 360) same(`${name}, ${lang}, ${width} px: no box scrolls downwards`, nested, []);
      const overflow = await page.evaluate(
        () => document.documentElement.scrollWidth - window.innerWidth,
      );
      ok(
        `${name}, ${lang}, ${width} px: nothing wider than the screen`,
        overflow <= 0,
        `${overflow} px too wide`,
      );
      await page.screenshot({
        path: path.join(shotDir, `${name}-${lang}-${width}.png`),
        fullPage: true,
      });
    }
  }
  await page.setViewport({ width: 1280, height: 900 });
}

// ---- practice

// The exercise lossless-gen writes for the order: its 001.txt.
function genFile(order) {
  const out = path.join(fs.mkdtempSync(path.join(scratch, 'gen-')), 'out');
  const args = ['--seed', order.seed, '--count', '1', '--out', out];
  for (const key of ['attributes', 'schemas', 'dependencies']) {
    args.push('--' + key, String(order[key]));
  }
  if (order.verdict !== 'either') args.push('--' + order.verdict);
  const result = spawnSync(path.join(binDir, 'lossless-gen'), args);
  if (result.status !== 0) return `lossless-gen failed: ${result.stderr}`;
  return fs.readFileSync(path.join(out, '001.txt'), 'utf8');
}

// What of the result can be seen, and the exercise's order and link.
async function practiceShown(page) {
  return page.evaluate(() => {
    const $ = (id) => document.getElementById(id);
    const seen = (node) => node.getClientRects().length > 0;
    const link = $('practice-link');
    return {
      text: $('input').value,
      seen: ['outcome', 'steps', 'final', 'model'].filter((id) => seen($(id))),
      checkSeen: seen($('check')),
      hiddenNote: seen($('answer-hidden')) && seen($('show-answer')),
      verdict: $('verdict').textContent,
      link: link ? link.href : null,
      address: location.href,
      status: $('practice-status').textContent,
      order: ['attributes', 'schemas', 'dependencies', 'verdict'].map(
        (key) => $('practice-' + key).value,
      ),
    };
  });
}

function seedOf(link) {
  return new URLSearchParams(new URL(link).hash.slice(1)).get('seed');
}

// New exercise makes the exercise lossless-gen makes for the same seed and
// order, its answer hidden until Show answer; its link, opened afresh,
// makes the same text; another input shows its answer at once.
async function practice(page) {
  const orders = [
    { attributes: 4, schemas: 2, dependencies: 3, verdict: 'lossy' },
    { attributes: 6, schemas: 3, dependencies: 5, verdict: 'lossless' },
    { attributes: 8, schemas: 5, dependencies: 10, verdict: 'either' },
    { attributes: 3, schemas: 2, dependencies: 1, verdict: 'lossless' },
  ];
  await page.goto('about:blank');
  await page.goto(pageUrl);
  await settled(page);
  for (const order of orders) {
    const name = `practice ${JSON.stringify(order)}`;
    const before = await page.evaluate(() => {
      const link = document.getElementById('practice-link');
      return link ? link.href : null;
    });
    await page.evaluate((o) => {
      for (const key of ['attributes', 'schemas', 'dependencies']) {
        document.getElementById('practice-' + key).value = String(o[key]);
      }
      document.getElementById('practice-verdict').value = o.verdict;
    }, order);
    await page.click('#new-exercise');
    await page.waitForFunction(
      (prev) => {
        const link = document.getElementById('practice-link');
        return link && link.href !== prev;
      },
      { timeout: 120000 },
      before,
    );
    same(`${name}: computed`, await settled(page), 'done');
    const made = await practiceShown(page);
    const seed = seedOf(made.link);
    ok(`${name}: a seed in the link`, /^\d+$/.test(seed || ''), made.link);
    ok(`${name}: the seed shown`, made.status.includes(seed), made.status);
    same(`${name}: the address is the link`, made.address, made.link);
    same(`${name}: lossless-gen's file`, made.text, genFile({ ...order, seed }));
    same(`${name}: answer hidden`, [made.seen, made.checkSeen, made.hiddenNote], [[], false, true]);

    await page.click('#show-answer');
    const revealed = await practiceShown(page);
    same(`${name}: answer shown`, [revealed.seen.length, revealed.hiddenNote], [4, false]);
    const want = fromCommands(binDir, Buffer.from(made.text)).verdict;
    same(`${name}: the commands' verdict`, revealed.verdict, want);
    if (order.verdict !== 'either') {
      const ordered = order.verdict === 'lossless' ? 'veszteségmentes' : 'nem veszteségmentes';
      same(`${name}: the verdict ordered`, want, ordered);
    }

    await page.goto('about:blank');
    await page.goto(made.link);
    await page.waitForSelector('#practice-link', { timeout: 120000 });
    await settled(page);
    const again = await practiceShown(page);
    same(`${name}: the link makes the same text`, again.text, made.text);
    same(`${name}: the link keeps the order`, again.order, [
      String(order.attributes),
      String(order.schemas),
      String(order.dependencies),
      order.verdict,
    ]);
    same(`${name}: the link hides the answer`, [again.seen, again.hiddenNote], [[], true]);
  }

  // An example chosen shows its answer.
  await page.select('#example', examples()[0]);
  await settled(page);
  same('practice: an example shows its answer', (await practiceShown(page)).seen.length, 4);

  // A seed out of range makes nothing, and says why.
  await page.goto('about:blank');
  await page.goto(pageUrl + '#seed=18446744073709551616&attributes=5');
  await page.waitForFunction(
    () => /18446744073709551616/.test(document.getElementById('practice-status').textContent),
    { timeout: 120000 },
  );
  await settled(page);
  const refused = await practiceShown(page);
  same('practice: a bad seed makes no exercise', [refused.link, refused.seen.length], [null, 4]);
}

// Types text into the input area, as a student does, and waits for its
// result and checks.
async function typeInput(page, text) {
  await page.$eval('#input', (area) => {
    area.value = '';
  });
  await page.type('#input', text);
  await page.waitForFunction(
    (text) => state.doc !== null && decoder.decode(state.docBytes) === text,
    { timeout: 120000 },
    text,
  );
  return settled(page);
}

// After New exercise, in either language: an input of the student's own
// shows its whole result; the exercise's text typed back hides it again
// until Show answer, after which it stays shown.
async function ownInput(page) {
  const own = 'A,B\nB,C\n\nB->C\n';
  for (const lang of ['en', 'hu']) {
    const name = `practice, ${lang}, an input of one's own`;
    await page.goto('about:blank');
    await page.goto(`${pageUrl}#lang=${lang}`);
    await settled(page);
    await page.click('#new-exercise');
    await page.waitForSelector('#practice-link', { timeout: 120000 });
    await page.waitForFunction(() => document.getElementById('answer-hidden').hidden === false);
    await settled(page);
    const exercise = (await practiceShown(page)).text;
    const note = () =>
      page.evaluate(() => {
        const note = document.getElementById('answer-hidden');
        return note.hidden ? null : note.querySelector('p').textContent;
      });
    const hiddenText = await page.evaluate((lang) => TEXTS[lang].practiceHidden, lang);
    const seen = async () => {
      const shown = await practiceShown(page);
      return [shown.seen, shown.checkSeen, shown.hiddenNote];
    };
    const all = [['outcome', 'steps', 'final', 'model'], true, false];
    const none = [[], false, true];
    same(`${name}: the exercise's answer hidden`, [await seen(), await note()], [none, hiddenText]);

    same(`${name}: computed`, await typeInput(page, own), 'done');
    same(`${name}: its own result shown`, [await seen(), await note()], [all, null]);
    same(`${name}: the verdict of its own`, (await shown(page)).verdict, 'veszteségmentes');
    same(`${name}: its own checks`, (await shownCheck(page)).state, 'done');

    await typeInput(page, exercise);
    same(`${name}: the exercise typed back hides`, [await seen(), await note()], [none, hiddenText]);

    await page.click('#show-answer');
    same(`${name}: shown when asked`, await seen(), all);
    await typeInput(page, own);
    await typeInput(page, exercise);
    same(`${name}: once asked, shown for good`, await seen(), all);
  }
}

// ---- CSV tables

// What lossless-discover writes for a CSV file, with args before it.
function discovered(file, args = []) {
  const result = spawnSync(path.join(binDir, 'lossless-discover'), [...args, file], {
    maxBuffer: 1 << 30,
  });
  if (result.error) throw result.error;
  return result.stdout.toString('utf8');
}

// The table's part of the input pane once its reading or search has ended.
async function tableShown(page) {
  await page.waitForFunction(
    () => ['found', 'error', 'failed'].includes(document.getElementById('table').dataset.state),
    { timeout: 120000 },
  );
  return page.evaluate(() => {
    const $ = (id) => document.getElementById(id);
    const visible = (id) => ($(id).hidden ? null : $(id).textContent);
    return {
      state: $('table').dataset.state,
      status: $('table-status').textContent,
      error: visible('table-error'),
      renamedText: visible('table-renamed-text'),
      renamed: $('table-renamed').hidden
        ? null
        : [...$('table-renamed').children].map((li) => li.textContent),
      rename: !$('table-rename').hidden,
    };
  });
}

async function openTableFile(page, file) {
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#open-table')]);
  await chooser.accept([file]);
  return tableShown(page);
}

// Opens a table in lang; the input filled must be the command's output for
// the file, the rows and columns read shown, and the judgement the
// commands' on that input.
async function tableJudged(page, name, file, args, lang, wantStatus) {
  await page.goto('about:blank');
  await page.goto(`${pageUrl}#lang=${lang}`);
  await settled(page);
  const table = await openTableFile(page, file);
  const text = discovered(file, args);
  same(`${name}, ${lang}: found`, table.state, 'found');
  ok(`${name}, ${lang}: rows and columns shown`, table.status.startsWith(wantStatus), table.status);
  same(
    `${name}, ${lang}: the input is lossless-discover's`,
    await page.$eval('#input', (a) => a.value),
    text,
  );
  same(`${name}, ${lang}: no error`, table.error, null);
  const state = await settled(page);
  same(`${name}, ${lang}: judged`, state, 'done');
  const want = fromCommands(binDir, Buffer.from(text));
  same(`${name}, ${lang}: verdict`, (await shown(page)).verdict, want.verdict);
  // The checks' words are compared in English; in Hungarian, that they are
  // drawn, with the commands' keys.
  const check = await shownCheck(page);
  if (lang === 'en') checksAgree(`${name}, ${lang}`, check, want.check);
  else same(`${name}, ${lang}: checks`, [check.state, check.keys], ['done', want.check.keys]);
}

// A seeded table of many rows and few values a column, so that the search
// takes long enough for its progress to be shown.
function slowTable(rows) {
  let seed = 7;
  const next = (n) => {
    seed = (Math.imul(seed, 1103515245) + 12345) >>> 0;
    return (seed >>> 16) % n;
  };
  const columns = Array.from({ length: 12 }, (_, c) => `c${c}`);
  const lines = [columns.join(',')];
  for (let r = 0; r < rows; ++r) lines.push(columns.map((_, c) => next(2 + c)).join(','));
  return lines.join('\n') + '\n';
}

async function tables(page) {
  const write = (name, text) => {
    const file = path.join(scratch, name);
    fs.writeFileSync(file, text);
    return file;
  };
  // Quotes with commas and a doubled quote, a constant column (->const), a
  // byte order mark and CR LF; a ';' file from a Hungarian spreadsheet.
  const quotes = write(
    'quotes.csv',
    '\ufeffid,city,"say ""hi""",const\r\n1,"Pécs, HU",a,x\r\n2,Győr,b,x\r\n3,"Pécs, HU",a,x\r\n',
  );
  const semicolon = write(
    'varosok.csv',
    'név;város;irsz\nAnna;Pécs;7600\nBéla;Győr;9000\nCili;Pécs;7600\nDóra;Győr;9000\n',
  );
  ok(
    'tables: a constant column gives ->const',
    discovered(quotes).includes('\n->const\n'),
    discovered(quotes),
  );
  for (const lang of ['en', 'hu']) {
    const read = (rows, columns, delimiter) =>
      lang === 'en'
        ? `quotes.csv: ${rows} rows and ${columns} columns read (delimiter: ${delimiter}).`
        : `quotes.csv: ${rows} sor és ${columns} oszlop beolvasva (elválasztó: ${delimiter}).`;
    const quoted = (delimiter) => (lang === 'en' ? `“${delimiter}”` : `„${delimiter}”`);
    await tableJudged(page, 'quotes', quotes, [], lang, read(3, 4, quoted(',')));
    await tableJudged(
      page,
      'semicolon',
      semicolon,
      ['--delimiter', ';'],
      lang,
      read(4, 3, quoted(';')).replace('quotes.csv', 'varosok.csv'),
    );
  }

  // The delimiter chosen by hand: the ';' file read with commas is one
  // column whose name holds no comma.
  await page.select('#delimiter', ',');
  let table = await openTableFile(page, semicolon);
  same(
    'tables: a delimiter chosen',
    await page.$eval('#input', (a) => a.value),
    discovered(semicolon),
  );
  await page.select('#delimiter', '');

  // Errors, in both languages: a ragged row, and a bad name whose rename is
  // offered, then made as --rename makes it.
  const ragged = write('ragged.csv', 'a,b\n1,2\n3\n');
  const names = write('names.csv', '"a,b",c,c\n1,2,3\n1,4,3\n');
  const wanted = {
    en: {
      ragged: 'ragged.csv, line 3: 1 field where the header has 2 columns.',
      name: 'names.csv: the name of column 1 (“a,b”) cannot be used: it holds a comma.',
      offer: ['column 1: “a,b” → “a_b”', 'column 3: “c” → “c_2”'],
    },
    hu: {
      ragged: 'ragged.csv, 3. sor: 1 mező a fejléc 2 oszlopa helyett.',
      name: 'names.csv: a(z) 1. oszlop neve („a,b”) nem használható: vesszőt tartalmaz.',
      offer: ['1. oszlop: „a,b” → „a_b”', '3. oszlop: „c” → „c_2”'],
    },
  };
  for (const lang of ['en', 'hu']) {
    await page.goto('about:blank');
    await page.goto(`${pageUrl}#lang=${lang}`);
    await settled(page);
    const before = await page.$eval('#input', (a) => a.value);
    table = await openTableFile(page, ragged);
    same(
      `tables, ${lang}: a ragged row`,
      [table.state, table.error],
      ['error', wanted[lang].ragged],
    );
    same(`tables, ${lang}: the input stays`, await page.$eval('#input', (a) => a.value), before);
    table = await openTableFile(page, names);
    same(
      `tables, ${lang}: a bad name, its rename offered`,
      [table.error, table.renamed, table.rename],
      [wanted[lang].name, wanted[lang].offer, true],
    );
    await page.click('#table-rename');
    await page.waitForFunction(() => document.getElementById('table').dataset.state !== 'error');
    table = await tableShown(page);
    same(
      `tables, ${lang}: renamed, and said`,
      [table.state, table.error, table.renamed, table.rename],
      ['found', null, wanted[lang].offer, false],
    );
    same(
      `tables, ${lang}: the input is --rename's`,
      await page.$eval('#input', (a) => a.value),
      discovered(names, ['--rename']),
    );
    await settled(page);
  }

  // A file over the page's limit is not read: the module says so from its
  // size.
  await page.evaluate(() => {
    const data = new DataTransfer();
    data.items.add(new File([new Uint8Array((64 << 20) + 1)], 'big.csv'));
    document.body.dispatchEvent(
      new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true }),
    );
  });
  table = await tableShown(page);
  same(
    'tables: a file too large',
    [table.state, table.error],
    ['error', 'big.csv: a fájl 67108865 bájt, az oldal legfeljebb 67108864 bájtos táblát olvas be.'],
  );

  // Dropped, and long enough to show its search's progress on the way.
  const slow = slowTable(40000);
  await page.goto('about:blank');
  await page.goto(`${pageUrl}#lang=en`);
  await settled(page);
  await page.evaluate((text) => {
    window.seen = [];
    new MutationObserver(() => {
      const bar = document.getElementById('table-progress');
      window.seen.push([document.getElementById('table-status').textContent, !bar.hidden]);
    }).observe(document.getElementById('table'), {
      subtree: true,
      childList: true,
      characterData: true,
      attributes: true,
    });
    const data = new DataTransfer();
    data.items.add(new File([text], 'slow.csv', { type: 'text/csv' }));
    document.body.dispatchEvent(
      new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true }),
    );
  }, slow);
  table = await tableShown(page);
  same('tables: dropped, found', table.state, 'found');
  same(
    'tables: dropped, the input is lossless-discover\'s',
    await page.$eval('#input', (a) => a.value),
    discovered(write('slow.csv', slow)),
  );
  const seen = await page.evaluate(() => window.seen);
  ok(
    'tables: the progress shown while it searched',
    seen.some(
      ([text, bar]) =>
        bar && / (comparing pairs of rows|left sides of \d+ columns?, \d+ of \d+)…$/.test(text),
    ),
    JSON.stringify(seen.slice(0, 5)),
  );
  ok(
    'tables: the progress gone when found',
    await page.$eval('#table-progress', (bar) => bar.hidden),
  );
  await settled(page);
}

function examples() {
  return fs
    .readdirSync(path.join(root, 'examples'))
    .filter((file) => file.endsWith('.txt'))
    .sort();
}

async function main() {
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: path.join(scratch, 'profile'),
    args: [
      '--no-sandbox',
      '--disable-gpu',
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
    ],
  });
  const cdp = await browser.target().createCDPSession();
  await cdp.send('Browser.grantPermissions', {
    permissions: ['clipboardReadWrite', 'clipboardSanitizedWrite'],
  });
  const page = await browser.newPage();
  await browserLanguages(page, ['en-US', 'en']);
  await page.setViewport({ width: 1280, height: 900 });
  // The page works offline: anything but its own files is refused, and
  // counted.
  const outside = [];
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    if (/^(file|blob|data|about):/.test(request.url())) return request.continue();
    outside.push(request.url());
    return request.abort();
  });
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(message.text());
  });

  try {
    const parts = [
      examplesAndGenerated,
      typingAndLink,
      designs,
      fourthNormalForm,
      multivalued,
      errorLine,
      warnings,
      keyboard,
      changedCells,
      longLists,
      files,
      tables,
      cappedSteps,
      large,
      languages,
      screens,
      practice,
      ownInput,
    ];
    // PARTS=keyboard,files runs only those.
    const only = process.env.PARTS ? process.env.PARTS.split(',') : null;
    for (const part of parts.filter((p) => !only || only.includes(p.name))) {
      const started = Date.now();
      await part(page, browser);
      console.log(`# ${part.name}: ${Date.now() - started} ms`);
    }
  } finally {
    await browser.close();
    fs.rmSync(scratch, { recursive: true, force: true });
  }
  same('no request leaves the machine', outside, []);
  same('no script errors', problems, []);
  console.log(`${passed} passed, ${failed} failed`);
  process.exitCode = failed ? 1 : 0;
}

main().catch((error) => {
  console.log(`not ok - the tests stopped: ${error.stack}`);
  console.log(`${passed} passed, ${failed + 1} failed`);
  process.exitCode = 1;
});
