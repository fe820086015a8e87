// Writes the page's text table, TEXTS, from the catalogs the commands use
// too: each entry of po/hu.po and po/en.po whose id is page.KEY becomes the
// text of KEY in that language. An entry's extracted comment (po/page.pot)
// says what it is: "page: text", a string (its {0}, {1}, ... are places for
// nodes, filled by textWith); "page: function of N", a function of N values
// put in at {0} .. {N-1}; ", count {I}" chooses among its plural forms by
// the value at {I}, by the catalog's Plural-Forms. A key missing or empty in
// a language, or fuzzy, stops it with status 1.
//   node web/po.js po/hu.po po/en.po > OUT.js
'use strict';
const fs = require('fs');
const path = require('path');

// The C escapes a po string may hold.
function unquote(line) {
  const body = line.trim().replace(/^"|"$/g, '');
  return body.replace(/\\(.)/g, (all, c) => ({ n: '\n', t: '\t', '"': '"', '\\': '\\' })[c] ?? all);
}

// The entries of a po file: {comments, flags, msgid, plural, msgstr: [...]}.
function entries(text) {
  const out = [];
  for (const block of text.split(/\n\s*\n/)) {
    const entry = { comments: [], flags: '', msgid: null, plural: null, msgstr: [] };
    let field = null;
    for (const line of block.split('\n')) {
      let m;
      if (line.startsWith('#.')) entry.comments.push(line.slice(2).trim());
      else if (line.startsWith('#,')) entry.flags += line.slice(2);
      else if ((m = /^msgid (".*")$/.exec(line))) (field = 'msgid'), (entry.msgid = unquote(m[1]));
      else if ((m = /^msgid_plural (".*")$/.exec(line))) (field = 'plural'), (entry.plural = unquote(m[1]));
      else if ((m = /^msgstr(?:\[(\d)\])? (".*")$/.exec(line))) {
        field = Number(m[1] || 0);
        entry.msgstr[field] = unquote(m[2]);
      } else if (line.startsWith('"') && field !== null) {
        if (typeof field === 'number') entry.msgstr[field] += unquote(line);
        else entry[field] += unquote(line);
      }
    }
    if (entry.msgid !== null) out.push(entry);
  }
  return out;
}

function fail(message) {
  process.stderr.write(`web/po.js: ${message}\n`);
  process.exit(1);
}

// The JavaScript of one language's table.
function table(file) {
  const list = entries(fs.readFileSync(file, 'utf8'));
  const header = list.find((e) => e.msgid === '');
  const forms = /plural=([^;]*);/.exec(header?.msgstr[0] || '');
  if (!forms) fail(`${file}: no Plural-Forms`);
  const lines = [];
  for (const e of list.filter((e) => e.msgid.startsWith('page.'))) {
    const key = e.msgid.slice('page.'.length);
    const kind = e.comments.find((c) => c.startsWith('page:')) || fail(`${file}: ${key} has no kind`);
    if (e.flags.includes('fuzzy')) fail(`${file}: ${key} is fuzzy`);
    if (e.msgstr.length === 0 || e.msgstr.some((s) => !s)) fail(`${file}: ${key} is not translated`);
    const arity = /function of (\d+)/.exec(kind);
    const count = /count \{(\d)\}/.exec(kind);
    if (!arity) {
      lines.push(`    ${key}: ${JSON.stringify(e.msgstr[0])},`);
      continue;
    }
    const args = [...Array(Number(arity[1])).keys()].map((i) => `a${i}`);
    const text = count
      ? `${JSON.stringify(e.msgstr)}[plural(a${count[1]})]`
      : JSON.stringify(e.msgstr[0]);
    lines.push(`    ${key}: (${args.join(', ')}) => fill(${text}, [${args.join(', ')}]),`);
  }
  return { forms: forms[1].trim(), lines };
}

const files = process.argv.slice(2);
const parts = files.map((file) => {
  const lang = path.basename(file, '.po');
  const { forms, lines } = table(file);
  return [
    `  ${lang}: (() => {`,
    `    const plural = (n) => Number(${forms});`,
    '    return {',
    ...lines.map((line) => '  ' + line),
    '    };',
    '  })(),',
  ].join('\n');
});
process.stdout.write(
  [
    `// Made by web/po.js from ${files.join(' and ')}: the page's texts, keyed by id.`,
    "// A text is a string, or a function of the numbers or words it shows.",
    "'use strict';",
    '',
    '// text with the values in its places {0}, {1}, ...',
    'function fill(text, values) {',
    '  return text.replace(/\\{(\\d)\\}/g, (hole, i) => String(values[Number(i)]));',
    '}',
    '',
    'const TEXTS = {',
    ...parts,
    '};',
    '',
  ].join('\n'),
);
