// Work limits for tests that stop every step of the checks at once.
#pragma once

#include <cstdint>

#include "check/limits.h"

// Every limit of the checks set to limit.
inline korlatok egyforma_korlatok(uint64_t limit) {
  return korlatok{limit, limit, limit, limit, limit, limit, limit,
                  limit, limit, limit, limit, limit, limit};
}
