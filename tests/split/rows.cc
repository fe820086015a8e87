/*
 * Steps through a query's result and copies each value out as text before the statement is
 * finalized.
 */
#include "split/rows.h"

#include <gtest/gtest.h>

std::vector<sor> sqlite_sorai(sqlite3* db, const std::string& sql) {
  std::vector<sor> out;
  sqlite3_stmt* s = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr), SQLITE_OK)
      << sql << sqlite3_errmsg(db);
  // A failed prepare leaves s null and EXPECT_EQ does not return, so the result is then empty.
  while (s && sqlite3_step(s) == SQLITE_ROW) {
    sor r;
    for (int i = 0; i < sqlite3_column_count(s); ++i) {
      const unsigned char* t = sqlite3_column_text(s, i);
      r.push_back(sqlite3_column_type(s, i) == SQLITE_NULL
                      ? "<NULL>"
                      : std::string(reinterpret_cast<const char*>(t),
                                    size_t(sqlite3_column_bytes(s, i))));
    }
    out.push_back(r);
  }
  sqlite3_finalize(s);
  return out;
}
