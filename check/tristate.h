// The answer of a check that has a work limit.
#pragma once

#include <cstdint>

enum class dontes : int8_t { nem, igen, nyitott };  // no, yes, not decided
