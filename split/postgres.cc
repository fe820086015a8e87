/*
 * Reads a PostgreSQL table into the encoded source table, and writes a split into a schema of its
 * own where the server itself compares the join with the source. Reading streams the rows one
 * result at a time and hands them to the encoder. Writing runs as one transaction: the parts,
 * their rows, the view and a temporary copy of the source are made first, then the counts and
 * example rows are queried from them, and a commit ends it. The steps share one connection and
 * return 0, or 1 with hiba set, so a failure travels up to the caller that rolls back.
 */
#include "split/postgres.h"

#include <libpq-fe.h>

#include <cstdlib>
#include <memory>

#include "discover/names.h"
#include "driver/messages.h"
#include "input/text.h"
#include "split/sql.h"

namespace {

// The deleters tie libpq's handles to a scope, so that each early return in the functions below
// still closes the connection and clears its results.
struct kapcsolat_zaro {
  void operator()(PGconn* c) const { PQfinish(c); }
};
struct eredmeny_zaro {
  void operator()(PGresult* r) const { PQclear(r); }
};
using kapcsolat = std::unique_ptr<PGconn, kapcsolat_zaro>;
using eredmeny = std::unique_ptr<PGresult, eredmeny_zaro>;

// Roughly the rows between two progress lines of betolt, which rounds it to whole statements.
constexpr size_t lepeskoz = 65536;
// The most parameters one statement binds (PostgreSQL takes 65535).
constexpr size_t legtobb_parameter = 60000;

// The server's message, its first line: never the connection string.
std::string uzenet(PGconn* c) {
  std::string m = PQerrorMessage(c);
  const size_t sorveg = m.find('\n');
  // libpq ends its messages with a newline, so the cut also drops that one.
  if (sorveg != std::string::npos) m.resize(sorveg);
  return m;
}

// The prefix of the messages below; "?" stands in for a null from libpq, which must not reach a
// %s.
std::string hol(PGconn* c) {
  const char* host = PQhost(c);
  const char* db = PQdb(c);
  return formaz(_("postgres (host %s, adatbazis %s)"), host ? host : "?", db ? db : "?");
}

// Connects to conninfo, a string never repeated in a message: one that
// cannot be parsed is refused without its text.
int kapcsolodik(const std::string& conninfo, kapcsolat& out, std::string& hiba) {
  char* parse_hiba = nullptr;
  PQconninfoOption* opciok = PQconninfoParse(conninfo.c_str(), &parse_hiba);
  if (!opciok) {
    // The parser's own message may quote the string, so it is freed unread.
    if (parse_hiba) PQfreemem(parse_hiba);
    hiba = _("postgres: hibas kapcsolodasi leiras");
    return 1;
  }
  PQconninfoFree(opciok);
  // PQconnectdb returns an object even when the connection fails, and null only when it cannot
  // allocate one. It is stored before the status is looked at, as hol and uzenet read the reason
  // from it.
  out.reset(PQconnectdb(conninfo.c_str()));
  if (!out || PQstatus(out.get()) != CONNECTION_OK) {
    hiba = out ? formaz(_("%s: nem kapcsolodhato: %s"), hol(out.get()).c_str(),
                        uzenet(out.get()).c_str())
               : _("postgres: nem kapcsolodhato");
    return 1;
  }
  return 0;
}

// Runs sql without parameters, so names in it must come already quoted. A null result needs no
// test of its own: PQresultStatus reports it as a fatal error.
int parancs(PGconn* c, const std::string& sql, std::string& hiba) {
  eredmeny r(PQexec(c, sql.c_str()));
  if (PQresultStatus(r.get()) != PGRES_COMMAND_OK &&
      PQresultStatus(r.get()) != PGRES_TUPLES_OK) {
    hiba = hol(c) + ": " + uzenet(c);
    return 1;
  }
  return 0;
}

// Runs sql with ertekek bound to $1, $2 and so on, as NUL-terminated text; a null pointer binds an
// SQL NULL. With no types given, the server infers them from the statement. The pointers must stay
// valid until the call returns.
int lekerdez(PGconn* c, const std::string& sql, const std::vector<const char*>& ertekek,
             eredmeny& out, std::string& hiba) {
  out.reset(PQexecParams(c, sql.c_str(), int(ertekek.size()), nullptr, ertekek.data(),
                         nullptr, nullptr, 0));
  if (PQresultStatus(out.get()) != PGRES_TUPLES_OK &&
      PQresultStatus(out.get()) != PGRES_COMMAND_OK) {
    hiba = hol(c) + ": " + uzenet(c);
    return 1;
  }
  return 0;
}

// For queries that give exactly one row, as COUNT(*) does: the first field is read without
// checking that there is one.
int szam(PGconn* c, const std::string& sql, uint64_t& out, std::string& hiba) {
  eredmeny r;
  if (lekerdez(c, sql, {}, r, hiba) != 0) return 1;
  out = std::strtoull(PQgetvalue(r.get(), 0, 0), nullptr, 10);
  return 0;
}

// Inserts rows sorok of the columns cs into tabla, many rows a statement,
// every value a parameter in text; sorszam adds each row's source row
// number (from 1) as the first column.
int betolt(PGconn* c, const felosztas& f, const std::string& tabla,
           const std::string& oszlopok, const std::vector<int32_t>& cs,
           const std::vector<uint32_t>& sorok, bool sorszam, haladas* h,
           const std::string& file, std::string& hiba) {
  const size_t szelesseg = cs.size() + (sorszam ? 1 : 0);
  // Rows per statement, bounded by 1000 and by the parameter limit: 11 values a row allow 5454, so
  // 1000 are sent, while 100 values a row allow 600. The lower bound of 1 keeps the loop
  // advancing. A row must have at least one value, as the width divides.
  const size_t csomag =
      std::max<size_t>(1, std::min<size_t>(1000, legtobb_parameter / szelesseg));
  std::vector<std::string> szamok;
  std::vector<std::string> tarolo;
  for (size_t eleje = 0; eleje < sorok.size(); eleje += csomag) {
    const size_t db = std::min(csomag, sorok.size() - eleje);
    // Counted in statements: with 1000 rows each, 65536 / 1000 + 1 = 66, so a line is shown every
    // 66000 rows.
    if (h && (eleje / csomag) % (lepeskoz / csomag + 1) == 0) {
      const std::string lepes =
          tabla + " " + std::to_string(eleje) + "/" + std::to_string(sorok.size());
      mutat(*h, file, lepes.c_str());
    }
    std::string sql = "INSERT INTO " + tabla + " (" + oszlopok + ") VALUES ";
    std::vector<const char*> ertekek;
    // Sized in full before a pointer is taken: growing it later would move the strings and leave
    // the pointers in ertekek dangling.
    tarolo.assign(db * szelesseg, std::string());
    size_t p = 0;
    for (size_t i = 0; i < db; ++i) {
      sql += std::string(i ? ", " : "") + "(";
      const uint32_t r = sorok[eleje + i];
      for (size_t j = 0; j < szelesseg; ++j) {
        sql += (j ? ", $" : "$") + std::to_string(p + 1);
        if (sorszam && j == 0) {
          tarolo[p] = std::to_string(uint64_t(r) + 1);
          ertekek.push_back(tarolo[p].c_str());
        } else {
          // With sorszam the data columns are shifted by one, so j = 1 reads cs[0]. The bytes are
          // copied because libpq needs a terminating NUL, which a view does not promise.
          const mezo m = mezoje(f.t, r, size_t(cs[j - (sorszam ? 1 : 0)]));
          tarolo[p].assign(m.bajtok.data(), m.bajtok.size());
          ertekek.push_back(m.null ? nullptr : tarolo[p].c_str());
        }
        ++p;
      }
      sql += ")";
    }
    eredmeny e;
    if (lekerdez(c, sql, ertekek, e, hiba) != 0) return 1;
  }
  return 0;
}

// The program's own names: the temporary table of the source's rows (in
// pg_temp, qualified; its bare name, which CREATE TEMPORARY TABLE takes)
// and its column of row numbers, chosen apart from the data's names
// (szabad_nev), so that no part, view or column is shadowed or doubled.
struct segednevek {
  std::string tabla, nev, sor;
};

// The table's name is kept apart from f's taken names, the row number column's only from the
// source's columns, since it stands beside them in the temporary table alone.
segednevek segednevei(const felosztas& f) {
  segednevek n;
  n.nev = azonosito(szabad_nev("lossless_forras", foglalt_nevek(f)));
  n.tabla = "pg_temp." + n.nev;
  n.sor = azonosito(szabad_nev("lossless_sor", f.t.oszlopok));
  return n;
}

// Creates the parts, fills them, then adds the view and the numbered copy of the source. Tables
// are created in the order letrehozasi_sorrend gives, but filled in the order of f.reszek; that
// works because foreign keys are checked only at commit.
int tablakat_ir(PGconn* c, const felosztas& f, const segednevek& n, haladas* h,
                const std::string& file, std::string& hiba) {
  const bool nnk = PQserverVersion(c) >= 150000;
  for (size_t i : letrehozasi_sorrend(f))
    if (parancs(c, tabla_sql(f, f.reszek[i], nyelv::postgres, nnk), hiba) != 0) return 1;
  for (const resz& r : f.reszek)
    if (betolt(c, f, azonosito(r.nev), oszloplista(f, r.oszlopok), r.oszlopok, r.sorai,
               false, h, file, hiba) != 0)
      return 1;
  if (parancs(c, nezet_sql(f, nyelv::postgres), hiba) != 0) return 1;
  std::string forras = "CREATE TEMPORARY TABLE " + n.nev + " (" + n.sor + " BIGINT";
  for (size_t c2 = 0; c2 < f.t.oszlopok.size(); ++c2)
    forras += ", " + azonosito(f.t.oszlopok[c2]) + " " +
              tipus_neve(f.tipusok[c2], nyelv::postgres);
  if (parancs(c, forras + ") ON COMMIT DROP", hiba) != 0) return 1;
  // Every source row goes in, duplicates too, so that its number is its place in the source;
  // osszevet removes the duplicates when it counts.
  std::vector<uint32_t> mind(f.t.sorok);
  for (size_t r = 0; r < f.t.sorok; ++r) mind[r] = uint32_t(r);
  return betolt(c, f, n.tabla, n.sor + ", " + oszloplista(f, minden_oszlop(f)),
                minden_oszlop(f), mind, true, h, file, hiba);
}

// Appends to out.forrasai, for each part in order, the lowest source row number whose values in
// the part's columns equal those of p. For a part on columns 0 and 2, $1 is p.sor[0] and $2 is
// p.sor[2]. The caller passes one object as both p and out, which works as only sor is read and
// only forrasai grows.
int forrasokat_keres(PGconn* c, const felosztas& f, const segednevek& n, const pelda& p,
                     pelda& out, std::string& hiba) {
  for (const resz& r : f.reszek) {
    std::string sql = "SELECT " + n.sor + " FROM " + n.tabla + " WHERE ";
    std::vector<const char*> ertekek;
    for (size_t j = 0; j < r.oszlopok.size(); ++j) {
      const size_t col = size_t(r.oszlopok[j]);
      sql += (j ? " AND " : "") + egyezik(azonosito(f.t.oszlopok[col]),
                                          "$" + std::to_string(j + 1) + "::" +
                                              tipus_neve(f.tipusok[col], nyelv::postgres),
                                          nyelv::postgres);
      ertekek.push_back(p.sor[col].null ? nullptr : p.sor[col].bajtok.c_str());
    }
    eredmeny e;
    if (lekerdez(c, sql + " ORDER BY 1 LIMIT 1", ertekek, e, hiba) != 0) return 1;
    // Row numbers start at 1, so 0 means that no row matched.
    out.forrasai.push_back(
        PQntuples(e.get()) ? std::strtoull(PQgetvalue(e.get(), 0, 0), nullptr, 10) : 0);
  }
  return 0;
}

// The view is named with its schema: pg_temp comes first in the search
// path, where the temporary table is.
int osszevet(PGconn* c, const felosztas& f, const segednevek& n, const std::string& sema,
             osszevetes& o, std::string& hiba) {
  // Both sides list the columns in the same order, as EXCEPT pairs them by position.
  const std::string cs = oszloplista(f, minden_oszlop(f));
  const std::string view = azonosito(sema) + "." + azonosito(f.nev);
  const std::string nezet = "SELECT " + cs + " FROM " + view;
  const std::string forras = "SELECT " + cs + " FROM " + n.tabla;
  // EXCEPT drops duplicates, so the last two counts are of distinct rows, while the view's rows
  // are counted as they come. For source rows a, a, b and a view giving a, b, c the counts are 2,
  // 3, 1 and 0.
  if (szam(c,
           "SELECT COUNT(*) FROM (SELECT DISTINCT " + cs + " FROM " + n.tabla + ") AS d",
           o.forras_sorok, hiba) != 0 ||
      szam(c, "SELECT COUNT(*) FROM " + view, o.osszekapcsolt, hiba) != 0 ||
      szam(c, "SELECT COUNT(*) FROM (" + nezet + " EXCEPT " + forras + ") AS d",
           o.tobblet, hiba) != 0 ||
      szam(c, "SELECT COUNT(*) FROM (" + forras + " EXCEPT " + nezet + ") AS d",
           o.hianyzo, hiba) != 0)
    return 1;
  o.peldak.clear();
  if (o.tobblet == 0) return 0;
  std::string rend;
  // Sorting by every column position ("1, 2, 3" for three columns) fixes which rows come under the
  // LIMIT.
  for (size_t i = 0; i < f.t.oszlopok.size(); ++i)
    rend += (i ? ", " : "") + std::to_string(i + 1);
  eredmeny e;
  if (lekerdez(c,
               nezet + " EXCEPT " + forras + " ORDER BY " + rend + " LIMIT " +
                   std::to_string(legtobb_pelda),
               {}, e, hiba) != 0)
    return 1;
  for (int i = 0; i < PQntuples(e.get()); ++i) {
    pelda p;
    for (int j = 0; j < PQnfields(e.get()); ++j) {
      ertek v;
      // PQgetvalue gives an empty string for a NULL too, so only this flag tells them apart.
      v.null = PQgetisnull(e.get(), i, j);
      if (!v.null)
        v.bajtok.assign(PQgetvalue(e.get(), i, j), size_t(PQgetlength(e.get(), i, j)));
      p.sor.push_back(v);
    }
    if (forrasokat_keres(c, f, n, p, p, hiba) != 0) return 1;
    o.peldak.push_back(std::move(p));
  }
  return 0;
}

// Expects an open transaction and commits it itself as the last step; on a return of 1 the caller
// must roll back.
int sema_ir(PGconn* c, const felosztas& f, const std::string& sema, bool force,
            osszevetes& o, haladas* h, const std::string& file, std::string& hiba) {
  eredmeny van;
  const char* nev = sema.c_str();
  if (lekerdez(c, "SELECT 1 FROM pg_namespace WHERE nspname = $1", {nev}, van, hiba) != 0)
    return 1;
  if (PQntuples(van.get()) > 0) {
    if (!force) {
      hiba = formaz(_("%s: a(z) %s sema mar letezik (--force felulirja)"), hol(c).c_str(),
                    nev_idezet(sema).c_str());
      return 1;
    }
    // Dropped inside the transaction, so a later failure brings the old schema back.
    if (parancs(c, "DROP SCHEMA " + azonosito(sema) + " CASCADE", hiba) != 0) return 1;
  }
  // The statements that follow name the parts without a schema, and this path sends them to the
  // new one. LOCAL ends the setting with the transaction.
  if (parancs(c, "CREATE SCHEMA " + azonosito(sema), hiba) != 0 ||
      parancs(c, "SET LOCAL search_path TO " + azonosito(sema), hiba) != 0)
    return 1;
  const segednevek n = segednevei(f);
  if (tablakat_ir(c, f, n, h, file, hiba) != 0) return 1;
  if (h) mutat(*h, file, _("osszekapcsolas"));
  if (osszevet(c, f, n, sema, o, hiba) != 0) return 1;
  // The foreign keys are checked here, deferred to the end.
  return parancs(c, "COMMIT", hiba);
}

// The planner's estimate of the rows of the table nev (pg_class.reltuples,
// kept by VACUUM and ANALYZE), 0 when there is none: a view, a table never
// analyzed, or a failed query, the progress line then counting rows alone.
// Cheap: no row of the table is read.
size_t becsult_sorok(PGconn* c, const std::string& nev) {
  // to_regclass parses its text as an identifier, so the name is quoted even though it is bound;
  // for an unknown name it gives NULL, and no row matches.
  const std::string nevsql = azonosito(nev);
  const char* ertek = nevsql.c_str();
  eredmeny r(PQexecParams(c,
                          "SELECT GREATEST(reltuples, 0)::bigint FROM pg_class "
                          "WHERE oid = to_regclass($1)",
                          1, nullptr, &ertek, nullptr, nullptr, 0));
  if (PQresultStatus(r.get()) != PGRES_TUPLES_OK || PQntuples(r.get()) != 1 ||
      PQgetisnull(r.get(), 0, 0))
    return 0;
  return size_t(std::strtoull(PQgetvalue(r.get(), 0, 0), nullptr, 10));
}

}  // namespace

int postgres_beolvas(const std::string& conninfo, const std::string& nev,
                     const olvasas& o, adattabla& t, std::string& hiba, haladas* h,
                     const std::string& file) {
  t = adattabla{};
  kapcsolat c;
  if (kapcsolodik(conninfo, c, hiba) != 0) return 1;
  // Asked only for a line that is shown.
  const size_t becsles = h && h->terminal ? becsult_sorok(c.get(), nev) : 0;
  if (h) mutat(*h, file, olvasott_sorok(0, becsles).c_str());
  const std::string sql = "SELECT * FROM " + azonosito(nev);
  // Single-row mode must be set right after the query is sent, before any result is fetched;
  // without it libpq would hold the whole table in memory.
  if (!PQsendQuery(c.get(), sql.c_str()) || !PQsetSingleRowMode(c.get())) {
    hiba = hol(c.get()) + ": " + uzenet(c.get());
    return 1;
  }
  kodolo k;
  std::vector<mezo> sor;
  bool fejlec = false;
  int status = 0;
  // Results must be fetched until null. Each row comes as its own result, followed by an empty
  // PGRES_TUPLES_OK; for a table without rows only that last one comes, and the column names are
  // still read from it.
  while (PGresult* nyers = PQgetResult(c.get())) {
    eredmeny r(nyers);
    const ExecStatusType s = PQresultStatus(nyers);
    if (status != 0) continue;  // drain what is left
    if (s != PGRES_SINGLE_TUPLE && s != PGRES_TUPLES_OK) {
      hiba = hol(c.get()) + ": " + uzenet(c.get());
      status = 1;
      continue;
    }
    if (!fejlec) {
      for (int j = 0; j < PQnfields(nyers); ++j)
        t.oszlopok.emplace_back(PQfname(nyers, j));
      std::vector<std::string> atnevezesek;
      if (fejlec_ellenoriz(t.oszlopok, o.atnevez, atnevezesek, hiba) != 0) {
        hiba = hol(c.get()) + ": " + nev + ": " + hiba;
        status = 1;
        continue;
      }
      kodolo_kezd(k, t, o);
      sor.resize(t.oszlopok.size());
      fejlec = true;
    }
    for (int i = 0; i < PQntuples(nyers); ++i) {
      for (int j = 0; j < PQnfields(nyers); ++j) {
        // The views point into the result's memory, which r frees at the end of this pass, so sor
        // is encoded before then and is not to be read later.
        sor[size_t(j)] = PQgetisnull(nyers, i, j)
                             ? mezo{{}, true}
                             : mezo{std::string_view(PQgetvalue(nyers, i, j),
                                                     size_t(PQgetlength(nyers, i, j))),
                                    false};
      }
      if (kodol(k, t, sor, hiba) != 0) status = 1;
      if (h && t.sorok % sorlepes == 0)
        mutat(*h, file, olvasott_sorok(t.sorok, becsles).c_str());
    }
  }
  if (status != 0) return 1;
  kodolas_vege(k, t);
  // Tested after the loop, where a failed query has already returned with its own reason.
  if (t.sorok == 0) {
    hiba = formaz(_("%s: %s: a tablaban nincs sor"), hol(c.get()).c_str(), nev.c_str());
    return 1;
  }
  return 0;
}

int postgres_ir(const felosztas& f, const std::string& conninfo, const std::string& sema,
                bool force, osszevetes& o, haladas* h, const std::string& file,
                std::string& hiba) {
  kapcsolat c;
  if (kapcsolodik(conninfo, c, hiba) != 0) return 1;
  if (parancs(c.get(), "BEGIN", hiba) != 0) return 1;
  // A failed step leaves the transaction to be rolled back: nothing stays.
  if (sema_ir(c.get(), f, sema, force, o, h, file, hiba) != 0) {
    // The outcome of the rollback goes to a string of its own, so hiba keeps the first failure.
    // When the commit itself failed, the server has already ended the transaction and the ROLLBACK
    // only draws a warning.
    std::string semmi;
    parancs(c.get(), "ROLLBACK", semmi);
    return 1;
  }
  return 0;
}
