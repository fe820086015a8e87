// The page's own texts, in Hungarian and English: the table TEXTS is made
// by web/po.js from the catalogs the commands use too (po/hu.po, po/en.po,
// their entries page.KEY), into po_texts.js, which the page loads first. The
// texts that come from the C++ core (the verdict, the merge lines, the
// reader's messages) are the command-line tools' and are not here. Keys
// ending in Html hold markup of the table's own, never anything of the
// input.
'use strict';

// The languages in the order the switch shows them.
const LANGUAGES = ['hu', 'en'];

// The language the page speaks now; setLanguage in page.js changes it.
let language = 'en';

// The text of key in the page's language, a function's applied to args. A
// key missing from the table is a fault of the page: it throws rather than
// show nothing.
function t(key, ...args) {
  const text = TEXTS[language][key];
  if (text === undefined) throw new Error(`no ${language} text for ${key}`);
  return typeof text === 'function' ? text(...args) : text;
}

// The text of key with nodes (or strings) where it has {0}, {1}, ...: a
// list of strings and nodes to append.
function textWith(key, ...nodes) {
  return t(key)
    .split(/\{(\d)\}/)
    .map((piece, i) => (i % 2 ? nodes[Number(piece)] : piece))
    .filter((piece) => piece !== '');
}

// The language of the browser's first preference that the page speaks;
// English when none of them is.
function browserLanguage() {
  const preferred = navigator.languages?.length ? navigator.languages : [navigator.language];
  for (const tag of preferred) {
    const code = String(tag || '').toLowerCase();
    const known = LANGUAGES.find((lang) => code === lang || code.startsWith(lang + '-'));
    if (known) return known;
  }
  return 'en';
}

// Puts the table's texts into the document's elements that name a key:
// data-t its text, data-t-html its markup, data-t-title and
// data-t-aria-label those attributes.
function applyTexts() {
  document.documentElement.lang = language;
  document.title = t('docTitle');
  for (const node of document.querySelectorAll('[data-t]')) node.textContent = t(node.dataset.t);
  for (const node of document.querySelectorAll('[data-t-html]')) {
    node.innerHTML = t(node.dataset.tHtml);
  }
  for (const node of document.querySelectorAll('[data-t-title]')) {
    node.title = t(node.dataset.tTitle);
  }
  for (const node of document.querySelectorAll('[data-t-aria-label]')) {
    node.setAttribute('aria-label', t(node.dataset.tAriaLabel));
  }
}
