/*
 * Writes a split as one SQL script: the tables, their rows and the view between BEGIN and COMMIT.
 * szkript_ir opens a temporary file, has tartalom fill it through resz_sorai and ir, and renames
 * it to the target once all has succeeded. The inner functions report failure by their result and
 * set hiba only when they have more to say than that a write failed.
 */
#include "split/script.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "driver/messages.h"
#include "input/text.h"
#include "split/sql.h"
#include "split/temp_file.h"

namespace {

// Rows of one INSERT statement.
constexpr size_t csomag = 500;

bool ir(std::FILE* out, const std::string& text) {
  return std::fwrite(text.data(), 1, text.size(), out) == text.size();
}

int resz_sorai(std::FILE* out, const felosztas& f, const resz& r, std::string& hiba) {
  const std::string fej = "INSERT INTO " + azonosito(r.nev) + " (" +
                          oszloplista(f, r.oszlopok) + ") VALUES\n";
  std::string sor;
  for (size_t i = 0; i < r.sorai.size(); ++i) {
    // With 1001 rows, statements start at i = 0, 500 and 1000 and end at 499, 999 and 1000. A part
    // without rows writes nothing, not even the INSERT line.
    sor = i % csomag == 0 ? fej : ",\n";
    sor += "(";
    for (size_t j = 0; j < r.oszlopok.size(); ++j) {
      const size_t c = size_t(r.oszlopok[j]);
      const mezo m = mezoje(f.t, r.sorai[i], c);
      if (m.bajtok.find('\0') != std::string_view::npos) {
        hiba = formaz(_("a(z) %llu. sor egy erteke nulla bajtot tartalmaz"),
                      (unsigned long long)r.sorai[i] + 1);
        return 1;
      }
      sor += (j ? ", " : "") + ertek_literal(m, f.tipusok[c]);
    }
    sor += ")";
    if (i % csomag == csomag - 1 || i + 1 == r.sorai.size()) sor += ";\n";
    if (!ir(out, sor)) return 1;
  }
  return 0;
}

int tartalom(std::FILE* out, const felosztas& f, std::string& hiba) {
  if (!ir(out, "BEGIN;\n")) return 1;
  for (size_t i : letrehozasi_sorrend(f))
    if (!ir(out, tabla_sql(f, f.reszek[i], nyelv::szkript, false) + ";\n")) return 1;
  // Rows can go in plain part order, as the foreign keys are deferred until COMMIT; only the
  // tables need letrehozasi_sorrend.
  for (const resz& r : f.reszek)
    if (resz_sorai(out, f, r, hiba) != 0) return 1;
  if (!ir(out, nezet_sql(f, nyelv::szkript) + ";\nCOMMIT;\n")) return 1;
  return 0;
}

}  // namespace

int szkript_ir(const felosztas& f, const std::string& path, bool force,
               std::string& hiba) {
  std::string ideiglenes;
  const int fd = ideiglenes_fajl(path, force, ideiglenes, hiba);
  if (fd < 0) return 1;
  std::FILE* out = fdopen(fd, "wb");
  hiba.clear();
  bool jo = out && tartalom(out, f, hiba) == 0;
  // Closing comes before && jo so that it runs after a failure too. Its result counts because
  // buffered output may fail only when flushed here.
  jo = (out ? std::fclose(out) : close(fd)) == 0 && jo;
  if (!jo || std::rename(ideiglenes.c_str(), path.c_str()) != 0) {
    std::remove(ideiglenes.c_str());
    hiba = path + ": " + (hiba.empty() ? _("nem irhato") : hiba);
    return 1;
  }
  return 0;
}
