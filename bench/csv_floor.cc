// csv_floor TABLE.csv: the least work any reader of a CSV table must do
// before looking for dependencies, as a yardstick for lossless-discover:
// read the file into memory, split it into fields (RFC 4180 quotes undone in
// place), and give each column's values integer codes with a standard hash
// map, nothing else. Prints the number of codes.
#include <sys/stat.h>

#include <cstdio>
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

int main(int argc, char** argv) {
  struct stat info;
  std::FILE* f = argc > 1 ? std::fopen(argv[1], "rb") : nullptr;
  if (!f || fstat(fileno(f), &info) != 0) {
    std::fputs("usage: csv_floor TABLE.csv\n", stderr);
    return 2;
  }
  const size_t size = size_t(info.st_size);
  std::unique_ptr<char[]> buffer(new char[size + 1]);
  const size_t n = std::fread(buffer.get(), 1, size, f);
  std::fclose(f);
  char* text = buffer.get();

  std::vector<std::unordered_map<std::string_view, int32_t>> columns;
  std::vector<int32_t> codes;
  codes.reserve(n / 4);
  size_t column = 0, p = 0;
  bool header = true;
  while (p < n) {
    // One field: quoted (unquoted in place) or up to a delimiter.
    size_t start = p, end;
    if (text[p] == '"') {
      size_t out = ++p;
      start = out;
      while (p < n && !(text[p] == '"' && (p + 1 >= n || text[p + 1] != '"'))) {
        if (text[p] == '"') ++p;
        text[out++] = text[p++];
      }
      end = out;
      ++p;
    } else {
      while (p < n && text[p] != ',' && text[p] != '\n' && text[p] != '\r') ++p;
      end = p;
    }
    const std::string_view value(text + start, end - start);
    if (header) {
      columns.emplace_back();
    } else {
      auto& dictionary = columns[column];
      codes.push_back(dictionary.emplace(value, int32_t(dictionary.size())).first->second);
    }
    ++column;
    if (p < n && text[p] == ',') {
      ++p;
      continue;
    }
    while (p < n && (text[p] == '\r' || text[p] == '\n')) ++p;
    column = 0;
    header = false;
  }
  size_t total = 0;
  for (const auto& dictionary : columns) total += dictionary.size();
  std::printf("%zu codes, %zu distinct\n", codes.size(), total);
  return 0;
}
