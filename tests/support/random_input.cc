/*
 * Writes decomposition files as text: sub-schema lines, a blank line, then dependency lines. Each
 * generator seeds an engine of its own, so a call depends on its arguments and not on earlier
 * calls. The multivalued generator extends the text of the plain decomposition, and the last
 * function edits a finished text. Adding, removing or reordering a draw changes what the existing
 * seeds produce.
 */
#include "support/random_input.h"

#include <random>
#include <vector>

std::string random_input(uint32_t seed, int max_rows, int max_attrs, int row_size,
                         int max_deps, int max_left) {
  std::mt19937 rng(seed);
  auto pick = [&](int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(rng);
  };
  const int attrs = pick(1, max_attrs);
  // Names are single letters from A on, so attrs should not exceed 26. Draws are independent, and
  // a list may repeat a name.
  auto name = [&] { return std::string(1, char('A' + pick(0, attrs - 1))); };
  auto list = [&](int lo, int hi) {
    std::string out = name();
    // The first name is already there, so a draw of n adds n - 1 more.
    for (int n = pick(lo, hi); n > 1; --n) out += "," + name();
    return out;
  };
  std::string text;
  for (int rows = pick(1, max_rows); rows > 0; --rows) text += list(1, row_size) + "\n";
  text += "\n";
  for (int deps = pick(0, max_deps); deps > 0; --deps) {
    text += list(1, max_left) + "->" + list(1, 2) + "\n";
  }
  return text;
}

std::string random_decomposition(uint32_t seed, int attrs, int rows, int row_size,
                                 int max_deps, int max_left) {
  std::mt19937 rng(seed);
  auto pick = [&](int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(rng);
  };
  auto name = [&](int i) { return std::string(1, char('A' + i)); };
  std::vector<std::string> schemas(static_cast<size_t>(rows));
  for (std::string& s : schemas) {
    for (int n = pick(1, row_size); n > 0; --n)
      s += (s.empty() ? "" : ",") + name(pick(0, attrs - 1));
  }
  // Random rows alone could miss an attribute. Each one is now added to some row, even if that row
  // already names it.
  for (int a = 0; a < attrs; ++a) {
    std::string& s = schemas[size_t(pick(0, rows - 1))];
    s += (s.empty() ? "" : ",") + name(a);
  }
  std::string text;
  for (const std::string& s : schemas) text += s + "\n";
  text += "\n";
  for (int deps = pick(0, max_deps); deps > 0; --deps) {
    std::string left = name(pick(0, attrs - 1));
    for (int n = pick(1, max_left); n > 1; --n) left += "," + name(pick(0, attrs - 1));
    text += left + "->" + name(pick(0, attrs - 1)) + "\n";
  }
  return text;
}

std::string chain_input(uint32_t seed, int rows, int payload, int deps, int max_left) {
  std::mt19937 rng(seed);
  auto pick = [&](int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(rng);
  };
  auto k = [](int i) { return "K" + std::to_string(i); };
  auto p = [](int i) { return "P" + std::to_string(i); };
  std::string text;
  for (int i = 0; i < rows; ++i) {
    text += k(i) + "," + k(i + 1);
    for (int a = 0; a < payload; ++a) {
      // Each payload attribute joins a row with a chance of one in three.
      if (pick(0, 2) == 0) text += "," + p(a);
    }
    text += "\n";
  }
  text += "\n";
  // Payload names and links of the chain, on the left; payload on the right.
  auto any = [&] { return pick(0, 3) == 0 ? k(pick(0, rows)) : p(pick(0, payload - 1)); };
  std::vector<std::string> others;
  for (int d = 0; d < deps; ++d) {
    // Left sides start at two names, so max_left must be at least 2 and payload at least 1
    // whenever deps is positive.
    std::string left = any();
    for (int n = pick(2, max_left); n > 1; --n) left += "," + any();
    others.push_back(left + "->" +
                     (pick(0, 4) == 0 ? k(pick(0, rows)) : p(pick(0, payload - 1))));
  }
  // The chain backwards, one link a pass, with the others at random places.
  std::vector<std::string> lines;
  // Three rows give K2->K3, K1->K2, K0->K1. The insertions below go between these lines but keep
  // their order, which is what makes the chase need many passes.
  for (int i = rows - 1; i >= 0; --i) lines.push_back(k(i) + "->" + k(i + 1));
  for (const std::string& o : others) {
    lines.insert(lines.begin() + pick(0, int(lines.size())), o);
  }
  for (const std::string& l : lines) text += l + "\n";
  return text;
}

std::string random_mvd_input(uint32_t seed, int attrs, int rows, int max_fds,
                             int max_mvds, int max_left) {
  // This text ends in its dependency section, so lines appended to it are read as dependencies.
  std::string text = random_decomposition(seed, attrs, rows, attrs, max_fds, max_left);
  // The changed seed keeps these draws from repeating the stream that made the text above.
  std::mt19937 rng(seed ^ 0x9e3779b9u);
  auto pick = [&](int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(rng);
  };
  auto side = [&] {
    std::string out(1, char('A' + pick(0, attrs - 1)));
    for (int n = pick(1, max_left); n > 1; --n)
      out += "," + std::string(1, char('A' + pick(0, attrs - 1)));
    return out;
  };
  for (int mvds = pick(0, max_mvds); mvds > 0; --mvds) {
    // Drawing the left side in its own statement fixes the order of the two draws.
    const std::string left = side();
    text += left + "->>" + side() + "\n";
  }
  return text;
}

std::string empty_left_sides(const std::string& text, uint32_t seed) {
  std::mt19937 rng(seed ^ 0x51ed2705u);
  std::string out;
  bool dependencies = false;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    // A last line without a line end is still taken, and gains one in the output.
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    const size_t arrow = line.find("->");
    // The engine is asked only for dependency lines that have an arrow. A->>B is matched too and
    // becomes ->>B.
    if (dependencies && arrow != std::string::npos && rng() % 3 == 0)
      line.erase(0, arrow);
    // Set after the test above, so the blank line itself only opens the section for the lines that
    // follow.
    dependencies = dependencies || line.empty();
    out += line + "\n";
    start = end + 1;
  }
  return out;
}
