// floor INPUT: the least work any reader of INPUT must do, as a yardstick
// for lossless: read the file into memory and turn every name of every line
// into an attribute id, nothing else. Prints the number of ids.
#include <sys/stat.h>

#include <cstdio>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

int main(int argc, char** argv) {
  struct stat info;
  std::FILE* f = argc > 1 ? std::fopen(argv[1], "rb") : nullptr;
  if (!f || fstat(fileno(f), &info) != 0) {
    std::fputs("usage: floor INPUT\n", stderr);
    return 2;
  }
  const size_t size = size_t(info.st_size);
  std::unique_ptr<char[]> buffer(new char[size]);
  const std::string_view text(buffer.get(), std::fread(buffer.get(), 1, size, f));
  std::fclose(f);

  std::unordered_map<std::string_view, int> ids;
  std::vector<int> out;
  out.reserve(size / 4);
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    // Names end at a comma, an arrow or a line end.
    const char c = i < text.size() ? text[i] : '\n';
    if (c != ',' && c != '-' && c != '>' && c != '\n') continue;
    if (i > start) {
      const auto name = text.substr(start, i - start);
      out.push_back(ids.emplace(name, int(ids.size())).first->second);
    }
    start = i + 1;
  }
  std::printf("%zu\n", out.size());
  return 0;
}
