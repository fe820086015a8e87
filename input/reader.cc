#include "input/reader.h"

#include <algorithm>
#include <set>
#include <string_view>
#include <unordered_set>

#include "input/file.h"
#include "input/model.h"
#include "input/names.h"
#include "input/text.h"

namespace {

// Hands out the lines of a file held in memory. vege is set by the read that
// reaches the end: the read of a last line without a newline, or the read
// after a final newline, which yields an empty line.
struct sorok {
  std::string_view rest;
  bool vege = false;
  int szam = 0;  // number of the line last read, from 1
};

std::string_view kovetkezo(sorok& in) {
  size_t end = in.rest.find('\n');
  std::string_view line = in.rest.substr(0, end);
  if (end == std::string_view::npos) {
    in.rest = {};
    in.vege = true;
  } else {
    in.rest.remove_prefix(end + 1);
  }
  ++in.szam;
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return levag(line);
}

// Skips empty lines, stopping at the end of the input.
std::string_view atugor(sorok& in, std::string_view line) {
  while (line.empty() && !in.vege) line = kovetkezo(in);
  return line;
}

// A name as it can be shown on a terminal: quoted, bytes outside printable
// ASCII escaped, and cut short when long.
std::string idezet(std::string_view name) {
  static const char hex[] = "0123456789ABCDEF";
  std::string out = "\"";
  for (size_t i = 0; i < name.size() && i < 40; ++i) {
    unsigned char c = name[i];
    if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
      out += char(c);
    } else {
      out += "\\x";
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  out += name.size() > 40 ? "\"..." : "\"";
  return out;
}

int hibas(const std::string& path, int line, const std::string& reason) {
  hiba = path + ":" + std::to_string(line) + ": " + reason;
  return 1;
}

void tablat_epit() {
  std::sort(oszlopok.begin(), oszlopok.end());
  const nevindex index = indexel(oszlopok);
  std::vector<std::vector<elem>> cells(oszlopok.size());
  for (size_t i = 0; i < oszlopok.size(); ++i) {
    for (size_t j = 0; j < relaciok.size(); ++j) {
      cells[i].push_back(elem{'b', int32_t(j), int32_t(i)});
    }
  }
  for (size_t j = 0; j < relaciok.size(); ++j) {
    for (const std::string& name : relaciok[j]) {
      int32_t i = keres(index, name);
      cells[i][j] = elem{'a', -1, i};
    }
  }
  for (size_t i = 0; i < oszlopok.size(); ++i) {
    tabla.emplace_hint(tabla.end(), oszlopok[i], std::move(cells[i]));
  }
}

// The schema section. Returns the first line of the dependency section, or
// an empty line when the input ends with the schema section.
std::string_view semak(sorok& in, std::unordered_set<std::string>& ismert) {
  std::set<std::vector<std::string>> latott;
  std::string_view line = atugor(in, kovetkezo(in));
  while (!line.empty()) {
    std::vector<std::string> names = explode(line, ",");
    for (const std::string& name : names) {
      if (ismert.insert(name).second) oszlopok.push_back(name);
    }
    if (latott.insert(names).second) relaciok.push_back(std::move(names));
    if (in.vege) return {};
    line = kovetkezo(in);
  }
  return atugor(in, line);
}

int fuggosegek_sorai(const std::string& path, sorok& in, std::string_view line,
                     const nevindex& ismert) {
  fuggosegek.reserve(fuggosegek.size() +
                     std::count(in.rest.begin(), in.rest.end(), '\n') + 1);
  std::vector<std::string_view> left, right;
  while (!line.empty()) {
    size_t arrow = line.find("->");
    if (arrow == std::string_view::npos) return hibas(path, in.szam, "hianyzik a \"->\"");
    std::string_view rest = line.substr(arrow + 2);
    darabol(line.substr(0, arrow), ",", left);
    darabol(rest.substr(0, rest.find("->")), ",", right);  // a second arrow ends it
    for (const auto* names : {&left, &right}) {
      for (std::string_view name : *names) {
        if (keres(ismert, name) < 0) {
          return hibas(path, in.szam, "ismeretlen attributum: " + idezet(name));
        }
      }
    }
    fugg d;
    d.bal.reserve(left.size());
    for (std::string_view name : left) d.bal.emplace_back(name);
    for (size_t i = 0; i < right.size(); ++i) {
      d.jobb = right[i];
      if (i + 1 < right.size()) {
        fuggosegek.push_back(d);
      } else {
        fuggosegek.push_back(std::move(d));
      }
    }
    if (in.vege) break;
    line = kovetkezo(in);
  }
  return 0;
}

}  // namespace

int beolvas(const std::string& path) {
  std::string content;
  std::string reason;
  if (olvas(path, content, reason) != 0) {
    hiba = path + ": " + reason;
    return 1;
  }
  return elemez(content, path);
}

int elemez(std::string_view content, const std::string& path) {
  sorok in{content};
  std::unordered_set<std::string> ismert;
  std::string_view line = semak(in, ismert);
  if (fuggosegek_sorai(path, in, line, indexel(oszlopok)) != 0) return 1;
  tablat_epit();
  return 0;
}
