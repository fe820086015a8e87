/*
 * Streams the rows of one SQLite table or view into the dictionary encoder and leaves an encoded
 * adattabla behind. A start step opens the file, finds the name in the schema, prepares the query
 * and checks the header; read steps pass rows to kodol until kesz is set; an end step hands over
 * the dictionaries and closes the database. The connection, the statement and the encoder live in
 * sqlite_olvaso between the calls, so the steps must run in that order.
 */
#include "discover/sqlite.h"

#include <sqlite3.h>

#include <cassert>
#include <cstdint>
#include <memory>

#include "discover/names.h"
#include "driver/messages.h"
#include "input/text.h"

namespace {

int hibas(const std::string& path, const std::string& reason, std::string& hiba) {
  hiba = path + ": " + reason;
  return 1;
}

// To be called right after the failing call, as SQLite keeps only the latest error of a
// connection. SQLITE_NOTADB usually comes from the first query, since opening does not yet read
// the file.
int sqlite_hiba(const std::string& path, sqlite3* db, std::string& hiba) {
  switch (sqlite3_errcode(db)) {
    case SQLITE_CANTOPEN:
      return hibas(path, _("nem nyithato meg"), hiba);
    case SQLITE_NOTADB:
      return hibas(path, _("nem SQLite adatbazis"), hiba);
    default:
      return hibas(path, std::string("sqlite: ") + sqlite3_errmsg(db), hiba);
  }
}

// The name of the table or view nev as the schema spells it, into talalt.
// Returns 0, 1 with hiba set when there is none or the file is no database.
int tablat_keres(const std::string& path, sqlite3* db, const std::string& nev,
                 std::string& talalt, std::string& hiba) {
  sqlite3_stmt* s = nullptr;
  const char* sql =
      "SELECT name FROM sqlite_master WHERE type IN ('table', 'view') "
      "AND name = ?1 COLLATE NOCASE ORDER BY name = ?1 DESC LIMIT 1";
  if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) {
    return sqlite_hiba(path, db, hiba);
  }
  utasitas u(s);
  sqlite3_bind_text(s, 1, nev.data(), int(nev.size()), SQLITE_TRANSIENT);
  const int rc = sqlite3_step(s);
  if (rc == SQLITE_ROW) {
    // Copied, because SQLite's text dies with the statement, which u finalizes on return.
    talalt.assign(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)),
                  size_t(sqlite3_column_bytes(s, 0)));
    return 0;
  }
  if (rc != SQLITE_DONE) return sqlite_hiba(path, db, hiba);
  return hibas(
      path, formaz(_("nincs ilyen tabla vagy nezet: %s"), nev_idezet(nev).c_str()), hiba);
}

// The statement finalized before the database is closed: a connection
// with a statement left open would not close.
void lezar(sqlite_olvaso& d) {
  d.u.reset();
  d.db.reset();
}

}  // namespace

std::string sql_azonosito(const std::string& name) {
  std::string out = "\"";
  for (char c : name) {
    out += c;
    if (c == '"') out += '"';
  }
  return out + "\"";
}

int sqlite_olvasas_kezd(sqlite_olvaso& d, const std::string& path, const std::string& nev,
                        const olvasas& o, adattabla& t,
                        std::vector<std::string>& atnevezesek, std::string& hiba) {
  t = adattabla{};
  // Needed before the assignment below, which replaces the members in order, db before u, and so
  // would close a connection whose statement is still open.
  lezar(d);
  d = sqlite_olvaso{};
  d.path = path;
  d.kesz = true;  // until the rows can be read
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
  // Owned before rc is looked at: a failed open usually still yields a handle, which holds the
  // error message and must be closed.
  d.db.reset(raw);
  if (rc != SQLITE_OK) {
    if (!raw) return hibas(path, _("nem nyithato meg"), hiba);
    return sqlite_hiba(path, raw, hiba);
  }
  if (tablat_keres(path, raw, nev, d.talalt, hiba) != 0) return 1;
  const std::string sql = "SELECT * FROM " + sql_azonosito(d.talalt);
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v2(raw, sql.c_str(), int(sql.size()), &s, nullptr) != SQLITE_OK) {
    return sqlite_hiba(path, raw, hiba);
  }
  d.u.reset(s);
  const int m = sqlite3_column_count(s);
  for (int c = 0; c < m; ++c) {
    const char* name = sqlite3_column_name(s, c);
    t.oszlopok.emplace_back(name ? name : "");
  }
  if (fejlec_ellenoriz(t.oszlopok, o.atnevez, atnevezesek, hiba) != 0) {
    return hibas(path, d.talalt + ": " + hiba, hiba);
  }
  // The encoder sizes its tables from t.oszlopok, so the names must all be there by now.
  kodolo_kezd(d.k, t, o);
  d.sor.resize(static_cast<size_t>(m));
  d.kesz = false;
  return 0;
}

// The end shows only in a step that finds no row: with 10 rows left and n = 10 this call returns
// with kesz still false, and the next one sets it.
int sqlite_sorokat_olvas(sqlite_olvaso& d, adattabla& t, size_t n, std::string& hiba) {
  assert(!d.kesz && d.u && d.sor.size() == t.oszlopok.size());
  sqlite3_stmt* s = d.u.get();
  for (size_t i = 0; i < n; ++i) {
    const int lepes = sqlite3_step(s);
    if (lepes == SQLITE_DONE) {
      d.kesz = true;
      return 0;
    }
    if (lepes != SQLITE_ROW) {
      d.kesz = true;
      return sqlite_hiba(d.path, d.db.get(), hiba);
    }
    for (size_t c = 0; c < d.sor.size(); ++c) {
      // The type is asked before the text, since a conversion may change what it reports.
      if (sqlite3_column_type(s, int(c)) == SQLITE_NULL) {
        d.sor[c] = mezo{{}, true};
        continue;
      }
      // The text first, then its length, as SQLite's manual asks.
      const unsigned char* text = sqlite3_column_text(s, int(c));
      const int bytes = sqlite3_column_bytes(s, int(c));
      // The view points into SQLite's memory, valid only until the next step; kodol copies the
      // bytes of a new value before that.
      d.sor[c] = mezo{
          std::string_view(reinterpret_cast<const char*>(text), size_t(bytes)), false};
    }
    if (kodol(d.k, t, d.sor, hiba) != 0) {
      d.kesz = true;
      return hibas(d.path, d.talalt + ": " + hiba, hiba);
    }
  }
  return 0;
}

int sqlite_olvasas_vege(sqlite_olvaso& d, adattabla& t, std::string& hiba) {
  assert(d.kesz);
  kodolas_vege(d.k, t);
  lezar(d);
  // An empty table passes the start step and shows only here, after the database has been closed.
  if (t.sorok == 0) {
    return hibas(d.path,
                 d.talalt + _(": a tablaban nincs sor (sorok nelkul minden oszlop "
                              "allando volna)"),
                 hiba);
  }
  return 0;
}

int sqlite_beolvas(const std::string& path, const std::string& nev, const olvasas& o,
                   adattabla& t, std::vector<std::string>& atnevezesek, std::string& hiba,
                   haladas* h, const std::string& file) {
  sqlite_olvaso d;
  if (sqlite_olvasas_kezd(d, path, nev, o, t, atnevezesek, hiba) != 0) return 1;
  while (!d.kesz) {
    if (h) mutat(*h, file, olvasott_sorok(t.sorok, 0).c_str());
    // Without h a single call reads all the rows.
    if (sqlite_sorokat_olvas(d, t, h ? sorlepes : SIZE_MAX, hiba) != 0) return 1;
  }
  return sqlite_olvasas_vege(d, t, hiba);
}
