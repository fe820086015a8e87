#include "input/reader.h"

#include <algorithm>
#include <set>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "input/file.h"
#include "input/model.h"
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
  while (line.empty() && !in.vege)
    line = kovetkezo(in);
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
  std::unordered_map<std::string_view, int32_t> index;
  for (size_t i = 0; i < oszlopok.size(); ++i)
    index.emplace(oszlopok[i], int32_t(i));
  std::vector<std::vector<elem>> cells(oszlopok.size());
  for (size_t i = 0; i < oszlopok.size(); ++i) {
    for (size_t j = 0; j < relaciok.size(); ++j) {
      cells[i].push_back(elem{'b', int32_t(j), int32_t(i)});
    }
  }
  for (size_t j = 0; j < relaciok.size(); ++j) {
    for (const std::string& name : relaciok[j]) {
      int32_t i = index.at(name);
      cells[i][j] = elem{'a', -1, i};
    }
  }
  for (size_t i = 0; i < oszlopok.size(); ++i) {
    tabla.emplace_hint(tabla.end(), oszlopok[i], std::move(cells[i]));
  }
}

// The first name of d that has no column, or null.
const std::string* ismeretlen(const fugg& d,
                              const std::unordered_set<std::string>& ismert) {
  for (const std::string& name : d.bal) {
    if (!ismert.count(name)) return &name;
  }
  return ismert.count(d.jobb) ? nullptr : &d.jobb;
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
                     const std::unordered_set<std::string>& ismert) {
  while (!line.empty()) {
    std::vector<std::string_view> sides = darabol(line, "->");
    if (sides.size() < 2) return hibas(path, in.szam, "hianyzik a \"->\"");
    fugg d;
    for (std::string_view name : darabol(sides[0], ","))
      d.bal.emplace_back(name);
    for (std::string_view name : darabol(sides[1], ",")) {
      d.jobb = name;
      if (const std::string* unknown = ismeretlen(d, ismert)) {
        return hibas(path, in.szam, "ismeretlen attributum: " + idezet(*unknown));
      }
      fuggosegek.push_back(d);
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
  if (fuggosegek_sorai(path, in, line, ismert) != 0) return 1;
  tablat_epit();
  return 0;
}
