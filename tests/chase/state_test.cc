// The state check fails, with its reason, on each kind of damage to the
// chase's state: that it holds in the property tests means something.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "chase/chase.h"
#include "chase/state.h"
#include "support/model_text.h"

namespace {

// A chain whose left sides of two names keep group tables and covered rows,
// stopped after its second pass: classes of several rows, logs, due
// dependencies.
const char* const chain =
    "K0,K1,P0,P2\nK1,K2,P0\nK2,K3,P0\nK3,K4\nK4,K5,P0,P2\nK5,K6,P2\nK6,K7\n"
    "K7,K8,P1\nK8,K9,P1,P2\n\nP0,K9,P2->P1\nP2,P2,P0->K7\nK8->K9\nK7->K8\nK6->K7\n"
    "P2,P2->P0\nK5->K6\nK4->K5\nK3->K4\nK2->K3\nK1->K2\nP0,P2->K3\n";

using cell = apro_sejt;

// The first column with a class of at least rows rows, and that class's id.
std::pair<int32_t, int32_t> class_of(const allapot& s, int32_t rows) {
  for (int32_t c = 0; c < int32_t(s.oszlop.size()); ++c) {
    const cell* cells = oszlop_cellai<cell>(s, c);
    for (int32_t id = 0; id < s.sorok; ++id) {
      if (cells[id].osztaly != id) continue;
      int32_t size = 1;
      for (int32_t r = cells[id].kov; r != id; r = cells[r].kov) ++size;
      if (size >= rows) return {c, id};
    }
  }
  return {-1, -1};
}

// A dependency that is due because a row moved in a left-hand column since
// it last ran, or -1.
int32_t due_by_a_move(const allapot& s) {
  for (size_t f = 0; f < s.fuggok.size(); ++f) {
    if (!bit_eleme(s.esedekes, int32_t(f)) || s.fuggok[f].jobb < 0) continue;
    for (int32_t c : bal(*s.m, s.m->fuggosegek[f])) {
      if (s.oszlop[size_t(c)].mozgasok.mozgott > s.fuggok[f].alkalmazva)
        return int32_t(f);
    }
  }
  return -1;
}

// A kepviselet with bits, and a row not covered that no other row of its
// group covers either, or {-1, -1}.
std::pair<int32_t, int32_t> uncovered_row(const allapot& s) {
  for (size_t i = 0; i < s.csoportok.kepviseletek.size(); ++i) {
    const uint64_t* bits = lefedettje(s.csoportok, int32_t(i));
    if (!bits) continue;
    for (int32_t r = 0; r < s.sorok; ++r) {
      if (!bit_eleme(bits, size_t(r))) return {int32_t(i), r};
    }
  }
  return {-1, -1};
}

struct damage {
  const char* what;
  std::function<bool(allapot&)> apply;  // false: the state had nothing to damage
  const char* reason;                   // a part of the checker's message
};

TEST(Ellenoriz, FindsEachKindOfDamage) {
  const damage cases[] = {
      {"a ring that skips a row",
       [](allapot& s) {
         const auto [c, id] = class_of(s, 3);
         if (c < 0) return false;
         cell* cells = oszlop_cellai<cell>(s, c);
         cells[id].kov = cells[cells[id].kov].kov;
         return true;
       },
       "a ring longer or shorter than its class"},
      {"a class id of another class",
       [](allapot& s) {
         const auto [c, id] = class_of(s, 2);
         if (c < 0) return false;
         cell* cells = oszlop_cellai<cell>(s, c);
         cells[id].osztaly = cells[id].kov;  // a row that is no class's id
         return true;
       },
       "an id outside its class"},
      {"a count of classes",
       [](allapot& s) {
         ++s.oszlop[0].osztalyszam;
         return true;
       },
       "the number of classes is wrong"},
      {"a count of rows in shared classes",
       [](allapot& s) {
         ++s.oszlop[0].kozos;
         return true;
       },
       "the number of rows in shared classes is wrong"},
      {"a count of b-cells",
       [](allapot& s) {
         ++s.hiany[0];
         return true;
       },
       "b-cells miscounted"},
      {"a symbol",
       [](allapot& s) {
         const auto [c, id] = class_of(s, 2);
         if (c < 0) return false;
         s.oszlop[size_t(c)].jelek[oszlop_cellai<cell>(s, c)[id].kov] = -7;
         return true;
       },
       "lags behind"},
      {"a covered bit",
       [](allapot& s) {
         const auto [i, r] = uncovered_row(s);
         if (i < 0) return false;
         bit_be(
             s.csoportok.lefedett.data() + s.csoportok.kepviseletek[size_t(i)].lefedett,
             size_t(r));
         // Covered, a row is stood for by a row of its group, or passed over
         // by its table: either way the check must say so.
         return true;
       },
       "dependency"},
      {"a due bit",
       [](allapot& s) {
         const int32_t f = due_by_a_move(s);
         if (f < 0) return false;
         bit_ki(s.esedekes, f);
         return true;
       },
       "missed a move"},
      {"the order of a log",
       [](allapot& s) {
         for (oszlopallapot& o : s.oszlop) {
           std::vector<atiras>& entries = o.mozgasok.bejegyzesek;
           if (entries.size() < 2) continue;
           entries.front().ido = entries.back().ido + 1;
           return true;
         }
         return false;
       },
       "the log is out of order"},
      {"a count of table entries",
       [](allapot& s) {
         for (csoporttabla& t : s.csoportok.tablak) {
           if (t.helyek.empty()) continue;
           ++t.foglalt;
           return true;
         }
         return false;
       },
       "entries miscounted"},
  };
  for (const damage& d : cases) {
    SCOPED_TRACE(d.what);
    modell m;
    ASSERT_EQ(beolvas_szoveg(m, chain), 0);
    hajsza s;
    std::string hiba;
    ASSERT_EQ(elokeszit(s, m, hiba), 0);
    ASSERT_EQ(s->sejtbajt, 1);
    menet(*s, nullptr);
    menet(*s, nullptr);
    ASSERT_FALSE(vege(*s));
    ASSERT_EQ(ellenoriz(*s), "");
    ASSERT_TRUE(d.apply(*s)) << "the state has nothing of this kind to damage";
    EXPECT_NE(ellenoriz(*s).find(d.reason), std::string::npos) << ellenoriz(*s);
  }
}

}  // namespace
