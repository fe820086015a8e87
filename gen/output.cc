#include "gen/output.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "driver/json_output.h"
#include "driver/messages.h"
#include "gen/order.h"
#include "input/reader.h"

namespace fs = std::filesystem;

int fajlok(const std::vector<talalat>& t, std::vector<kimeneti_fajl>& ki,
           std::string& hiba) {
  ki.clear();
  for (size_t i = 0; i < t.size(); ++i) {
    const std::string nev = sorszam(int(i), int(t.size()));
    modell m;
    // Read back as lossless-check reads it, so the answer is the one it gives,
    // written as it does, never a whole document in memory.
    if (elemez(m, t[i].szoveg, nev + ".txt", hiba, true) != 0) return 1;
    std::ostringstream json;
    // A stream keeps a failed allocation to itself as its bad state: it is
    // to end the run, with its reason, as every other one does.
    json.exceptions(std::ios::badbit);
    ellenorzest_ir(json, m, nev + ".txt");
    json << '\n';
    ki.push_back({nev + ".txt", t[i].szoveg});
    ki.push_back({nev + ".json", json.str()});
  }
  ki.push_back({"index.csv", index_csv(t)});
  return 0;
}

std::string index_csv(const std::vector<talalat>& t) {
  std::string text = "file,attributes,schemas,dependencies,lossless,passes,lowest\r\n";
  for (size_t i = 0; i < t.size(); ++i) {
    const talalat& x = t[i];
    // No field holds a comma, a quote or a line end: none needs quotes.
    text += sorszam(int(i), int(t.size())) + ".txt," + std::to_string(x.f.attributumok) +
            ',' + std::to_string(x.f.semak.size()) + ',' +
            std::to_string(x.f.fuggosegek.size()) + ',' +
            (x.e.vesztesegmentes ? "true" : "false") + ',' + std::to_string(x.e.menetek) +
            ',' + forma_neve(x.e.legalacsonyabb) + "\r\n";
  }
  return text;
}

namespace {

int irj(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  out.close();
  return out ? 0 : 1;
}

}  // namespace

int kiir(const std::string& dir, const std::vector<kimeneti_fajl>& fajlok,
         std::string& hiba) {
  std::error_code ec;
  fs::path cel = fs::path(dir).lexically_normal();
  // DIR/ names DIR: its parent is DIR's, not DIR itself.
  if (!cel.has_filename() && cel.has_relative_path()) cel = cel.parent_path();
  if (fs::exists(cel, ec) && !(fs::is_directory(cel, ec) && fs::is_empty(cel, ec))) {
    hiba = dir + _(": mar letezik, es nem ures konyvtar");
    return 1;
  }
  // The new directory is made beside dir, on its file system, so that the
  // rename that puts it in place cannot fail halfway.
  fs::path szulo = cel.parent_path();
  if (szulo.empty()) szulo = ".";
  std::string minta = (szulo / ".lossless-gen-XXXXXX").string();
  if (mkdtemp(minta.data()) == nullptr) {
    hiba =
        szulo.string() + _(": nem hozhato letre benne konyvtar: ") + std::strerror(errno);
    return 1;
  }
  const fs::path ideiglenes = minta;
  for (const kimeneti_fajl& f : fajlok) {
    if (irj(ideiglenes / f.nev, f.tartalom) != 0) {
      hiba = dir + _(": nem irhato: ") + f.nev;
      fs::remove_all(ideiglenes, ec);
      return 1;
    }
  }
  // mkdtemp makes it for its owner alone; the set is an ordinary directory.
  fs::permissions(ideiglenes,
                  fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                      fs::perms::others_read | fs::perms::others_exec,
                  ec);
  if (std::rename(ideiglenes.c_str(), cel.c_str()) != 0) {
    hiba = dir + _(": nem nevezheto at ra a kesz konyvtar: ") + std::strerror(errno);
    fs::remove_all(ideiglenes, ec);
    return 1;
  }
  return 0;
}
