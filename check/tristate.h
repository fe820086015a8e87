// The answer of a check that has a work limit.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

enum class dontes : int8_t { nem, igen, nyitott };  // no, yes, not decided

// All of them: nem when one is nem, else nyitott when one is not decided.
inline dontes mind(const std::vector<dontes>& each) {
  if (std::count(each.begin(), each.end(), dontes::nem) > 0) return dontes::nem;
  if (std::count(each.begin(), each.end(), dontes::nyitott) > 0) return dontes::nyitott;
  return dontes::igen;
}
