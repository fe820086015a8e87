// lossless-reference INPUT REPORT: lossless with the plain chase kept with
// the tests (every pair of rows, every pass), for comparing speed.
#include <cstdio>
#include <string>

#include "driver/report.h"
#include "input/model.h"
#include "input/reader.h"
#include "support/reference.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: lossless-reference INPUT REPORT\n", stderr);
    return 1;
  }
  modell m;
  std::string hiba;
  puffer input;
  if (beolvas(m, argv[1], hiba, false, &input) != 0) {
    std::fprintf(stderr, "%s\n", hiba.c_str());
    return 1;
  }
  std::string reason;
  if (jelentes(argv[1], szovege(input), argv[2], referencia_chase(m).lossless, reason) !=
      0) {
    std::fprintf(stderr, "%s\n", reason.c_str());
    return 1;
  }
  return 0;
}
