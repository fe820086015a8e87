// The order-free verdict: textbook decompositions, left sides that repeat
// their names, and its state check, which must fail, with its reason, on
// each kind of damage to the state.
#include "chase/verdict.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "chase/chase.h"
#include "chase/state.h"
#include "chase/verdict_state.h"
#include "support/model_text.h"

namespace {

// The verdict of text by the order-free route, and by the passes.
void verdicts(const std::string& text, bool& free, bool& passes) {
  modell m;
  ASSERT_EQ(beolvas_szoveg(m, text), 0);
  std::string hiba;
  ASSERT_EQ(eldont(m, free, hiba), 0);
  passes = feldolgoz(m, hiba);
}

TEST(Eldont, AgreesWithThePasses) {
  const struct {
    const char* text;
    bool lossless;
  } cases[] = {
      {"A,B\nB,C\n\nB->C\n", true},
      {"A,B\nB,C\n\n", false},
      {"A,B\nB,C\n\nA->B\n", false},
      {"C,S\nS,Z\n\nS->Z\nZ->C\n", true},
      {"A,B,C\nC,D\nD,E\nA,E\n\nC->D\nD->E\n", true},
      {"A\nB\n\n->A\n->B\n", true},  // empty left sides join whole columns
      {"A,B\nC\n\nA->C\n", false},
      {"A,B,C\n\n", true},  // one row with every column
      {"\n\n", false},      // no columns: an empty tableau
      // A left side that names its columns again and again.
      {"A,B\nA,B,C\nC,D\n\nA,B,A,B,A,B,B,A->D\nB,B->A\n", false},
      {"A,B,D\nA,B,C\n\nA,B,A,B,A,B,B,A->C\n", true},
      // Sinks, columns on no left side, decided after the others: a row
      // complete only thanks to one; one fed by two dependencies, its a
      // through the second; its a through a merge made in a left-hand
      // column, and without that merge; rows alone in the left-hand column;
      // left sides of several columns and an empty one; a complete row
      // but for a sink that no dependency reaches.
      {"A,B\nB,C\n\nB->C\n", true},
      {"A,B,X\nA,C\nC,D\n\nA->C\nB->D\nC->D\n", true},
      {"J,K,X\nJ,S\n\nJ->K\nK->S\n", true},
      {"J,K,X\nL,S\n\nJ->K\nK->S\n", false},
      {"J,K,X\nJ,S\n\nK->S\n", false},
      {"A,B,X\nA,B,S\n\nA,B->S\n", true},
      {"A,B,X\nA,S\nB,S\n\nA,B->S\n", false},
      {"A,X\nS\n\n->S\n", true},
      {"A,X\nA,S\nY\n\nA->S\n", false},
      {"A,X,Y\nA,S\nY\n\nA->S\n", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    bool free = !c.lossless, passes = !c.lossless;
    verdicts(c.text, free, passes);
    EXPECT_EQ(free, c.lossless);
    EXPECT_EQ(passes, c.lossless);
  }
}

// A left side written with each name many times costs the route what it
// costs written once: its columns are taken each once. Two long left sides
// over one row pair, as a fault that grows with the repeats would be slow.
TEST(Eldont, RepeatedNamesTakenOnce) {
  std::string left;
  for (int i = 0; i < 200000; ++i) left += i ? ",A,B" : "A,B";
  const std::string text =
      "A,B,C\nA,B,D\nC,D,E\n\n" + left + "->C\n" + left + "->D\nC,D->E\n";
  modell m;
  ASSERT_EQ(beolvas_szoveg(m, text), 0);
  iteles d;
  kezd(d, m, beallitas{});
  ASSERT_EQ(d.baloldalak.size(), 1u);  // C,D->E leads into a sink, kept apart
  EXPECT_EQ(d.baloldalak[0].oszlopok.size(), 2u);
  EXPECT_EQ(d.baloldalak[0].jobbak.size(), 2u);
  ASSERT_EQ(d.nyelok.size(), 1u);
  EXPECT_EQ(d.nyelok[0].tobbesek, (std::vector<std::vector<int32_t>>{{2, 3}}));
  futtat(d);
  EXPECT_GE(d.teljes, 0);
}

// The passes too take such a left side's columns each once, counting how
// often each is written, and decide as with each name written once.
TEST(Eldont, PassesTakeRepeatedNamesOnce) {
  std::string left;
  for (int i = 0; i < 100000; ++i) left += i ? ",B,A,B" : "B,A,B";
  const std::string text =
      "A,B,C\nA,B,D\nC,D,E\n\n" + left + "->C\nC->D\n" + left + "->D\nC,D->E\n";
  modell m;
  ASSERT_EQ(beolvas_szoveg(m, text), 0);
  hajsza s;
  std::string hiba;
  ASSERT_EQ(elokeszit(s, m, hiba), 0);
  EXPECT_EQ(s->ismetlok, (std::vector<int32_t>{0, 2}));
  const int32_t* times = nullptr;
  const oszlopsor columns = oszlopai(*s, 2, &times);
  ASSERT_EQ(columns.size(), 2u);
  ASSERT_NE(times, nullptr);
  EXPECT_EQ(columns[0], 1);  // B, first as written
  EXPECT_EQ(times[0] + times[1], 300000);
  EXPECT_EQ(oszlopai(*s, 1, &times).size(), 1u);
  EXPECT_EQ(times, nullptr);
  EXPECT_TRUE(feldolgoz(*s));
}

// Rows 0..2 agree on A and so on E, then on A,E and so on F, then on F and
// so on G; rows 3 and 4 agree on E and so on A, then on A,E and F; row 5
// stays alone in A, E and F: b-classes in A, E and F, a left side of two
// columns with a table, rows that keep their a-cells as a list and as bits
// (with suruseg 2), sinks that no dependency reaches (B, C, D) and one that
// F->G reaches, and no complete row.
const char* const fixture =
    "A,B\nA,C\nA,D\nB,C,E\nD,E,F\nB,C,G\n\nA->E\nE->A\nA,E->F\nF->G\n";

// Row 0 is a in B, the one column on a left side, and in A, which no
// dependency reaches; sink C, which B->C reaches, takes its a through row
// 1, a in B too: row 0 is complete once C is decided.
const char* const sink_fixture = "A,B\nB,C\n\nB->C\n";

// A live b-class of column c of at least size rows, or -1.
int32_t b_class(const iteles& d, int32_t c, size_t size) {
  for (size_t k = size_t(d.oszlopszam); k < d.osztalyok.size(); ++k) {
    const osztalyrekord& x = d.osztalyok[k];
    if (x.el && x.oszlop == c && x.tagok.size() >= size) return int32_t(k);
  }
  return -1;
}

// A lone cell of column c: a row in no class there, or -1.
int32_t lone_row(const iteles& d, int32_t c) {
  for (int32_t r = 0; r < d.sorok; ++r) {
    if (osztalya(d, c, r) < 0) return r;
  }
  return -1;
}

struct damage {
  const char* what;
  int suruseg;                         // where the state keeps its cells
  std::function<bool(iteles&)> apply;  // false: the state had nothing to damage
  const char* reason;                  // a part of the checker's message
  const char* text = fixture;          // the input damaged: fixture or sink_fixture
};

TEST(DontesHibaja, FindsEachKindOfDamage) {
  const damage cases[] = {
      {"a count of the map", 0,
       [](iteles& d) {
         ++d.terkep.foglalt;
         return true;
       },
       "the map's cells miscounted"},
      {"a cell of the map off its probe path", 0,
       [](iteles& d) {
         std::vector<terkephely>& slots = d.terkep.helyek;
         const size_t mask = slots.size() - 1;
         for (size_t at = 0; at < slots.size(); ++at) {
           const size_t home = terkephelye(d, slots[at].kulcs);
           if (slots[at].kulcs == ~uint64_t(0) ||
               slots[(home + mask) & mask].kulcs != ~uint64_t(0))
             continue;
           std::swap(slots[at], slots[(home + mask) & mask]);  // just before its home
           return true;
         }
         return false;
       },
       "off its probe path"},
      {"a cell of the map in another class", 0,
       [](iteles& d) {
         const int32_t k = b_class(d, 4, 3);  // column E
         if (k < 0) return false;
         for (terkephely& e : d.terkep.helyek) {
           if (e.kulcs ==
               (uint64_t(4) << 32 | uint32_t(d.osztalyok[size_t(k)].tagok[0]))) {
             e.osztaly = 4;  // the a-class, which the row does not keep
             return true;
           }
         }
         return false;
       },
       "a member stored elsewhere"},
      {"a cell of tomor in a class that does not hold it", 2,
       [](iteles& d) {
         for (int32_t c = 0; c < d.oszlopszam; ++c) {
           oszlopresz& o = d.oszlopok[size_t(c)];
           const int32_t k = b_class(d, c, 2), r = lone_row(d, c);
           if (o.tomor.empty() || k < 0 || r < 0) continue;
           o.tomor[size_t(r)] = k;
           return true;
         }
         return false;
       },
       "cells stored that no b-class holds"},
      {"a row's bit of an a-cell", 2,
       [](iteles& d) {
         for (std::vector<uint64_t>& bits : d.sor_bitek) {
           if (bits.empty() || bits[0] == 0) continue;
           bits[0] &= bits[0] - 1;  // the lowest a-cell turns b
           return true;
         }
         return false;
       },
       "the a-class's rows miscounted"},
      {"a row's list of a-columns", 0,
       [](iteles& d) {
         for (std::vector<int32_t>& list : d.sor_a) {
           if (list.size() < 2) continue;
           std::swap(list[0], list[1]);
           return true;
         }
         return false;
       },
       "out of order"},
      {"a row that keeps both a list and bits", 2,
       [](iteles& d) {
         for (size_t r = 0; r < d.sor_a.size(); ++r) {
           if (d.sor_bitek[r].empty()) continue;
           d.sor_a[r].push_back(0);
           return true;
         }
         return false;
       },
       "a row with a list and bits"},
      {"a member listed twice", 0,
       [](iteles& d) {
         const int32_t k = b_class(d, 4, 2);
         if (k < 0) return false;
         d.osztalyok[size_t(k)].tagok.push_back(d.osztalyok[size_t(k)].tagok[0]);
         return true;
       },
       "a row twice in the classes"},
      {"a b-class missing from its column's list", 2,
       [](iteles& d) {
         const int32_t k = b_class(d, 4, 2);
         if (k < 0) return false;
         std::vector<int32_t>& listed = d.oszlopok[4].osztalyai;
         listed.erase(std::remove(listed.begin(), listed.end(), k), listed.end());
         return true;
       },
       "not listed in its column"},
      {"a count of shared cells", 0,
       [](iteles& d) {
         ++d.oszlopok[4].kozos;
         return true;
       },
       "the shared cells miscounted"},
      {"the a-class's row", 0,
       [](iteles& d) {
         const int32_t r = lone_row(d, 1);  // column B
         if (r < 0) return false;
         d.oszlopok[1].a_elso = r;
         return true;
       },
       "the a-class's row is not in it"},
      {"a count of cells not a", 2,
       [](iteles& d) {
         ++d.hiany[0];
         return true;
       },
       "cells not a miscounted"},
      {"a complete row that is not", 0,
       [](iteles& d) {
         d.teljes = 0;
         return true;
       },
       "a complete row that is not"},
      {"a count of a table's entries", 0,
       [](iteles& d) {
         if (d.baloldalak.empty()) return false;
         ++d.baloldalak[0].foglalt;
         return true;
       },
       "entries miscounted"},
      {"a table's entry of a group", 2,
       [](iteles& d) {
         if (d.baloldalak.empty()) return false;
         baloldal& l = d.baloldalak[0];
         for (csoporthely& e : l.helyek) {
           uint64_t print;
           if (e.sor < 0 || !lenyomata(d, l, e.sor, print) || print != e.lenyomat)
             continue;
           e.sor = -1;
           --l.foglalt;
           return true;
         }
         return false;
       },
       "a row with no entry of its group"},
      {"a merge not made", 2,
       [](iteles& d) {
         // A row leaves the class of F it was merged into, as stored as
         // listed: only the fixpoint of A,E->F can tell.
         oszlopresz& o = d.oszlopok[5];
         const int32_t k = b_class(d, 5, 3);
         if (k < 0 || o.tomor.empty()) return false;
         osztalyrekord& x = d.osztalyok[size_t(k)];
         o.tomor[size_t(x.tagok.back())] = -1;
         x.tagok.pop_back();
         --o.kozos;
         return true;
       },
       "rows that agree on the left side"},
      {"a bit past the last column", 2,
       [](iteles& d) {
         for (std::vector<uint64_t>& bits : d.sor_bitek) {
           if (bits.empty()) continue;
           bits.back() |= uint64_t(1) << 63;
           return true;
         }
         return false;
       },
       "a bit past the last column"},
      {"a dependency dropped from its left side", 0,
       [](iteles& d) {
         d.oszlopok[0].jobbak.clear();  // A->E
         return true;
       },
       "a dependency kept nowhere"},
      {"a sink on a left side", 0,
       [](iteles& d) {
         d.oszlopok[0].nyeloje = -2;  // A
         return true;
       },
       "a sink on a left side"},
      {"a sink not kept as one", 0,
       [](iteles& d) {
         d.oszlopok[1].nyeloje = -1;  // B
         return true;
       },
       "on no left side not kept as a sink"},
      {"a sink's left side dropped", 0,
       [](iteles& d) {
         if (d.nyelok.size() != 1) return false;
         d.nyelok[0].egyesek.clear();  // F->G
         return true;
       },
       "a dependency into a sink not kept with it"},
      {"a left side kept with a sink that no dependency has", 0,
       [](iteles& d) {
         if (d.nyelok.size() != 1) return false;
         d.nyelok[0].egyesek.push_back(4);  // E->G
         return true;
       },
       "a left side kept with a sink that no dependency has"},
      {"a merge made in a sink", 2,
       [](iteles& d) {
         const int32_t g = 6;
         oszlopresz& o = d.oszlopok[size_t(g)];
         if (!o.tomor.empty() || o.kozos != 0) return false;
         const int32_t k = int32_t(d.osztalyok.size());
         d.osztalyok.emplace_back();
         d.osztalyok.back().oszlop = g;
         d.osztalyok.back().tagok = {0, 1};
         o.osztalyai.push_back(k);
         o.tomor.assign(size_t(d.sorok), -1);
         o.tomor[0] = o.tomor[1] = k;
         o.kozos = 2;
         return true;
       },
       "a merge in a sink"},
      {"a sink decided b that makes a row complete", 0,
       [](iteles& d) {
         if (d.nyelok.size() != 1 || d.nyelok[0].dontes != 1) return false;
         d.nyelok[0].dontes = 0;
         return true;
       },
       "a complete row that is not", sink_fixture},
      {"a row complete by a sink not noted", 0,
       [](iteles& d) {
         if (d.teljes != 0) return false;
         d.teljes = -1;
         return true;
       },
       "a complete row not noted", sink_fixture},
      {"a sink's decision of no kind", 0,
       [](iteles& d) {
         if (d.nyelok.size() != 1) return false;
         d.nyelok[0].dontes = 2;
         return true;
       },
       "a sink's decision of no kind", sink_fixture},
  };
  for (const damage& c : cases) {
    SCOPED_TRACE(c.what);
    modell m;
    ASSERT_EQ(beolvas_szoveg(m, c.text), 0);
    beallitas b;
    b.suruseg = c.suruseg;
    b.mag =
        0x9E3779B97F4A7C15ull;  // the map's places, so that each damage finds its place
    iteles d;
    kezd(d, m, b);
    futtat(d);
    ASSERT_EQ(d.teljes >= 0,
              c.text == sink_fixture);  // the fixture's complete row, or none
    ASSERT_EQ(iteles_hibaja(d, m), "");
    ASSERT_TRUE(c.apply(d)) << "the state has nothing of this kind to damage";
    EXPECT_NE(iteles_hibaja(d, m).find(c.reason), std::string::npos)
        << iteles_hibaja(d, m);
  }
}

}  // namespace
