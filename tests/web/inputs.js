// Inputs for the page's tests besides the shipped examples: seeded random
// decompositions, long chains, and inputs made to stress reading.
'use strict';

// A small seeded generator (mulberry32), so that a failure can be repeated.
function generator(seed) {
  let a = seed >>> 0;
  return (n) => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((((t ^ (t >>> 14)) >>> 0) / 4294967296) * n) | 0;
  };
}

function pick(random, names, count) {
  const chosen = new Set();
  while (chosen.size < count) chosen.add(names[random(names.length)]);
  return [...chosen];
}

// Up to 7 sub-schemas over up to 7 attributes, up to 8 dependencies.
function randomInput(seed) {
  const random = generator(seed);
  const names = 'ABCDEFG'.slice(0, 2 + random(6)).split('');
  const rows = [];
  for (let n = 1 + random(7); rows.length < n;)
    rows.push(pick(random, names, 1 + random(names.length)));
  const used = [...new Set(rows.flat())];
  const deps = [];
  for (let n = random(9); deps.length < n;) {
    const left = pick(random, used, 1 + random(Math.min(3, used.length)));
    deps.push(left.join(',') + '->' + used[random(used.length)]);
  }
  return rows.map((r) => r.join(',')).join('\n') + '\n\n' + deps.join('\n') + '\n';
}

// The links K1,K2 ... Kn-1,Kn, each with payload attributes, and the
// dependencies from the end of the chain backwards: a pass per link.
// extra adds random dependencies between payload attributes, with two or
// three on the left: work for every pass that never merges, since no two
// rows share a payload attribute.
function chain(n, payload, extra = 0, seed = 1) {
  const random = generator(seed);
  const rows = [];
  const deps = [];
  const payloads = [];
  for (let i = 1; i < n; ++i) {
    const row = [`K${i}`, `K${i + 1}`];
    for (let p = 1; p <= payload; ++p) row.push(`P${i}_${p}`);
    rows.push(row.join(','));
    payloads.push(...row.slice(2));
  }
  for (let i = n - 1; i >= 1; --i) deps.push(`K${i}->K${i + 1}`);
  for (let i = 0; i < extra; ++i) {
    deps.push(
      pick(random, payloads, 2 + random(2)).join(',') + '->' + payloads[random(payloads.length)],
    );
  }
  return rows.join('\n') + '\n\n' + deps.join('\n') + '\n';
}

module.exports = { randomInput, chain };
