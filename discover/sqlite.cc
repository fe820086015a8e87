#include "discover/sqlite.h"

#include <sqlite3.h>

#include <memory>

#include "discover/names.h"
#include "driver/messages.h"
#include "input/text.h"

namespace {

int hibas(const std::string& path, const std::string& reason, std::string& hiba) {
  hiba = path + ": " + reason;
  return 1;
}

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
    talalt.assign(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)),
                  size_t(sqlite3_column_bytes(s, 0)));
    return 0;
  }
  if (rc != SQLITE_DONE) return sqlite_hiba(path, db, hiba);
  return hibas(
      path, formaz(_("nincs ilyen tabla vagy nezet: %s"), nev_idezet(nev).c_str()), hiba);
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

int sqlite_beolvas(const std::string& path, const std::string& nev, const olvasas& o,
                   adattabla& t, std::vector<std::string>& atnevezesek,
                   std::string& hiba) {
  t = adattabla{};
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
  adatbazis db(raw);
  if (rc != SQLITE_OK) {
    if (!raw) return hibas(path, _("nem nyithato meg"), hiba);
    return sqlite_hiba(path, raw, hiba);
  }
  std::string talalt;
  if (tablat_keres(path, raw, nev, talalt, hiba) != 0) return 1;
  const std::string sql = "SELECT * FROM " + sql_azonosito(talalt);
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v2(raw, sql.c_str(), int(sql.size()), &s, nullptr) != SQLITE_OK) {
    return sqlite_hiba(path, raw, hiba);
  }
  utasitas u(s);
  const int m = sqlite3_column_count(s);
  for (int c = 0; c < m; ++c) {
    const char* name = sqlite3_column_name(s, c);
    t.oszlopok.emplace_back(name ? name : "");
  }
  if (fejlec_ellenoriz(t.oszlopok, o.atnevez, atnevezesek, hiba) != 0) {
    return hibas(path, talalt + ": " + hiba, hiba);
  }
  kodolo k;
  kodolo_kezd(k, t, o);
  std::vector<mezo> sor(static_cast<size_t>(m));
  int lepes;
  while ((lepes = sqlite3_step(s)) == SQLITE_ROW) {
    for (int c = 0; c < m; ++c) {
      if (sqlite3_column_type(s, c) == SQLITE_NULL) {
        sor[c] = mezo{{}, true};
        continue;
      }
      // The text first, then its length, as SQLite's manual asks.
      const unsigned char* text = sqlite3_column_text(s, c);
      const int bytes = sqlite3_column_bytes(s, c);
      sor[c] = mezo{std::string_view(reinterpret_cast<const char*>(text), size_t(bytes)),
                    false};
    }
    if (kodol(k, t, sor, hiba) != 0) return hibas(path, talalt + ": " + hiba, hiba);
  }
  if (lepes != SQLITE_DONE) return sqlite_hiba(path, raw, hiba);
  kodolas_vege(k, t);
  if (t.sorok == 0) {
    return hibas(path,
                 talalt + _(": a tablaban nincs sor (sorok nelkul minden oszlop "
                            "allando volna)"),
                 hiba);
  }
  return 0;
}
