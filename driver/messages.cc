#include "driver/messages.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cassert>
#include <clocale>
#include <cstdint>
#include <cwchar>

#ifndef __EMSCRIPTEN__
#include <libintl.h>
#endif

namespace {

// Set once at the start, before any text is asked for.
bool forditas_van = false;

#ifndef __EMSCRIPTEN__
const char domain[] = "lossless";

bool mappa(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The folder the running program lies in: /proc/self/exe, else argv0.
std::string program_mappaja(const char* argv0) {
  std::string path(4096, '\0');
  const ssize_t n = readlink("/proc/self/exe", path.data(), path.size());
  path = n > 0 ? path.substr(0, size_t(n)) : std::string(argv0 ? argv0 : "");
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

// The catalogs' folder: the build tree's, an installed tree's, or the one
// the build was configured to install to.
std::string katalogus_mappa(const char* argv0) {
  const std::string here = program_mappaja(argv0);
  for (const std::string& dir : {here + "/locale", here + "/../share/locale"}) {
    if (mappa(dir + "/hu/LC_MESSAGES")) return dir;
  }
  return LOSSLESS_LOCALEDIR;
}
#endif  // the page has no catalogs: its texts are web/po.js's

// The length of the UTF-8 sequence that starts with lead, 0 for a byte no
// sequence starts with.
size_t sorozat_hossza(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

void uzenetek_indit(const char* argv0) {
#ifndef __EMSCRIPTEN__
  // Messages and characters only: numbers and collation stay C's.
  std::setlocale(LC_MESSAGES, "");
  std::setlocale(LC_CTYPE, "");
  bindtextdomain(domain, katalogus_mappa(argv0).c_str());
  bind_textdomain_codeset(domain, "UTF-8");
  textdomain(domain);
  // A catalog that was found answers the empty id with its header.
  forditas_van = *gettext("") != '\0';
#else
  (void)argv0;
#endif
}

const char* forditas(const char* msgid) {
#ifndef __EMSCRIPTEN__
  if (forditas_van) return gettext(msgid);
#endif
  return msgid;
}

const char* forditas_n(const char* one, const char* many, unsigned long count) {
#ifndef __EMSCRIPTEN__
  if (forditas_van) return ngettext(one, many, count);
#endif
  return count == 1 ? one : many;
}

bool forditott() {
  return forditas_van;
}

size_t lathato_szelesseg(const std::string& text) {
  size_t width = 0;
  size_t i = 0;
  while (i < text.size()) {
    const size_t n = sorozat_hossza(static_cast<unsigned char>(text[i]));
    if (n == 0 || i + n > text.size()) {
      ++width;
      ++i;
      continue;
    }
    uint32_t cp = n == 1 ? uint32_t(static_cast<unsigned char>(text[i]))
                         : uint32_t(static_cast<unsigned char>(text[i])) & (0x7Fu >> n);
    bool valid = true;
    for (size_t k = 1; k < n; ++k) {
      const unsigned char c = static_cast<unsigned char>(text[i + k]);
      valid = valid && (c & 0xC0) == 0x80;
      cp = (cp << 6) | (c & 0x3Fu);
    }
    if (!valid) {
      ++width;
      ++i;
      continue;
    }
    const int w = wcwidth(static_cast<wchar_t>(cp));
    width += w < 0 ? 1 : size_t(w);
    i += n;
  }
  return width;
}

std::string tordel(const std::string& text, size_t width) {
  assert(width > 0);
  std::string out;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    while (lathato_szelesseg(line) > width) {
      // The last blank that leaves the line's head within width.
      size_t cut = std::string::npos;
      // A line's own indent is no place to break.
      const size_t lead = line.find_first_not_of(' ');
      for (size_t b = lead == std::string::npos ? lead : line.find(' ', lead);
           b != std::string::npos; b = line.find(' ', b + 1)) {
        if (cut != std::string::npos && lathato_szelesseg(line.substr(0, b)) > width)
          break;
        cut = b;
      }
      if (cut == std::string::npos) break;
      const size_t head_end = line.find_last_not_of(' ', cut) + 1;  // blanks go
      const size_t next = line.find_first_not_of(' ', cut);
      out += line.substr(0, head_end) + '\n';
      line = next == std::string::npos ? std::string() : line.substr(next);
    }
    out += line;
    if (end < text.size()) out += '\n';
    start = end + 1;
  }
  return out;
}
