#include "split/sqlite_out.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "discover/sqlite.h"
#include "driver/messages.h"
#include "split/implied.h"
#include "split/project.h"
#include "split/sql.h"
#include "split/temp_file.h"

namespace {

// The program's own names in the database: the temporary table of the
// source's distinct rows (in temp, qualified) and its column of row numbers,
// chosen apart from the data's names (szabad_nev).
struct segednevek {
  std::string tabla, sor;
};

segednevek segednevei(const felosztas& f) {
  segednevek n;
  n.tabla = "temp." + azonosito(szabad_nev("lossless_forras", foglalt_nevek(f)));
  n.sor = azonosito(szabad_nev("lossless_sor", f.t.oszlopok));
  return n;
}

// Rows between two updates of the progress line.
constexpr size_t lepeskoz = 65536;

int sqlite_hiba(sqlite3* db, std::string& hiba) {
  hiba = std::string("sqlite: ") + sqlite3_errmsg(db);
  return 1;
}

int vegrehajt(sqlite3* db, const std::string& sql, std::string& hiba) {
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
    return sqlite_hiba(db, hiba);
  return 0;
}

int elokeszit(sqlite3* db, const std::string& sql, utasitas& out, std::string& hiba) {
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) != SQLITE_OK)
    return sqlite_hiba(db, hiba);
  out.reset(s);
  return 0;
}

// One number from a query of one row and column.
int szam(sqlite3* db, const std::string& sql, uint64_t& out, std::string& hiba) {
  utasitas s;
  if (elokeszit(db, sql, s, hiba) != 0) return 1;
  if (sqlite3_step(s.get()) != SQLITE_ROW) return sqlite_hiba(db, hiba);
  out = uint64_t(sqlite3_column_int64(s.get(), 0));
  return 0;
}

// Binds the value of source row r, column c, as its column's type has it.
void kot(sqlite3_stmt* s, int hely, const felosztas& f, uint32_t r, int32_t c) {
  const mezo m = mezoje(f.t, r, size_t(c));
  if (m.null) {
    sqlite3_bind_null(s, hely);
    return;
  }
  switch (f.tipusok[size_t(c)]) {
    case tipus::egesz:
      sqlite3_bind_int64(s, hely,
                         std::strtoll(std::string(m.bajtok).c_str(), nullptr, 10));
      return;
    case tipus::valos:
      sqlite3_bind_double(s, hely, std::strtod(std::string(m.bajtok).c_str(), nullptr));
      return;
    case tipus::szoveg:
      break;
  }
  // The dictionary outlives the statement's step: no copy.
  sqlite3_bind_text(s, hely, m.bajtok.data(), int(m.bajtok.size()), SQLITE_STATIC);
}

void halad(haladas* h, const std::string& file, const std::string& mit, size_t kesz,
           size_t osszes) {
  if (!h || kesz % lepeskoz) return;
  const std::string lepes =
      mit + " " + std::to_string(kesz) + "/" + std::to_string(osszes);
  mutat(*h, file, lepes.c_str());
}

// Inserts rows sorok of the columns cs into the table tabla; the column
// sor, when named, gets each row's source row number (from 1).
int betolt(sqlite3* db, const felosztas& f, const std::string& tabla,
           const std::vector<int32_t>& cs, const std::vector<uint32_t>& sorok,
           const std::string& sor, haladas* h, const std::string& file,
           std::string& hiba) {
  const bool rowid = !sor.empty();
  std::string sql = "INSERT INTO " + tabla + " (" + (rowid ? sor + ", " : "") +
                    oszloplista(f, cs) + ") VALUES (" +
                    helyek(cs.size() + rowid, nyelv::sqlite) + ")";
  utasitas s;
  if (elokeszit(db, sql, s, hiba) != 0) return 1;
  for (size_t i = 0; i < sorok.size(); ++i) {
    halad(h, file, tabla, i, sorok.size());
    if (rowid) sqlite3_bind_int64(s.get(), 1, int64_t(sorok[i]) + 1);
    for (size_t j = 0; j < cs.size(); ++j)
      kot(s.get(), int(j + 1 + rowid), f, sorok[i], cs[j]);
    if (sqlite3_step(s.get()) != SQLITE_DONE) return sqlite_hiba(db, hiba);
    sqlite3_reset(s.get());
  }
  return 0;
}

// How SQLite orders two values of column c (codes a and b): NULL first,
// numbers by value, text by its bytes (the BINARY collation).
bool elobb(const felosztas& f, size_t c, int32_t a, int32_t b) {
  const szotar& s = f.t.szotarak[c];
  if (s.nullok[size_t(a)] || s.nullok[size_t(b)])
    return s.nullok[size_t(a)] > s.nullok[size_t(b)];
  const std::string_view x(s.bajtok.data() + s.kezdet[size_t(a)],
                           s.kezdet[size_t(a) + 1] - s.kezdet[size_t(a)]);
  const std::string_view y(s.bajtok.data() + s.kezdet[size_t(b)],
                           s.kezdet[size_t(b) + 1] - s.kezdet[size_t(b)]);
  switch (f.tipusok[c]) {
    case tipus::egesz:
      return std::strtoll(std::string(x).c_str(), nullptr, 10) <
             std::strtoll(std::string(y).c_str(), nullptr, 10);
    case tipus::valos:
      return std::strtod(std::string(x).c_str(), nullptr) <
             std::strtod(std::string(y).c_str(), nullptr);
    case tipus::szoveg:
      break;
  }
  return x < y;  // bytes compared unsigned, as memcmp does
}

// Each code of column c's place among the column's values in SQLite's
// order: the values sorted once, so that rows are then sorted by integers.
std::vector<uint32_t> helyezes(const felosztas& f, size_t c) {
  std::vector<int32_t> kodok(size_t(f.t.ertekszam[c]));
  for (size_t k = 0; k < kodok.size(); ++k) kodok[k] = int32_t(k);
  std::sort(kodok.begin(), kodok.end(),
            [&](int32_t a, int32_t b) { return elobb(f, c, a, b); });
  std::vector<uint32_t> out(kodok.size());
  for (size_t i = 0; i < kodok.size(); ++i) out[size_t(kodok[i])] = uint32_t(i);
  return out;
}

// The bits that hold every place of a column with n values (n < 2^32).
int helybitek(size_t n) {
  int b = 0;
  while ((uint64_t(1) << b) < n) ++b;
  assert(b <= 32);
  return b;
}

// The part's rows in the order of its primary key as SQLite keeps it, so
// that each row goes to the end of the key's b-tree instead of a random
// page of it (a million random inserts miss the page cache); as they come
// when the part has none. Each row's places in the key's columns are packed
// into one integer, the first column highest, when they fit in 64 bits
// (they nearly always do): the sort then compares integers that lie with
// their rows instead of looking up each place anew.
std::vector<uint32_t> kulcs_szerint(const felosztas& f, const resz& r) {
  std::vector<uint32_t> out = r.sorai;
  if (!r.elsodleges) return out;
  const std::vector<int32_t>& k = r.kulcsok[0].oszlopok;
  std::vector<std::vector<uint32_t>> helyek;
  std::vector<int> bitek;
  int osszes = 0;
  for (int32_t c : k) {
    helyek.push_back(helyezes(f, size_t(c)));
    bitek.push_back(helybitek(helyek.back().size()));
    osszes += bitek.back();
  }
  const size_t m = f.t.oszlopok.size();
  auto hely = [&](uint32_t sor, size_t i) {
    return helyek[i][size_t(f.t.kodok[size_t(sor) * m + size_t(k[i])])];
  };
  auto elobbi = [&](uint32_t a, uint32_t b) {
    for (size_t i = 0; i < k.size(); ++i)
      if (hely(a, i) != hely(b, i)) return hely(a, i) < hely(b, i);
    return false;
  };
  if (osszes <= 64) {
    std::vector<std::pair<uint64_t, uint32_t>> kulcsok(out.size());
    for (size_t j = 0; j < out.size(); ++j) {
      uint64_t x = 0;
      for (size_t i = 0; i < k.size(); ++i) x = x << bitek[i] | hely(out[j], i);
      kulcsok[j] = {x, out[j]};
    }
    std::sort(kulcsok.begin(), kulcsok.end());
    for (size_t j = 0; j < out.size(); ++j) out[j] = kulcsok[j].second;
    assert(std::is_sorted(out.begin(), out.end(), elobbi));
    return out;
  }
  std::sort(out.begin(), out.end(), elobbi);
  return out;
}

int tablakat_ir(sqlite3* db, const felosztas& f, const segednevek& n, haladas* h,
                const std::string& file, std::string& hiba) {
  if (vegrehajt(db, "BEGIN", hiba) != 0) return 1;
  // Every table before any row: a foreign key may name a later one.
  for (size_t i : letrehozasi_sorrend(f))
    if (vegrehajt(db, sqlite_tabla_sql(f, f.reszek[i]), hiba) != 0) return 1;
  std::vector<std::string> foglalt = foglalt_nevek(f);
  for (const resz& r : f.reszek) {
    if (betolt(db, f, azonosito(r.nev), r.oszlopok, kulcs_szerint(f, r), "", h, file,
               hiba) != 0)
      return 1;
    for (const std::string& sql : egyedi_indexek_sql(f, r, foglalt))
      if (vegrehajt(db, sql, hiba) != 0) return 1;
  }
  if (vegrehajt(db, nezet_sql(f, nyelv::sqlite), hiba) != 0) return 1;
  // The source's distinct rows, each as the first row that has it: grouped
  // exactly by their codes (project.h), as the engine would tell them apart
  // (every value's text comes back from its stored value, types.h).
  std::string forras = "CREATE TABLE " + n.tabla + " (" + n.sor + " INTEGER PRIMARY KEY";
  for (size_t c = 0; c < f.t.oszlopok.size(); ++c)
    forras +=
        ", " + azonosito(f.t.oszlopok[c]) + " " + tipus_neve(f.tipusok[c], nyelv::sqlite);
  if (vegrehajt(db, forras + ")", hiba) != 0) return 1;
  const std::vector<int32_t> cs = minden_oszlop(f);
  const std::vector<uint32_t> kulonbozo = kulonbozok(f.t, minden_sor(f.t), cs);
  if (betolt(db, f, n.tabla, cs, kulonbozo, n.sor, h, file, hiba) != 0) return 1;
  return vegrehajt(db, "COMMIT", hiba);
}

// Whether a row of part a has no row of its foreign key i's target with
// its values: the engine's own foreign key check of one key (a row with a
// NULL in the key's columns passes, as there), by the target's key index.
std::string arva_sql(const felosztas& f, const resz& a, const idegen_kulcs& i) {
  std::string nincs_null, egyenlo;
  for (size_t j = 0; j < i.oszlopok.size(); ++j) {
    const std::string o = azonosito(f.t.oszlopok[size_t(i.oszlopok[j])]);
    nincs_null += (j ? " AND " : "") + std::string("a.") + o + " IS NOT NULL";
    egyenlo += (j ? " AND " : "") + std::string("b.") + o + " = a." + o;
  }
  return "SELECT 1 FROM main." + azonosito(a.nev) + " AS a WHERE " + nincs_null +
         " AND NOT EXISTS (SELECT 1 FROM main." + azonosito(f.reszek[i.cel].nev) +
         " AS b WHERE " + egyenlo + ") LIMIT 1";
}

// The foreign keys checked on the rows written, each that does not follow
// from others (implied.h): those that follow hold when these do.
int idegeneket_ellenoriz(sqlite3* db, const felosztas& f, std::string& hiba) {
  const std::vector<std::vector<bool>> kovetkezik = kovetkezo_idegenek(f);
  for (size_t a = 0; a < f.reszek.size(); ++a) {
    const resz& r = f.reszek[a];
    for (size_t i = 0; i < r.idegenek.size(); ++i) {
      if (kovetkezik[a][i]) continue;
      utasitas s;
      if (elokeszit(db, arva_sql(f, r, r.idegenek[i]), s, hiba) != 0) return 1;
      const int rc = sqlite3_step(s.get());
      if (rc == SQLITE_ROW) {
        hiba = std::string(_("idegen kulcs serul: ")) + r.nev;
        return 1;
      }
      if (rc != SQLITE_DONE) return sqlite_hiba(db, hiba);
    }
  }
  return 0;
}

ertek ertekbe(sqlite3_stmt* s, int i) {
  ertek e;
  if (sqlite3_column_type(s, i) == SQLITE_NULL) {
    e.null = true;
  } else {
    const char* p = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
    e.bajtok.assign(p, size_t(sqlite3_column_bytes(s, i)));
  }
  return e;
}

// For the example row in s (its columns the source's), the source row each
// part's row came from: the first source row with the part's values.
int forrasokat_keres(sqlite3* db, const felosztas& f, const segednevek& n,
                     sqlite3_stmt* s, pelda& p, std::string& hiba) {
  for (const resz& r : f.reszek) {
    std::string sql = "SELECT " + n.sor + " FROM " + n.tabla + " WHERE ";
    for (size_t j = 0; j < r.oszlopok.size(); ++j)
      sql += (j ? " AND " : "") + egyezik(azonosito(f.t.oszlopok[size_t(r.oszlopok[j])]),
                                          "?" + std::to_string(j + 1), nyelv::sqlite);
    utasitas q;
    if (elokeszit(db, sql + " ORDER BY 1 LIMIT 1", q, hiba) != 0) return 1;
    for (size_t j = 0; j < r.oszlopok.size(); ++j)
      sqlite3_bind_value(q.get(), int(j + 1), sqlite3_column_value(s, r.oszlopok[j]));
    const int rc = sqlite3_step(q.get());
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) return sqlite_hiba(db, hiba);
    p.forrasai.push_back(rc == SQLITE_ROW ? uint64_t(sqlite3_column_int64(q.get(), 0))
                                          : 0);
  }
  return 0;
}

// Whether every part declares a key the engine enforces on its rows: the
// primary key, or a UNIQUE key without a NULL (SQLite's UNIQUE lets NULLs
// repeat). Then no part holds a row twice, and so neither does the view: a
// row of the join is made of one row of each part, which it holds whole
// (each of its columns equal, NULL to NULL, to the part's), so two
// different choices of rows give two different rows of the view.
bool kulcsos(const felosztas& f) {
  for (const resz& r : f.reszek) {
    bool van = false;
    for (const reszkulcs& k : r.kulcsok)
      van = van || (k.tartja && !k.nullos && !k.oszlopok.empty());
    if (!van) return false;
  }
  return true;
}

// The counts of the check. The source's rows in n.tabla are distinct. Every
// source row is a row of the view: each part holds its projection (the
// parts are the projections of these rows, each value stored so that its
// text comes back), and the view joins them on equal shared columns, NULL
// to NULL. When every part also enforces a key (kulcsos: the view holds no
// row twice), the view's rows not in the source are exactly its count less
// the source's, and none is missing: one pass of the join, counted, in
// place of both EXCEPTs, each of which sorts a million wide rows into a
// temporary b-tree. Otherwise both EXCEPTs are counted.
int szamol(sqlite3* db, const felosztas& f, const segednevek& n, const std::string& nezet,
           const std::string& forras, osszevetes& o, std::string& hiba) {
  if (szam(db, "SELECT COUNT(*) FROM " + n.tabla, o.forras_sorok, hiba) != 0 ||
      szam(db, "SELECT COUNT(*) FROM main." + azonosito(f.nev), o.osszekapcsolt, hiba) !=
          0)
    return 1;
  if (kulcsos(f) && o.osszekapcsolt >= o.forras_sorok) {
    o.tobblet = o.osszekapcsolt - o.forras_sorok;
    o.hianyzo = 0;
    return 0;
  }
  return szam(db, "SELECT COUNT(*) FROM (" + nezet + " EXCEPT " + forras + ")", o.tobblet,
              hiba) != 0 ||
                 szam(db, "SELECT COUNT(*) FROM (" + forras + " EXCEPT " + nezet + ")",
                      o.hianyzo, hiba) != 0
             ? 1
             : 0;
}

int osszevet(sqlite3* db, const felosztas& f, const segednevek& n, osszevetes& o,
             std::string& hiba) {
  const std::string cs = oszloplista(f, minden_oszlop(f));
  const std::string nezet = "SELECT " + cs + " FROM main." + azonosito(f.nev);
  const std::string forras = "SELECT " + cs + " FROM " + n.tabla;
  if (szamol(db, f, n, nezet, forras, o, hiba) != 0) return 1;
  o.peldak.clear();
  if (o.tobblet == 0) return 0;
  std::string rend;
  for (size_t c = 0; c < f.t.oszlopok.size(); ++c)
    rend += (c ? ", " : "") + std::to_string(c + 1);
  utasitas s;
  if (elokeszit(db,
                nezet + " EXCEPT " + forras + " ORDER BY " + rend + " LIMIT " +
                    std::to_string(legtobb_pelda),
                s, hiba) != 0)
    return 1;
  int rc;
  while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
    pelda p;
    for (size_t c = 0; c < f.t.oszlopok.size(); ++c)
      p.sor.push_back(ertekbe(s.get(), int(c)));
    if (forrasokat_keres(db, f, n, s.get(), p, hiba) != 0) return 1;
    o.peldak.push_back(std::move(p));
  }
  return rc == SQLITE_DONE ? 0 : sqlite_hiba(db, hiba);
}

// The table's codes and values, freed: nothing reads them after the rows
// are written.
void elenged(felosztas& f) {
  std::vector<int32_t>().swap(f.t.kodok);
  std::vector<szotar>().swap(f.t.szotarak);
}

int irj(sqlite3* db, felosztas& f, bool szabadit, osszevetes& o, haladas* h,
        const std::string& file, std::string& hiba) {
  // A new file that only becomes the database once whole: no journal, no
  // syncing on the way. The foreign keys are checked once the rows are in
  // (idegeneket_ellenoriz), not row by row: a parent's row would look for
  // its children in a table with no index on them. The rows go in in key order,
  // to the end of each b-tree, so a small page cache serves the writing; it
  // also bounds the sort that builds each UNIQUE index. The check's
  // look-ups then get a larger one, the table's values freed first where
  // nothing else needs them; the temporary tables of the check go to a
  // file, which bounds the memory (in memory they took twice the peak for
  // a time a tenth shorter).
  if (vegrehajt(db,
                "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; "
                "PRAGMA temp_store = FILE; PRAGMA cache_size = -16384",
                hiba) != 0)
    return 1;
  const segednevek n = segednevei(f);
  if (tablakat_ir(db, f, n, h, file, hiba) != 0) return 1;
  if (szabadit) elenged(f);
  if (vegrehajt(db,
                szabadit ? "PRAGMA cache_size = -98304" : "PRAGMA cache_size = -32768",
                hiba) != 0)
    return 1;
  if (idegeneket_ellenoriz(db, f, hiba) != 0) return 1;
  if (h) mutat(*h, file, _("osszekapcsolas"));
  return osszevet(db, f, n, o, hiba);
}

}  // namespace

int sqlite_ir(felosztas& f, const std::string& path, bool force, bool szabadit,
              osszevetes& o, haladas* h, const std::string& file, std::string& hiba) {
  std::string ideiglenes;
  if (!path.empty()) {
    const int fd = ideiglenes_fajl(path, force, ideiglenes, hiba);
    if (fd < 0) return 1;
    close(fd);
  }
  sqlite3* nyers = nullptr;
  const int rc = sqlite3_open_v2(path.empty() ? ":memory:" : ideiglenes.c_str(), &nyers,
                                 SQLITE_OPEN_READWRITE, nullptr);
  adatbazis db(nyers);
  int status = rc == SQLITE_OK ? irj(db.get(), f, szabadit, o, h, file, hiba)
                               : sqlite_hiba(db.get(), hiba);
  if (status == 0 && sqlite3_close(db.release()) != SQLITE_OK) {
    hiba = path + _(": nem zarhato le");
    status = 1;
  }
  db.reset();
  if (path.empty()) return status;
  if (status == 0 && std::rename(ideiglenes.c_str(), path.c_str()) != 0) {
    hiba = path + _(": nem irhato");
    status = 1;
  }
  if (status != 0) std::remove(ideiglenes.c_str());
  if (status != 0 && hiba.rfind(path, 0) != 0) hiba = path + ": " + hiba;
  return status;
}
