// Reading tables: CSV cases (quotes, line ends, the byte order mark, the
// delimiter, ragged rows, bad names), the dictionary encoding, and the
// checks of column names.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "discover/csv.h"
#include "discover/names.h"
#include "discover/table.h"
#include "values.h"

namespace {

// Null in the expected rows; an empty string there means a field that was present but empty, and
// the two must not compare equal.
const std::nullopt_t N = std::nullopt;

// One text and what reading it must give. A failing case leaves oszlopok and sorok empty, and the
// loop does not compare them.
struct eset {
  const char* nev;
  std::string szoveg;
  char elvalaszto;
  std::vector<std::string> oszlopok;
  ertekek sorok;
  std::string hiba;  // empty when the text is read
};

// Exact messages are compared, so a change of wording in the reader must be made here too.
TEST(Csv, Cases) {
  const std::vector<eset> esetek{
      {"plain", "a,b\n1,2\n3,4\n", ',', {"a", "b"}, {{"1", "2"}, {"3", "4"}}, ""},
      {"crlf and no last line end",
       "a,b\r\n1,2\r\n3,4",
       ',',
       {"a", "b"},
       {{"1", "2"}, {"3", "4"}},
       ""},
      {"lone cr", "a,b\r1,2\r", ',', {"a", "b"}, {{"1", "2"}}, ""},
      {"byte order mark", "\xEF\xBB\xBFid,x\n1,2\n", ',', {"id", "x"}, {{"1", "2"}}, ""},
      {"quotes",
       "a,b\n\"x,y\",\"say \"\"hi\"\"\"\n",
       ',',
       {"a", "b"},
       {{"x,y", "say \"hi\""}},
       ""},
      {"line ends inside quotes",
       "a,b\n\"1\r\n2\",\"3\n4\"\n5,6\n",
       ',',
       {"a", "b"},
       {{"1\r\n2", "3\n4"}, {"5", "6"}},
       ""},
      {"null and empty string",
       "a,b,c\n,\"\",x\n",
       ',',
       {"a", "b", "c"},
       {{N, "", "x"}},
       ""},
      {"last field null", "a,b\n1,\n", ',', {"a", "b"}, {{"1", N}}, ""},
      {"blanks are data", "a,b\n 1 , 2\n", ',', {"a", "b"}, {{" 1 ", " 2"}}, ""},
      {"quote inside unquoted field", "a\n12\" disc\n", ',', {"a"}, {{"12\" disc"}}, ""},
      {"semicolon", "a;b\n1,5;2\n", ';', {"a", "b"}, {{"1,5", "2"}}, ""},
      {"tab", "a\tb\n1\t\n", '\t', {"a", "b"}, {{"1", N}}, ""},
      {"trailing line ends", "a\n1\n\n\r\n", ',', {"a"}, {{"1"}}, ""},
      {"empty line inside, one column",
       "a\n1\n\n2\n",
       ',',
       {"a"},
       {{"1"}, {N}, {"2"}},
       ""},
      {"quoted names", "\"a b\",\"c\"\n1,2\n", ',', {"a b", "c"}, {{"1", "2"}}, ""},
      {"more fields",
       "a,b\n1,2\n1,2,3\n",
       ',',
       {},
       {},
       "t.csv:3: 3 mezo a fejlec 2 oszlopa helyett"},
      {"fewer fields",
       "a,b\n1\n",
       ',',
       {},
       {},
       "t.csv:2: 1 mezo a fejlec 2 oszlopa helyett"},
      {"empty line inside",
       "a,b\n1,2\n\n3,4\n",
       ',',
       {},
       {},
       "t.csv:3: 1 mezo a fejlec 2 oszlopa helyett"},
      {"ragged after quoted line end",
       "a,b\n\"1\n\",2\n3\n",
       ',',
       {},
       {},
       "t.csv:4: 1 mezo a fejlec 2 oszlopa helyett"},
      {"unterminated quote",
       "a,b\n1,2\n\"3,4\n5,6\n",
       ',',
       {},
       {},
       "t.csv:3: az idezojel nincs lezarva"},
      {"text after closing quote",
       "a,b\n\"1\"x,2\n",
       ',',
       {},
       {},
       "t.csv:2: a zaro idezojel utan elvalaszto vagy sorvege kell"},
      {"empty file", "", ',', {}, {}, "t.csv: ures fajl, nincs fejlec"},
      {"only a byte order mark and line ends",
       "\xEF\xBB\xBF\r\n",
       ',',
       {},
       {},
       "t.csv: ures fajl, nincs fejlec"},
      {"header only",
       "a,b\n",
       ',',
       {},
       {},
       "t.csv: a fejlec utan nincs adatsor (sorok nelkul minden oszlop allando volna)"},
      {"comma in a name",
       "\"a,b\",c\n1,2\n",
       ',',
       {},
       {},
       "t.csv:1: a(z) 1. oszlop neve (\"a,b\") nem hasznalhato: vesszot tartalmaz"},
      {"empty name",
       "a,,c\n1,2,3\n",
       ',',
       {},
       {},
       "t.csv:1: a(z) 2. oszlop neve (\"\") nem hasznalhato: ures"},
      {"repeated name",
       "a,b,a\n1,2,3\n",
       ',',
       {},
       {},
       "t.csv:1: a(z) 3. oszlop neve (\"a\") nem hasznalhato: egy korabbi oszlop neve "
       "is"},
      {"arrow in a name",
       "a->b\n1\n",
       ',',
       {},
       {},
       "t.csv:1: a(z) 1. oszlop neve (\"a->b\") nem hasznalhato: \"->\"-t tartalmaz"},
      {"blank at an end",
       "a ,b\n1,2\n",
       ',',
       {},
       {},
       "t.csv:1: a(z) 1. oszlop neve (\"a \") nem hasznalhato: szokozzel vagy "
       "tabulatorral "
       "kezdodik vagy vegzodik"},
      {"line end in a name",
       "\"a\nb\",c\n1,2\n",
       ',',
       {},
       {},
       "t.csv:1: a(z) 1. oszlop neve (\"a\\x0Ab\") nem hasznalhato: vezerlo bajtot "
       "tartalmaz"},
      {"greater-than first",
       ">a,b\n1,2\n",
       ',',
       {},
       {},
       "t.csv:1: a(z) 1. oszlop neve (\">a\") nem hasznalhato: \">\"-lel kezdodik"},
  };
  for (const eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    olvasas o;
    o.elvalaszto = e.elvalaszto;
    // Keeps the dictionaries, which ertekei needs to turn codes back into the values of the
    // fields.
    o.ertekekkel = true;
    adattabla t;
    std::vector<std::string> atnevezesek;
    std::string hiba;
    const int status = csv_beolvas(e.szoveg, "t.csv", o, t, atnevezesek, hiba);
    // Compared for good texts as well: a successful reading must leave the message empty.
    EXPECT_EQ(hiba, e.hiba);
    EXPECT_EQ(status, e.hiba.empty() ? 0 : 1);
    // After a failure only the message and the status are checked, not what the table holds.
    if (status != 0) continue;
    EXPECT_EQ(t.oszlopok, e.oszlopok);
    EXPECT_EQ(ertekei(t), e.sorok);
    // Renaming is not asked for here, so a bad name is a failure and nothing may be recorded as
    // renamed.
    EXPECT_TRUE(atnevezesek.empty());
  }
}

// A failure in parts, as a reader that words it itself (the page) takes it:
// the kind, the line, a ragged row's fields, a bad name's column and fault.
TEST(Csv, FailuresInParts) {
  struct reszes {
    const char* szoveg;
    csv_baj baj;
    // sor counts from 1 and is 0 when the failure belongs to no line; oszlop counts from 0.
    // Numbers that do not apply to the kind of failure stay 0.
    size_t sor, mezok, oszlop;
    nevbaj nev;
  };
  const std::vector<reszes> esetek{
      {"", csv_baj::ures, 0, 0, 0, nevbaj::jo},
      {"a,b\n", csv_baj::nincs_sor, 0, 0, 0, nevbaj::jo},
      {"a,b\n1,2\n\"3,4\n", csv_baj::idezojel, 3, 0, 0, nevbaj::jo},
      {"\"a\nb,c\n", csv_baj::idezojel, 1, 0, 0, nevbaj::jo},
      {"a,b\n\"1\n\"x,2\n", csv_baj::zaro_idezojel, 3, 0, 0, nevbaj::jo},
      {"a,b\n1,2\n1,2,3\n", csv_baj::mezoszam, 3, 3, 0, nevbaj::jo},
      {"a,,c\n1,2,3\n", csv_baj::nev, 1, 0, 1, nevbaj::ures},
      {"a,\"b,c\"\n1,2\n", csv_baj::nev, 1, 0, 1, nevbaj::vesszo},
      {"a,\"b\x01\"\n1,2\n", csv_baj::nev, 1, 0, 1, nevbaj::vezerlo},
      {"a->b\n1\n", csv_baj::nev, 1, 0, 0, nevbaj::nyil},
      {"a,b \n1,2\n", csv_baj::nev, 1, 0, 1, nevbaj::szelen_ures},
      {">a\n1\n", csv_baj::nev, 1, 0, 0, nevbaj::kacsacsor},
      {"x,a,b,a,\n1,2,3,4,5\n", csv_baj::nev, 1, 0, 3, nevbaj::ismetelt},
  };
  for (const reszes& e : esetek) {
    SCOPED_TRACE(e.szoveg);
    adattabla t;
    std::vector<std::string> atnevezesek;
    std::string hiba;
    csv_hiba h;
    // Asserted, since the parts in h mean something only when the reading failed.
    ASSERT_EQ(csv_beolvas(e.szoveg, "t.csv", olvasas{}, t, atnevezesek, hiba, &h), 1);
    EXPECT_EQ(h.baj, e.baj);
    EXPECT_EQ(h.sor, e.sor);
    EXPECT_EQ(h.mezok, e.mezok);
    EXPECT_EQ(h.oszlop, e.oszlop);
    EXPECT_EQ(h.nev, e.nev);
    // The message counts columns from 1 and h.oszlop from 0, so index 1 must appear as "2.
    // oszlop".
    if (e.baj == csv_baj::nev) {
      EXPECT_NE(hiba.find(std::to_string(e.oszlop + 1) + ". oszlop"), std::string::npos)
          << hiba;
    }
  }
}

// A text read in pieces reads as the whole text does, wherever it is cut:
// records, quotes, a CR LF, a byte order mark and trailing line ends cut
// in two, and the failures with the same message and line.
TEST(Csv, PiecesReadAsWhole) {
  // Good and failing texts are mixed, since a cut must change neither the table nor the failure.
  const std::vector<std::string> szovegek{
      "a,b\r\n1,2\r\n3,4",
      "\xEF\xBB\xBFid,x\n1,\n\"\",2\n\n\n",
      "a,b\n\"x\ny\",\"say \"\"hi\"\"\"\r\n\"\",\n1,2\r\r",
      "a,b\n\n1,2\n",
      "a,b\n1,2\n\"3,4\n",
      "a,b\n\"1\n\"x,2\n",
      "a,b\n1,2\n1,2,3\n",
      "a,,c\n1,2,3\n",
      "a,b\n",
      "",
  };
  // Reads szoveg cut at the given ascending positions: one piece up to each cut, then the rest as
  // the last piece. The state between pieces lives in d and t, so both must be the same objects
  // through all the calls.
  const auto olvas = [](const std::string& szoveg, const std::vector<size_t>& vagasok,
                        adattabla& t, std::string& hiba, csv_hiba& h) {
    olvasas o;
    o.ertekekkel = true;
    std::vector<std::string> atnevezesek;
    csv_darabos d;
    csv_darabos_kezd(d, t, o, "t.csv", 0);
    size_t eleje = 0;
    for (size_t v : vagasok) {
      // The false says that more text may follow, so the end of this piece must not be taken for
      // the end of a field, a record or the text. The piece is empty when the cut is at 0.
      const int status =
          csv_darabot_olvas(d, t, std::string_view(szoveg).substr(eleje, v - eleje),
                            false, atnevezesek, hiba, &h);
      // A failure ends the reading at once; later pieces are not fed to a reader that has failed.
      if (status != 0) return status;
      eleje = v;
    }
    // The last piece must be sent even when it is empty, as with a cut at the very end: only the
    // true lets the reader close the last record or report an open quote.
    return csv_darabot_olvas(d, t, std::string_view(szoveg).substr(eleje), true,
                             atnevezesek, hiba, &h);
  };
  for (const std::string& szoveg : szovegek) {
    SCOPED_TRACE(szoveg);
    adattabla egesz;
    std::string egesz_hiba;
    csv_hiba egesz_h;
    std::vector<std::string> atnevezesek;
    // The reading in one go is the yardstick; its status, message and table are what each way of
    // cutting must reproduce.
    const int egesz_status =
        csv_beolvas(szoveg, "t.csv", olvasas{',', false, true, false}, egesz, atnevezesek,
                    egesz_hiba, &egesz_h);
    std::vector<std::vector<size_t>> vagasok;
    std::vector<size_t> bajtonkent;
    // Includes both ends, so a text of n bytes gets n + 1 single cuts. "a,b\n" is cut at 0 to 4,
    // and once more at all five places, which feeds it byte by byte with an empty piece first and
    // last.
    for (size_t v = 0; v <= szoveg.size(); ++v) {
      vagasok.push_back({v});
      bajtonkent.push_back(v);
    }
    vagasok.push_back(bajtonkent);
    for (const std::vector<size_t>& v : vagasok) {
      // The empty text has one cut position, so its byte by byte round is also labelled "0".
      SCOPED_TRACE(v.size() == 1 ? std::to_string(v[0]) : "byte by byte");
      adattabla t;
      std::string hiba;
      csv_hiba h;
      ASSERT_EQ(olvas(szoveg, v, t, hiba, h), egesz_status);
      EXPECT_EQ(hiba, egesz_hiba);
      EXPECT_EQ(h.baj, egesz_h.baj);
      EXPECT_EQ(h.sor, egesz_h.sor);
      if (egesz_status != 0) continue;
      EXPECT_EQ(t.oszlopok, egesz.oszlopok);
      // Codes are compared as numbers, so the pieces must also meet new values in the same order
      // as the whole text.
      EXPECT_EQ(t.kodok, egesz.kodok);
      EXPECT_EQ(t.ertekszam, egesz.ertekszam);
      for (size_t c = 0; c < t.oszlopok.size(); ++c) {
        EXPECT_EQ(t.szotarak[c].bajtok, egesz.szotarak[c].bajtok);
        EXPECT_EQ(t.szotarak[c].kezdet, egesz.szotarak[c].kezdet);
        EXPECT_EQ(t.szotarak[c].nullok, egesz.szotarak[c].nullok);
      }
    }
  }
}

// The <= makes one column more than the limit, 256 for a limit of 255. The data row is just as
// wide, so the only thing wrong is the number of columns.
TEST(Csv, TooManyColumns) {
  std::string header, row;
  for (size_t c = 0; c <= legtobb_oszlop; ++c) {
    header += (c ? ",c" : "c") + std::to_string(c);
    row += c ? ",1" : "1";
  }
  adattabla t;
  std::vector<std::string> atnevezesek;
  std::string hiba;
  EXPECT_EQ(
      csv_beolvas(header + "\n" + row + "\n", "t.csv", olvasas{}, t, atnevezesek, hiba),
      1);
  EXPECT_EQ(hiba, "t.csv:1: tul sok oszlop: 256 (legfeljebb 255)");
  csv_hiba h;
  EXPECT_EQ(csv_beolvas(header + "\n" + row + "\n", "t.csv", olvasas{}, t, atnevezesek,
                        hiba, &h),
            1);
  EXPECT_EQ(h.baj, csv_baj::oszlopszam);
}

// Codes follow values: equal values share one, null is its own value (or,
// with null_kulon, a value for each null), and the empty string is not null.
TEST(Encoding, CodesFollowValues) {
  // Column a holds x, y, x, null and column b null, "", null, "". Codes are given in order of
  // first appearance, so a is 0, 1, 0, 2. In b the third row repeats code 0 when nulls are equal
  // and gets a new code 2 when they differ; a has a single null, so null_kulon does not change it.
  const std::string text = "a,b\nx,\ny,\"\"\nx,\n,\"\"\n";
  for (const bool kulon : {false, true}) {
    {
      SCOPED_TRACE(kulon);
      olvasas o;
      o.null_kulon = kulon;
      adattabla t;
      std::vector<std::string> atnevezesek;
      std::string hiba;
      ASSERT_EQ(csv_beolvas(text, "t.csv", o, t, atnevezesek, hiba), 0) << hiba;
      // Without ertekekkel no dictionary is kept, only the codes.
      EXPECT_TRUE(t.szotarak.empty());
      const std::vector<int32_t> a{0, 1, 0, 2}, b_same{0, 1, 0, 1}, b_kulon{0, 1, 2, 1};
      std::vector<int32_t> got_a, got_b;
      for (size_t r = 0; r < t.sorok; ++r) {
        // kodok runs row by row, so with two columns row r has its a at 2 * r and its b right
        // after it.
        got_a.push_back(t.kodok[2 * r]);
        got_b.push_back(t.kodok[2 * r + 1]);
      }
      EXPECT_EQ(got_a, a);
      EXPECT_EQ(got_b, kulon ? b_kulon : b_same);
      EXPECT_EQ(t.ertekszam, (std::vector<int32_t>{3, kulon ? 3 : 2}));
    }
  }
}

// Many values under a hash cut to one bit: every look-up meets other
// values, and the codes are still exact.
TEST(Encoding, CollidingHashes) {
  adattabla t;
  t.oszlopok = {"v"};
  // The same table serves both rounds, so kodolo_kezd must also start it afresh: rows left from
  // the first round would spoil the checks from row 0 on.
  for (const int bitek : {64, 1}) {
    kodolo k;
    // Set before kodolo_kezd. With one bit at most two hashes exist for 101 values, so equality
    // must be decided by the values themselves.
    k.hash_bitek = bitek;
    olvasas o;
    o.ertekekkel = true;
    kodolo_kezd(k, t, o);
    std::string hiba;
    std::vector<std::string> values;
    // 7 and 101 have no common factor, so the first 101 steps give each number from 0 to 100 once
    // and the rest repeat them: row 101 is "0" again, like row 0.
    for (int i = 0; i < 300; ++i) values.push_back(std::to_string(i * 7 % 101));
    for (const std::string& v : values) {
      ASSERT_EQ(kodol(k, t, {mezo{v, false}}, hiba), 0);
    }
    kodolas_vege(k, t);
    EXPECT_EQ(t.ertekszam[0], 101);
    for (size_t r = 0; r < values.size(); ++r) {
      EXPECT_EQ(mezoje(t, r, 0).bajtok, values[r]);
      // Compares each pair of rows, which catches both two values sharing a code and one value
      // given two.
      for (size_t s = 0; s < r; ++s) {
        EXPECT_EQ(t.kodok[r] == t.kodok[s], values[r] == values[s]);
      }
    }
  }
}

// A name that is good as it stands keeps itself even against an earlier column. "a,b" would become
// a_b, but the fourth column has that name, so it becomes a_b_2. Likewise " x " yields to the
// seventh column and takes x_2, which leaves x_3 for the repeated x. An empty name is made from
// its position.
TEST(Names, RenameMakesSafeDistinctNames) {
  std::vector<std::string> names{"a,b", "",  " x ", "a_b", "c->d",
                                 ">e",  "x", "x",   "ok",  "t\tab"};
  std::vector<std::string> atnevezesek;
  std::string hiba;
  ASSERT_EQ(nevek_ellenoriz(names, true, atnevezesek, hiba), 0);
  EXPECT_EQ(names, (std::vector<std::string>{"a_b_2", "oszlop2", "x_2", "a_b", "c_>d",
                                             "_>e", "x", "x_3", "ok", "t_ab"}));
  // Only changed columns are listed, in column order, with the old name in its quoted form, so the
  // tab shows as \x09.
  EXPECT_EQ(atnevezesek,
            (std::vector<std::string>{
                "1. oszlop: \"a,b\" -> \"a_b_2\"", "2. oszlop: \"\" -> \"oszlop2\"",
                "3. oszlop: \" x \" -> \"x_2\"", "5. oszlop: \"c->d\" -> \"c_>d\"",
                "6. oszlop: \">e\" -> \"_>e\"", "8. oszlop: \"x\" -> \"x_3\"",
                "10. oszlop: \"t\\x09ab\" -> \"t_ab\""}));
  // nev_hibaja judges one name by itself; that the names also differ from one another is left to
  // the second nevek_ellenoriz below.
  for (const std::string& n : names) EXPECT_EQ(nev_hibaja(n), nullptr) << n;
  // Once renamed, the names pass as they are.
  std::vector<std::string> again = names;
  atnevezesek.clear();
  EXPECT_EQ(nevek_ellenoriz(again, false, atnevezesek, hiba), 0);
  EXPECT_EQ(again, names);
}

// Valid UTF-8 stays readable, while a stray byte such as E1, a quote and a backslash become \x
// escapes, so the quoted form cannot be ended early. Names over the limit are cut to 40
// characters, with the dots outside the quotes.
TEST(Names, QuotedForMessages) {
  EXPECT_EQ(nev_idezet("V\xC3\xA1ros"), "\"V\xC3\xA1ros\"");
  EXPECT_EQ(nev_idezet("V\xE1ros\"\\"), "\"V\\xE1ros\\x22\\x5C\"");
  EXPECT_EQ(nev_idezet(std::string(50, 'a')), "\"" + std::string(40, 'a') + "\"...");
}

}  // namespace
