// json_csv IN.json OUT.csv: a JSON array of objects as CSV (RFC 4180, CR LF
// line ends): the columns are the objects' keys in the order they first
// appear; null or a missing key is an empty field, the empty string "";
// strings as they are, other values as JSON writes them. For the tests and
// the bench, which read the public example tables through it.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

std::string mezo(const std::string& text) {
  if (!text.empty() && text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string out = "\"";
  for (char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: json_csv IN.json OUT.csv\n", stderr);
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  const nlohmann::ordered_json doc = nlohmann::ordered_json::parse(in, nullptr, false);
  if (!in || doc.is_discarded() || !doc.is_array()) {
    std::fprintf(stderr, "json_csv: %s: not a JSON array\n", argv[1]);
    return 1;
  }
  std::vector<std::string> oszlopok;
  for (const auto& sor : doc) {
    for (auto it = sor.begin(); it != sor.end(); ++it) {
      bool van = false;
      for (const std::string& o : oszlopok) van |= o == it.key();
      if (!van) oszlopok.push_back(it.key());
    }
  }
  std::string out;
  for (size_t c = 0; c < oszlopok.size(); ++c) out += (c ? "," : "") + mezo(oszlopok[c]);
  out += "\r\n";
  for (const auto& sor : doc) {
    for (size_t c = 0; c < oszlopok.size(); ++c) {
      if (c) out += ',';
      const auto it = sor.find(oszlopok[c]);
      if (it == sor.end() || it->is_null()) continue;
      out += it->is_string() ? mezo(it->get<std::string>()) : it->dump();
    }
    out += "\r\n";
  }
  std::ofstream f(argv[2], std::ios::binary);
  f << out;
  return f.flush() ? 0 : 1;
}
