/*
 * Builds the SQL text for a split and runs none of it. Identifiers pass through azonosito; tables
 * come from one shared function, tabla, with small variations for each engine. The parts have two
 * separate orders: letrehozasi_sorrend follows the foreign keys for making the tables, and sorrend
 * follows shared columns for the joins of nezet_sql. Column and part indices are used unchecked,
 * so f should be one that felosztas_hibaja accepts.
 */
#include "split/sql.h"

#include <algorithm>
#include <cassert>

// For example a"b becomes "a""b", so a quote within a name cannot end the identifier.
std::string azonosito(std::string_view name) {
  std::string out = "\"";
  for (char c : name) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

std::string literal(std::string_view text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("''") : std::string(1, c);
  return out + "'";
}

std::string ertek_literal(const mezo& m, tipus t) {
  if (m.null) return "NULL";
  if (t == tipus::szoveg) return literal(m.bajtok);
  return std::string(m.bajtok);  // a number's text, checked by types.h
}

const char* tipus_neve(tipus t, nyelv n) {
  const bool lite = n == nyelv::sqlite;
  switch (t) {
    case tipus::egesz:
      return lite ? "INTEGER" : "BIGINT";
    case tipus::valos:
      return lite ? "REAL" : "DOUBLE PRECISION";
    case tipus::szoveg:
      break;
  }
  return "TEXT";
}

// NULL = NULL is not true in SQL, so a plain = would drop rows from the join wherever a shared
// column is NULL.
std::string egyezik(const std::string& a, const std::string& b, nyelv n) {
  switch (n) {
    case nyelv::sqlite:
      return a + " IS " + b;
    case nyelv::postgres:
      return a + " IS NOT DISTINCT FROM " + b;
    case nyelv::szkript:
      break;
  }
  // AND binds tighter than OR, so the two IS NULL tests belong together without brackets. The
  // outer brackets are needed because nezet_sql strings several of these conditions together with
  // AND.
  return "(" + a + " = " + b + " OR " + a + " IS NULL AND " + b + " IS NULL)";
}

std::vector<int32_t> minden_oszlop(const felosztas& f) {
  std::vector<int32_t> out;
  for (size_t c = 0; c < f.t.oszlopok.size(); ++c) out.push_back(int32_t(c));
  return out;
}

// elotag goes before the opening quote and is not quoted itself: "t1." gives t1."a", t1."b".
std::string oszloplista(const felosztas& f, const std::vector<int32_t>& cs,
                        const std::string& elotag) {
  std::string out;
  for (size_t i = 0; i < cs.size(); ++i)
    out += (i ? ", " : "") + elotag + azonosito(f.t.oszlopok[size_t(cs[i])]);
  return out;
}

namespace {

bool ugyanaz(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // Only A to Z are folded; bytes outside ASCII must match exactly.
    const auto kis = [](char c) {
      return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    };
    if (kis(a[i]) != kis(b[i])) return false;
  }
  return true;
}

}  // namespace

// With x and X_2 taken, x gives x_3: the bare name is tried first, then suffixes from 2.
std::string szabad_nev(const std::string& alap, const std::vector<std::string>& foglalt) {
  std::string nev = alap;
  // At most foglalt.size() candidates are taken: the loop ends.
  for (size_t n = 2;; ++n) {
    if (std::none_of(foglalt.begin(), foglalt.end(),
                     [&](const std::string& x) { return ugyanaz(x, nev); }))
      return nev;
    nev = alap + "_" + std::to_string(n);
  }
}

std::vector<std::string> foglalt_nevek(const felosztas& f) {
  std::vector<std::string> out(f.t.oszlopok.begin(), f.t.oszlopok.end());
  for (const resz& r : f.reszek) out.push_back(r.nev);
  out.push_back(f.nev);
  return out;
}

// Numbers start at 1, as both engines count their parameters; db = 0 gives an empty string.
std::string helyek(size_t db, nyelv n) {
  std::string out;
  for (size_t i = 0; i < db; ++i)
    out += (i ? ", " : "") + std::string(n == nyelv::postgres ? "$" : "?") +
           std::to_string(i + 1);
  return out;
}

namespace {

// The keys of r declared UNIQUE: those that hold, past the primary key.
bool egyedi(const resz& r, size_t k) {
  // An empty key is left out since UNIQUE needs at least one column. tabla and egyedi_indexek_sql
  // both ask this function, so constraints and indexes cover the same keys.
  return !(k == 0 && r.elsodleges) && r.kulcsok[k].tartja &&
         !r.kulcsok[k].oszlopok.empty();
}

// CREATE TABLE for part r, with its other keys as UNIQUE constraints or,
// with egyedi_nelkul, without them (they come as indexes).
std::string tabla(const felosztas& f, const resz& r, nyelv n, bool nulls_nem_kulon,
                  bool egyedi_nelkul) {
  std::string out = "CREATE TABLE " + azonosito(r.nev) + " (\n";
  for (size_t i = 0; i < r.oszlopok.size(); ++i) {
    const size_t c = size_t(r.oszlopok[i]);
    out += std::string(i ? ",\n" : "") + "  " + azonosito(f.t.oszlopok[c]) + " " +
           tipus_neve(f.tipusok[c], n);
  }
  for (size_t k = 0; k < r.kulcsok.size(); ++k) {
    const reszkulcs& kulcs = r.kulcsok[k];
    if (k == 0 && r.elsodleges) {
      out += ",\n  PRIMARY KEY (" + oszloplista(f, kulcs.oszlopok) + ")";
    } else if (egyedi(r, k) && !egyedi_nelkul) {
      // Plain UNIQUE takes NULLs as different from each other, so rows that repeat a key with a
      // NULL in it would pass. The stricter wording is used only for a key that has NULLs, on
      // PostgreSQL, and when the caller allows it.
      const bool nnk = kulcs.nullos && nulls_nem_kulon && n == nyelv::postgres;
      out += ",\n  UNIQUE " + std::string(nnk ? "NULLS NOT DISTINCT " : "") + "(" +
             oszloplista(f, kulcs.oszlopok) + ")";
    }
  }
  for (const idegen_kulcs& i : r.idegenek) {
    // One column list serves both sides, as the parts keep the source's column names. Deferring
    // the check to the commit lets a row go in before the row it refers to.
    out += ",\n  FOREIGN KEY (" + oszloplista(f, i.oszlopok) + ") REFERENCES " +
           azonosito(f.reszek[i.cel].nev) + " (" + oszloplista(f, i.oszlopok) +
           ") DEFERRABLE INITIALLY DEFERRED";
  }
  return out + "\n)";
}

}  // namespace

std::string tabla_sql(const felosztas& f, const resz& r, nyelv n, bool nulls_nem_kulon) {
  return tabla(f, r, n, nulls_nem_kulon, false);
}

std::string sqlite_tabla_sql(const felosztas& f, const resz& r) {
  // SQLite accepts WITHOUT ROWID only on a table with a declared PRIMARY KEY, hence the condition.
  return tabla(f, r, nyelv::sqlite, false, true) + (r.elsodleges ? " WITHOUT ROWID" : "");
}

std::vector<std::string> egyedi_indexek_sql(const felosztas& f, const resz& r,
                                            std::vector<std::string>& foglalt) {
  std::vector<std::string> out;
  for (size_t k = 0; k < r.kulcsok.size(); ++k) {
    if (!egyedi(r, k)) continue;
    // The number is the key's place among all keys, skipped ones included: after a primary key in
    // first place, the next key gets _kulcs_2.
    const std::string nev =
        szabad_nev(r.nev + "_kulcs_" + std::to_string(k + 1), foglalt);
    // Adding the name at once keeps later indexes, of this part or the next ones using the same
    // list, from taking it.
    foglalt.push_back(nev);
    out.push_back("CREATE UNIQUE INDEX " + azonosito(nev) + " ON " + azonosito(r.nev) +
                  " (" + oszloplista(f, r.kulcsok[k].oszlopok) + ")");
  }
  return out;
}

namespace {

bool kozos(const std::vector<int32_t>& a, const std::vector<bool>& fedett) {
  return std::any_of(a.begin(), a.end(), [&](int32_t c) { return fedett[size_t(c)]; });
}

// The order the parts are joined in: each next the first unused one that
// shares a column with those before it, or the first unused one.
std::vector<size_t> sorrend(const felosztas& f) {
  // Parts over columns {0,1}, {2,3} and {1,2} are joined as 0, 2, 1: part 1 shares nothing with
  // part 0, but part 2 does and then brings in column 2.
  std::vector<size_t> out;
  std::vector<bool> hasznalt(f.reszek.size(), false), fedett(f.t.oszlopok.size(), false);
  while (out.size() < f.reszek.size()) {
    // f.reszek.size() stands for none found yet, and both loops stop once kov differs from it. The
    // second loop cannot fail, as an unused part remains while out is shorter than the list.
    size_t kov = f.reszek.size();
    for (size_t i = 0; i < f.reszek.size() && kov == f.reszek.size(); ++i)
      if (!hasznalt[i] && (out.empty() || kozos(f.reszek[i].oszlopok, fedett))) kov = i;
    for (size_t i = 0; i < f.reszek.size() && kov == f.reszek.size(); ++i)
      if (!hasznalt[i]) kov = i;
    hasznalt[kov] = true;
    out.push_back(kov);
    for (int32_t c : f.reszek[kov].oszlopok) fedett[size_t(c)] = true;
  }
  return out;
}

}  // namespace

std::vector<size_t> letrehozasi_sorrend(const felosztas& f) {
  std::vector<size_t> out;
  std::vector<bool> kesz(f.reszek.size(), false);
  while (out.size() < f.reszek.size()) {
    const size_t elotte = out.size();
    for (size_t i = 0; i < f.reszek.size(); ++i) {
      if (kesz[i]) continue;
      bool mehet = true;
      // kesz is updated during the pass, so a part can follow its target within the same pass; a
      // target later in the list makes it wait for the next one.
      for (const idegen_kulcs& k : f.reszek[i].idegenek) mehet = mehet && kesz[k.cel];
      if (!mehet) continue;
      kesz[i] = true;
      out.push_back(i);
    }
    assert(out.size() > elotte);  // no cycle
    // With asserts compiled out, a pass that places nothing ends the loop here instead of
    // repeating forever, and the order returned is then shorter than the list of parts.
    if (out.size() == elotte) break;
  }
  return out;
}

std::string nezet_sql(const felosztas& f, nyelv n) {
  const std::vector<size_t> rend = sorrend(f);
  // honnan[c]: the alias (1, 2, ...) of the first part joined that holds c.
  std::vector<size_t> honnan(f.t.oszlopok.size(), 0);
  std::string from;
  for (size_t j = 0; j < rend.size(); ++j) {
    const resz& r = f.reszek[rend[j]];
    const std::string alias = "t" + std::to_string(j + 1);
    std::string on;
    for (int32_t c : r.oszlopok) {
      const std::string nev = azonosito(f.t.oszlopok[size_t(c)]);
      // Aliases count from 1, so 0 means no part has held the column yet. The first holder sets no
      // condition; each later one is compared with that first holder, which makes all holders
      // agree.
      if (honnan[size_t(c)] == 0) {
        honnan[size_t(c)] = j + 1;
        continue;
      }
      on += (on.empty() ? "" : " AND ") +
            egyezik(alias + "." + nev,
                    "t" + std::to_string(honnan[size_t(c)]) + "." + nev, n);
    }
    if (j == 0) {
      from = azonosito(r.nev) + " AS " + alias;
    } else {
      // JOIN needs a condition even when no column is shared; 1 = 1 pairs every row with every
      // row.
      from += "\n  JOIN " + azonosito(r.nev) + " AS " + alias + " ON " +
              (on.empty() ? "1 = 1" : on);
    }
  }
  std::string select;
  // Each column is read from its first holder. The rule that the parts cover every column ensures
  // that honnan[c] is not 0 here, as no alias t0 exists.
  for (size_t c = 0; c < f.t.oszlopok.size(); ++c) {
    select += (c ? ", " : "") + std::string("t") + std::to_string(honnan[c]) + "." +
              azonosito(f.t.oszlopok[c]);
  }
  return "CREATE VIEW " + azonosito(f.nev) + " AS\nSELECT " + select + "\nFROM " + from;
}
