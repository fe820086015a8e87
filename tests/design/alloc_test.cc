// The repair tries decompositions on models of its own: an allocation that
// fails anywhere in it leaves the model judged as it was. This program
// replaces operator new, so that a test can make the n-th allocation fail.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

#include "design/analysis.h"
#include "support/model_text.h"

// Under AddressSanitizer, memory that its own operator new handed out before
// this one took over may come back through this operator delete.
extern "C" const char* __asan_default_options() {
  return "alloc_dealloc_mismatch=0";
}

namespace {

// Allocations left before one fails; negative: none fails. Only that one
// fails: what deals with the failure may allocate again.
long left_before_failing = -1;

void* allocate(std::size_t n) {
  if (left_before_failing == 0) {
    left_before_failing = -1;
    throw std::bad_alloc();
  }
  if (left_before_failing > 0) --left_before_failing;
  void* p = std::malloc(n ? n : 1);
  if (!p) throw std::bad_alloc();
  return p;
}

}  // namespace

void* operator new(std::size_t n) {
  return allocate(n);
}
void* operator new[](std::size_t n) {
  return allocate(n);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

// examples/repair.txt: lossy, mended by adding A,D.
const char* const lossy = "A,B,C\nC,D,E\n\nA->B\nB->C\nA->D\nD->E\n";

TEST(Javitas, AFailedAllocationLeavesTheModelAsItWas) {
  modell m;
  ASSERT_EQ(beolvas_szoveg(m, lossy), 0);
  vizsgalat judged = vizsgalat_kezd(m);
  while (judged.kovetkezo_lepes != lepes::javitas) ASSERT_EQ(lep(judged), 0);
  const std::string model = modell_szovege(m), cells = cellak(m);
  int failed = 0;
  for (long n = 0;; ++n) {
    vizsgalat v = judged;
    left_before_failing = n;
    const int result = lep(v);
    const bool hit = left_before_failing < 0;
    left_before_failing = -1;
    ASSERT_EQ(modell_szovege(m), model) << "failing allocation " << n;
    ASSERT_EQ(cellak(m), cells) << "failing allocation " << n;
    if (!hit) {
      ASSERT_EQ(result, 0);
      EXPECT_EQ(v.javitas, javitas_allapot::kesz);
      EXPECT_EQ(v.javitas_semak, (std::vector<std::vector<int32_t>>{{0, 3}}));
      break;
    }
    ++failed;
    // Failed in a step of its own, or in one of its chases, which the repair
    // reports as a chase it could not run.
    const std::string& reason = result == 1 ? v.hiba : v.javitas_hiba;
    EXPECT_TRUE(result == 1 || v.javitas == javitas_allapot::hiba)
        << "failing allocation " << n;
    EXPECT_NE(reason.find("nem fer el a memoriaban"), std::string::npos) << reason;
  }
  EXPECT_GT(failed, 20) << "the repair's chases allocate: some must have failed midway";
}

}  // namespace

namespace {

// The designs chase models of their own too; each failed allocation ends
// the step with its reason, or leaves it as it would be, and the model
// judged stays as it was.
TEST(Tervezes, AFailedAllocationLeavesTheModelAsItWas) {
  modell m;
  ASSERT_EQ(beolvas_szoveg(m, "C,S,Z\nC,Z\n\nC,S->Z\nZ->C\n"), 0);
  vizsgalat judged = vizsgalat_kezd(m);
  while (judged.kovetkezo_lepes != lepes::vetites) ASSERT_EQ(lep(judged), 0);
  const std::string model = modell_szovege(m), cells = cellak(m);
  int failed = 0;
  for (long n = 0;; ++n) {
    vizsgalat v = judged;
    left_before_failing = n;
    int result = 0;
    while (result == 0 && v.kovetkezo_lepes != lepes::kesz) result = lep(v);
    const bool hit = left_before_failing < 0;
    left_before_failing = -1;
    ASSERT_EQ(modell_szovege(m), model) << "failing allocation " << n;
    ASSERT_EQ(cellak(m), cells) << "failing allocation " << n;
    if (result == 0) {  // some allocations only save work; the answer stands
      EXPECT_EQ(v.bcnf.semak, (std::vector<std::vector<int32_t>>{{0, 2}, {1, 2}}))
          << "failing allocation " << n;
      EXPECT_EQ(v.bcnf.vesztesegmentes, dontes::igen) << "failing allocation " << n;
      if (!hit) break;
      continue;
    }
    ++failed;
    EXPECT_NE(v.hiba.find("nem fer el a memoriaban"), std::string::npos) << v.hiba;
  }
  EXPECT_GT(failed, 20);
}

}  // namespace
