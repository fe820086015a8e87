#include "design/fourth.h"

#include <deque>

#include "check/closure.h"
#include "check/mvd.h"
#include "check/preservation.h"
#include "check/repair.h"

namespace {

// The step that splits s on the violation X->>Y into X u Y and S - Y.
tervlepes vagas(const std::vector<int32_t>& s, const negyedik& nf, size_t n) {
  tervlepes step;
  step.fajta = lepesfajta::vagas;
  step.sema = s;
  step.bal = elemei(nf.serto_bal);
  step.jobbak = elemei(nf.serto_jobb);
  halmaz one = nf.serto_bal, other = halmazba(s.data(), s.data() + s.size(), n);
  unio(one, nf.serto_jobb);
  elvesz(other, nf.serto_jobb);
  step.egyik = elemei(one);
  step.masik = elemei(other);
  return step;
}

// The schemas of out, each in 4NF, by splitting from U depth first.
// Returns 0, 1 when munka passed hatar, 2 when a schema has too many
// columns.
int felbont(const tobbsor& t, const szabalyok& f, size_t n, uint64_t& munka,
            uint64_t hatar, tervezet& out) {
  std::deque<std::vector<int32_t>> todo{sorszamok(n)};
  while (!todo.empty()) {
    std::vector<int32_t> s = std::move(todo.front());
    todo.pop_front();
    negyedik nf;
    const int result = negyedik_nf(t, f, halmazba(s.data(), s.data() + s.size(), n), n,
                                   munka, hatar, nf);
    if (result != 0) return result;
    if (nf.negyedik_nf == dontes::igen) {
      out.semak.push_back(std::move(s));
      continue;
    }
    tervlepes step = vagas(s, nf, n);
    todo.push_front(step.masik);
    todo.push_front(step.egyik);
    out.lepesek.push_back(std::move(step));
  }
  return 0;
}

}  // namespace

int negyedik_bont(const modell& m, const tobbsor& t, const szabalyok& f,
                  const szabalyok& tagok, const korlatok& keret, tervezet& out,
                  std::string& hiba) {
  out = tervezet{};
  const size_t n = m.oszlopok.size();
  uint64_t munka = 0;
  const int split = felbont(t, f, n, munka, keret.bcnf, out);
  if (split == 1) return nem_dontott(out, "egy 4NF-sertes keresese nem dolt el", true);
  if (split == 2) return nem_dontott(out, tul_szeles, false);
  if (out.lepesek.empty()) {  // U is in 4NF: it is its own design
    tervlepes step;
    step.fajta = lepesfajta::egesz;
    out.lepesek.push_back(std::move(step));
  }
  lezaro e = lezarot_epit(f, n);
  e.munka = munka;
  if (!tartalmazottak(e, keret.bcnf, out.semak, out.lepesek)) {
    return nem_dontott(out, "a semak osszevetese elerte a korlatot", true);
  }
  out.kesz = true;
  // Every schema left was found in 4NF.
  out.formak.assign(out.semak.size(), 5);
  sorkeszlet rows = sorkeszlet_epit(out.semak, n);
  std::vector<dontes> each;
  megorzes(rows, e, tagok, e.munka < keret.bcnf ? keret.bcnf - e.munka : 0, each);
  out.megorzo = mind(each);
  for (size_t k = 0; k < each.size(); ++k) {
    if (each[k] == dontes::nem) out.elveszett.push_back(k);
  }
  modell trial = probamodell(m, out.semak);
  bool lossless = false;
  const int result = lefuttat(trial, lossless, hiba);
  if (result == 1) return 1;
  if (result == 0) out.vesztesegmentes = lossless ? dontes::igen : dontes::nem;
  return 0;
}
