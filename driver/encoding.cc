#include "driver/encoding.h"

#include <langinfo.h>

#include <clocale>
#include <cstring>

bool helyi_utf8() {
  static const bool utf8 = [] {
    if (!std::setlocale(LC_CTYPE, "")) return false;
    const char* codeset = nl_langinfo(CODESET);
    return codeset && std::strcmp(codeset, "UTF-8") == 0;
  }();
  return utf8;
}
