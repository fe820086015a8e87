#include "split/csv_file.h"

#include <sys/stat.h>

#include <cstdio>
#include <memory>

#include "driver/messages.h"
#include "input/file.h"

namespace {

// A piece of the file: large enough that a record rarely spans two, small
// beside the table.
constexpr size_t darabmeret = size_t(1) << 20;

int olvasasi_hiba(const std::string& path, std::string& hiba) {
  hiba = path + ": " + olvasas_oka();
  return 1;
}

// The line ends of the file and its size: a line end a record at most, so
// that the codes get their room at once. Only a regular file is read
// twice; a pipe's codes grow as they come.
int megszamol(std::FILE* f, std::vector<char>& darab, size_t& sorvegek, size_t& meret) {
  sorvegek = meret = 0;
  struct stat st;
  if (fstat(fileno(f), &st) != 0 || !S_ISREG(st.st_mode)) return 0;
  while (const size_t n = std::fread(darab.data(), 1, darab.size(), f)) {
    meret += n;
    sorvegek += sorveget_szamol(std::string_view(darab.data(), n));
  }
  if (std::ferror(f)) return 1;
  std::rewind(f);
  return 0;
}

void mutat_reszt(haladas* h, const std::string& file, size_t kesz, size_t meret) {
  if (!h) return;
  // A pipe's size is not known: only what has been read.
  const std::string lepes = std::string(_("olvasas")) + " " + std::to_string(kesz >> 20) +
                            (meret ? "/" + std::to_string(meret >> 20) : "") + " MB";
  mutat(*h, file, lepes.c_str());
}

}  // namespace

int csv_fajl_beolvas(const std::string& path, const olvasas& o, adattabla& t,
                     std::vector<std::string>& atnevezesek, std::string& hiba, haladas* h,
                     const std::string& file) {
  fajl f(std::fopen(path.c_str(), "r"));
  if (!f) {
    hiba = path + ": " + nyitas_oka();
    return 1;
  }
  std::vector<char> darab(darabmeret);
  size_t sorvegek = 0, meret = 0;
  if (megszamol(f.get(), darab, sorvegek, meret) != 0) return olvasasi_hiba(path, hiba);
  csv_darabos d;
  csv_darabos_kezd(d, t, o, path, sorvegek);
  size_t kesz = 0;
  while (const size_t n = std::fread(darab.data(), 1, darab.size(), f.get())) {
    mutat_reszt(h, file, kesz, meret);
    kesz += n;
    if (csv_darabot_olvas(d, t, std::string_view(darab.data(), n), false, atnevezesek,
                          hiba) != 0)
      return 1;
  }
  if (std::ferror(f.get())) return olvasasi_hiba(path, hiba);
  return csv_darabot_olvas(d, t, {}, true, atnevezesek, hiba);
}
