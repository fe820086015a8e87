// Writes a seeded benchmark workload to standard output.
//
//   generate fdheavy | wide | dense [SCALE] | chain N [SCALE]
//   generate pure N | regroup N | idle N | onename N | collide N | plain N
//   generate sized ATTRS ROWS DEPS [SEED]
//   generate pagechain | mvd | mvdblowup N
//   generate task ATTRS DEPS | submission ATTRS SEED
//   generate orders ROWS              (a CSV table, for lossless-discover)
//
// The same arguments always give the same file. Every name of a dependency
// belongs to some sub-schema, so each file is read without error.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

std::mt19937_64 rng(20261216);

int pick(int lo, int hi) {
  return std::uniform_int_distribution<int>(lo, hi)(rng);
}

std::string join(const std::vector<std::string>& names) {
  std::string out;
  for (size_t i = 0; i < names.size(); ++i) out += (i ? "," : "") + names[i];
  return out;
}

// size distinct names out of all.
std::vector<std::string> sample(const std::vector<std::string>& all, int size) {
  std::vector<std::string> out;
  std::sample(all.begin(), all.end(), std::back_inserter(out), size, rng);
  std::shuffle(out.begin(), out.end(), rng);
  return out;
}

// prefix and a number padded to the width of the largest, e.g. col07.
std::vector<std::string> names(const char* prefix, int n) {
  std::vector<std::string> out;
  const size_t width = std::to_string(n - 1).size();
  for (int i = 0; i < n; ++i) {
    std::string number = std::to_string(i);
    out.push_back(prefix + std::string(width - number.size(), '0') + number);
  }
  return out;
}

// rows sub-schemas of lo..hi attributes out of attrs, each attribute in at
// least one, then deps dependencies with left sides of 1..max_left names.
void random_workload(int attrs, int rows, int lo, int hi, long deps, int max_left) {
  std::vector<std::string> all = names("col", attrs);
  std::vector<std::vector<std::string>> schemas;
  for (int i = 0; i < rows; ++i) schemas.push_back(sample(all, pick(lo, hi)));
  for (int a = 0; a < attrs; ++a) schemas[pick(0, rows - 1)].push_back(all[a]);
  for (const auto& s : schemas) std::printf("%s\n", join(s).c_str());
  std::printf("\n");
  for (long i = 0; i < deps; ++i) {
    std::string left = join(sample(all, pick(1, max_left)));
    std::printf("%s->%s\n", left.c_str(), all[pick(0, attrs - 1)].c_str());
  }
}

// Sub-schemas K_i,K_i+1 with five payload attributes each; the chain's
// dependencies from its end backwards, so that each pass moves one step.
void chain(int n, int factor) {
  std::vector<std::string> all;
  for (int i = 0; i < n; ++i) {
    std::vector<std::string> row{"K" + std::to_string(i), "K" + std::to_string(i + 1)};
    for (int p = 0; p < 5; ++p)
      row.push_back("P" + std::to_string(i) + "_" + std::to_string(p));
    std::printf("%s\n", join(row).c_str());
    for (const std::string& name : row) all.push_back(name);
  }
  std::sort(all.begin(), all.end());
  all.erase(std::unique(all.begin(), all.end()), all.end());
  std::printf("\n");
  std::vector<std::string> deps;
  for (int i = n - 1; i >= 0; --i) {
    deps.push_back("K" + std::to_string(i) + "->K" + std::to_string(i + 1));
  }
  for (int i = 0; i < n; ++i) {
    for (int p = 0; p < 5; ++p) {
      deps.push_back("K" + std::to_string(i) + "->P" + std::to_string(i) + "_" +
                     std::to_string(p));
    }
  }
  // The random ones go in at random places, keeping the chain's own order.
  std::vector<std::string> mixed;
  long randoms = long(factor) * n;
  size_t next = 0;
  for (long r = 0; r < randoms || next < deps.size();) {
    bool take_random = next == deps.size() ||
                       (r < randoms && pick(0, int(randoms + deps.size())) < randoms);
    if (take_random) {
      mixed.push_back(join(sample(all, pick(2, 3))) + "->" +
                      all[pick(0, int(all.size()) - 1)]);
      ++r;
    } else {
      mixed.push_back(deps[next++]);
    }
  }
  for (const std::string& d : mixed) std::printf("%s\n", d.c_str());
}

// Sub-schemas K_i,K_i+1 for i < n and K_i->K_i+1 from the end of the chain
// backwards: about n passes and n^2/2 joins.
void pure(int n) {
  for (int i = 0; i < n; ++i) std::printf("K%d,K%d\n", i, i + 1);
  std::printf("\n");
  for (int i = n - 1; i >= 0; --i) std::printf("K%d->K%d\n", i, i + 1);
}

// n rows that share B, a chain of n sub-schemas that brings one more row
// into B's class each pass, and n dependencies B->C_j that must each take
// in that one row.
void regroup(int n) {
  for (int m = 0; m < n; ++m) std::printf("B,X%d\n", m);
  for (int i = 0; i + 1 < n; ++i) std::printf("k%d,k%d\n", i, i + 1);
  std::printf("k%d,k%d,B\n", n - 1, n);
  std::printf("Z");
  for (int j = 0; j < n; ++j) std::printf(",C%d", j);
  std::printf("\n\n");
  for (int i = n - 1; i >= 0; --i) std::printf("k%d->k%d\n", i, i + 1);
  std::printf("k%d->B\n", n);
  for (int j = 0; j < n; ++j) std::printf("B->C%d\n", j);
}

// Three rows, A0 / A0..An / Z, and A_i->A_i+1 from the end backwards: n
// passes, each with one dependency that can act.
void idle(int n) {
  std::printf("A0\nA0");
  for (int i = 1; i <= n; ++i) std::printf(",A%d", i);
  std::printf("\nZ\n\n");
  for (int i = n - 1; i >= 0; --i) std::printf("A%d->A%d\n", i, i + 1);
}

// 1,003 rows that share A, in pairs on C_i; the last 200 share B too. Then
// n copies of A,B->Z, and C_i->B for the first 400 pairs, which brings them
// into B's class in the first pass: in the second, every copy looks the
// moved rows up among 400 groups.
void copies(int n) {
  for (int i = 0; i < 1003; ++i)
    std::printf("A,C%d%s%s\n", i / 2, i % 7 == 0 ? ",Z" : "", i >= 803 ? ",B" : "");
  std::printf("\n");
  for (int i = 0; i < n; ++i) std::printf("A,B->Z\n");
  for (int j = 0; j < 400; ++j) std::printf("C%d->B\n", j);
}

// The page's own number generator (tests/web/inputs.js), so that pagechain
// writes the very file the page's test opens.
struct lapszam {
  uint32_t a;
};

// A number in 0 .. n-1.
int lapszam_kovetkezo(lapszam& g, int n) {
  g.a += 0x6d2b79f5u;
  uint32_t t = g.a;
  t = (t ^ (t >> 15)) * (t | 1u);
  t ^= t + (t ^ (t >> 7)) * (t | 61u);
  return int(double(t ^ (t >> 14)) / 4294967296.0 * n);
}

// count distinct names, in the order drawn.
std::vector<std::string> lap_valaszt(lapszam& g, const std::vector<std::string>& all,
                                     int count) {
  std::vector<std::string> out;
  while (int(out.size()) < count) {
    const std::string& name = all[size_t(lapszam_kovetkezo(g, int(all.size())))];
    if (std::find(out.begin(), out.end(), name) == out.end()) out.push_back(name);
  }
  return out;
}

// The page's 1 MB test input, chain(60, 3, 47000): sub-schemas
// K_i,K_i+1,P_i_1..P_i_3 for i < 60, K_i->K_i+1 from the end backwards, and
// 47,000 random dependencies of 2 or 3 payload names to one.
void pagechain() {
  const int n = 60, payload = 3, extra = 47000;
  lapszam g{1};
  std::vector<std::string> payloads;
  for (int i = 1; i < n; ++i) {
    std::vector<std::string> row{"K" + std::to_string(i), "K" + std::to_string(i + 1)};
    for (int p = 1; p <= payload; ++p)
      row.push_back("P" + std::to_string(i) + "_" + std::to_string(p));
    std::printf("%s\n", join(row).c_str());
    payloads.insert(payloads.end(), row.begin() + 2, row.end());
  }
  std::printf("\n");
  for (int i = n - 1; i >= 1; --i) std::printf("K%d->K%d\n", i, i + 1);
  for (int i = 0; i < extra; ++i) {
    const std::string left = join(lap_valaszt(g, payloads, 2 + lapszam_kovetkezo(g, 2)));
    const std::string& right =
        payloads[size_t(lapszam_kovetkezo(g, int(payloads.size())))];
    std::printf("%s->%s\n", left.c_str(), right.c_str());
  }
}

// n sub-schemas of one name each: an n x n tableau and nothing to do.
void onename(int n) {
  for (int i = 0; i < n; ++i) std::printf("N%d\n", i);
}

// FNV-1a folded as a plain hash index of n names folds it into its slots.
uint64_t fnv_slot(const std::string& name, uint64_t n) {
  uint64_t h = 14695981039346656037ull;
  for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
  uint64_t slots = 16;
  while (slots < 2 * n) slots *= 2;
  return (h ^ (h >> 29)) & (slots - 1);
}

// n names of ten bytes on one line, the first again on a second, and
// dependencies between neighbours; with collide, names whose FNV-1a hash
// lands in the first 256 slots of a plain index, else ordinary names.
void names_workload(int n, bool collide) {
  std::vector<std::string> names;
  char buffer[32];
  for (long i = 0; long(names.size()) < n; ++i) {
    std::snprintf(buffer, sizeof buffer, "%c%09ld", collide ? 'c' : 'p', i);
    if (!collide || fnv_slot(buffer, uint64_t(n)) < 256) names.push_back(buffer);
  }
  std::printf("%s\n%s\n\n", join(names).c_str(), names[0].c_str());
  for (int i = 0; i + 1 < n; ++i) {
    std::printf("%s->%s\n", names[i].c_str(), names[i + 1].c_str());
  }
}

// Ten attributes, six sub-schemas, three multivalued and three functional
// dependencies: a lossless join that only the multivalued ones make.
void mvd() {
  std::printf("K,A1,A2\nK,A3,A4\nK,A5\nK,A6,A7\nA7,A8\nA8,A9\n\n");
  std::printf("K->>A1,A2\nK->>A3,A4\nK->>A5\nK->A6\nA7->A8\nA8->A9\n");
}

// n pairs of sub-schemas K,Ai and K,Bi with K->>Ai: the rows the chase adds
// double with every pair, so that it can only stop at its limits.
void mvdblowup(int n) {
  for (int i = 0; i < n; ++i) std::printf("K,A%d\nK,B%d\n", i, i);
  std::printf("\n");
  for (int i = 0; i < n; ++i) std::printf("K->>A%d\n", i);
}

// A design task: one schema of attrs attributes and deps dependencies with
// left sides of one or two names, none trivial.
void task(int attrs, int deps) {
  const std::vector<std::string> all = names("col", attrs);
  std::printf("%s\n\n", join(all).c_str());
  for (int i = 0; i < deps; ++i) {
    std::vector<std::string> side = sample(all, pick(1, 3));
    const std::string right = side.back();
    side.pop_back();
    if (side.empty())
      side.push_back(
          all[(std::find(all.begin(), all.end(), right) - all.begin() + 1) % attrs]);
    std::printf("%s->%s\n", join(side).c_str(), right.c_str());
  }
}

// A submission for task: two to five sub-schemas of two to five of its
// attributes, each attribute in one at least; no dependency section.
void submission(int attrs) {
  const std::vector<std::string> all = names("col", attrs);
  std::vector<std::vector<std::string>> schemas(size_t(pick(2, 5)));
  for (auto& s : schemas) s = sample(all, pick(2, std::min(5, attrs)));
  for (const std::string& a : all) {
    auto& s = schemas[size_t(pick(0, int(schemas.size()) - 1))];
    if (std::find(s.begin(), s.end(), a) == s.end()) s.push_back(a);
  }
  for (const auto& s : schemas) std::printf("%s\n", join(s).c_str());
}

// A CSV table of orders, rows x 12 columns, for lossless-discover: a unique
// order number, and dependencies planted among the rest (a customer's
// city, a city's country, a product's price and category, price and
// quantity giving the amount), the other columns drawn at random.
void orders(long rows) {
  std::printf("order,customer,city,country,product,price,category,day,quantity,amount,"
              "discount,status\n");
  const char* statuses[] = {"new", "paid", "sent", "returned", "cancelled"};
  for (long i = 0; i < rows; ++i) {
    const long customer = pick(1, 100000), product = pick(1, 5000);
    const long city = customer * 7919 % 2000, country = city % 50;
    const long price = 100 + product * 104729 % 9900, category = product % 30;
    const int quantity = pick(1, 20), day = pick(0, 1095);
    std::printf("O%07ld,C%06ld,city %ld,country %ld,P%04ld,%ld.%02ld,cat %ld,"
                "%04d-%02d-%02d,%d,%ld.%02ld,%d%%,%s\n",
                i, customer, city, country, product, price / 100, price % 100, category,
                2022 + day / 365, 1 + day % 365 / 31, 1 + day % 31, quantity,
                price * quantity / 100, price * quantity % 100, pick(0, 10) * 5,
                statuses[pick(0, 4)]);
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string kind = argc > 1 ? argv[1] : "";
  long scale = argc > 2 ? std::atol(argv[2]) : 1;  // multiplies the dependencies
  if (kind == "fdheavy") {
    random_workload(100, 40, 3, 25, 1000000 * scale, 6);
  } else if (kind == "wide") {
    random_workload(2000, 500, 5, 15, 100000 * scale, 3);
  } else if (kind == "dense") {
    random_workload(40, 2000, 3, 12, 2000 * scale, 3);
  } else if (kind == "sized" && argc > 4) {
    // attrs attributes, rows sub-schemas, deps dependencies, sizes to match;
    // another seed gives another file of that shape.
    if (argc > 5) rng.seed(std::strtoull(argv[5], nullptr, 10));
    const int attrs = std::atoi(argv[2]), rows = std::atoi(argv[3]);
    random_workload(attrs, rows, 2, std::max(3, attrs / 4), std::atol(argv[4]), 3);
  } else if (kind == "chain" && argc > 2) {
    chain(std::atoi(argv[2]), argc > 3 ? 50 * std::atoi(argv[3]) : 50);
  } else if (kind == "task" && argc > 3) {
    task(std::atoi(argv[2]), std::atoi(argv[3]));
  } else if (kind == "submission" && argc > 3) {
    rng.seed(std::strtoull(argv[3], nullptr, 10));
    submission(std::atoi(argv[2]));
  } else if (kind == "pagechain") {
    pagechain();
  } else if (kind == "mvd") {
    mvd();
  } else if (kind == "mvdblowup" && argc > 2) {
    mvdblowup(std::atoi(argv[2]));
  } else if (kind == "pure" && argc > 2) {
    pure(std::atoi(argv[2]));
  } else if (kind == "regroup" && argc > 2) {
    regroup(std::atoi(argv[2]));
  } else if (kind == "idle" && argc > 2) {
    idle(std::atoi(argv[2]));
  } else if (kind == "copies" && argc > 2) {
    copies(std::atoi(argv[2]));
  } else if (kind == "orders" && argc > 2) {
    orders(std::atol(argv[2]));
  } else if (kind == "onename" && argc > 2) {
    onename(std::atoi(argv[2]));
  } else if ((kind == "collide" || kind == "plain") && argc > 2) {
    names_workload(std::atoi(argv[2]), kind == "collide");
  } else {
    std::fprintf(stderr,
                 "usage: generate fdheavy|wide|dense [SCALE] | chain N [SCALE]\n"
                 "       generate pure|regroup|idle|copies|onename|collide|plain N\n"
                 "       generate sized ATTRS ROWS DEPS [SEED]\n"
                 "       generate pagechain | mvd | mvdblowup N\n"
                 "       generate task ATTRS DEPS | submission ATTRS SEED\n"
                 "       generate orders ROWS\n");
    return 2;
  }
  return 0;
}
