#include "driver/reserve.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

void* tartalek = nullptr;
char uzenet[512];  // made before it is needed: it must be written without memory

// Called by operator new when it finds no memory: frees the reserve for the
// exception and whatever its handler needs, and fails the allocation at once
// rather than let operator new try again and perhaps use up the reserve.
void elfogyott() {
  if (!tartalek) {
    // Nothing is left to tell a failed write with.
    if (write(STDERR_FILENO, uzenet, std::strlen(uzenet)) < 0) _exit(1);
    _exit(1);
  }
  std::free(tartalek);
  tartalek = nullptr;
  throw std::bad_alloc();
}

}  // namespace

void tartalekot_tart(const char* who) {
  std::snprintf(uzenet, sizeof uzenet, "%s: nem fer el a memoriaban\n", who);
  if (!tartalek) tartalek = std::malloc(64 * 1024);
  std::set_new_handler(elfogyott);
}
