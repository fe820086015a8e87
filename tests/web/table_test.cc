// The page's reading of a CSV table: the delimiter found in the header, the
// reading's failures in parts with the renames offered, and the search run a
// step at a time to the very text that lossless-discover writes.
#include "web/table.h"

#include <gtest/gtest.h>

#include "discover/csv.h"
#include "discover/output.h"
#include "web/base64.h"

namespace {

using nlohmann::json;

TEST(Delimiter, FoundInTheHeader) {
  const std::vector<std::pair<std::string, char>> esetek{
      {"a,b\n1;2\n", ','},       {"a;b\n1,5;2\n", ';'},
      {"a\tb\n1;2\n", '\t'},     {"a;b\tc\n", ';'},
      {"\"x,y\";b\n1;2\n", ';'}, {"\"x\ny\";b\n", ';'},
      {"a\n1,2;3\n", ','},       {"", ','},
      {"a b\r\n;\n", ','},
  };
  for (const auto& [text, want] : esetek)
    EXPECT_EQ(elvalaszto_felismer(text), want) << text;
}

// What lossless-discover writes for content with the delimiter.
std::string discover_text(const std::string& content, char elvalaszto) {
  olvasas o;
  o.elvalaszto = elvalaszto;
  adattabla t;
  std::vector<std::string> atnevezesek;
  std::string hiba;
  EXPECT_EQ(csv_beolvas(content, "t.csv", o, t, atnevezesek, hiba), 0) << hiba;
  feltaras f;
  feltaras_kezd(f, std::move(t.kodok), t.sorok, t.ertekszam, feltaras_kerdes{});
  feltar(f);
  return bemenet_szoveg(t.oszlopok, f.leletek);
}

// Steps to the end; each progress counts within its level.
json searched(lap_csv& l) {
  for (int lepes = 0; lepes < 100000; ++lepes) {
    const json p = lap_csv_lep(l);
    if (p["done"]) return lap_csv_eredmeny(l);
    if (p["phase"] == "level") {
      EXPECT_LE(p["checked"], p["of"]);
    }
  }
  ADD_FAILURE() << "the search never ended";
  return nullptr;
}

TEST(Table, FoundAsTheCommandFindsIt) {
  const std::vector<std::pair<std::string, char>> esetek{
      {"id,city,zip,const\n1,\"Pecs, HU\",7600,x\n2,Gyor,9000,x\n3,\"Pecs, HU\",7600,x\n",
       ','},
      {"\xEF\xBB\xBFnev;varos;irsz\r\nAnna;Pecs;7600\r\nBela;Gyor;9000\r\nCili;Pecs;"
       "7600\r\n",
       ';'},
      {"a\tb\n1\t2\n1\t3\n", '\t'},
  };
  for (const auto& [content, elvalaszto] : esetek) {
    SCOPED_TRACE(content);
    lap_csv l;
    const json doc = lap_csv_kezd(l, content, "t.csv", 0, false);
    ASSERT_TRUE(doc["error"].is_null()) << doc.dump();
    EXPECT_EQ(doc["delimiter"], std::string(1, elvalaszto));
    EXPECT_EQ(doc["rows"], 3 - (elvalaszto == '\t'));
    EXPECT_EQ(doc["renamed"], json::array());
    const json found = searched(l);
    EXPECT_EQ(found["text"], base64(discover_text(content, elvalaszto)));
    EXPECT_EQ(found["complete"], true);
  }
}

TEST(Table, ReadingFailuresInParts) {
  struct eset {
    std::string content;
    json want;  // the members of error that are not null, message aside
  };
  const std::vector<eset> esetek{
      {"", {{"kind", "empty"}}},
      {"a,b\n", {{"kind", "no_rows"}}},
      {"a,b\n1,\"2\n", {{"kind", "quote"}, {"line", 2}}},
      {"a,b\n\"1\"2,3\n", {{"kind", "after_quote"}, {"line", 2}}},
      {"a,b\n1,2\n3\n", {{"kind", "fields"}, {"line", 3}, {"fields", 1}, {"columns", 2}}},
      {"a;b\n1;2;3\n", {{"kind", "fields"}, {"line", 2}, {"fields", 3}, {"columns", 2}}},
      {"a,\"V\xE1ros\",a\n1,2,3\n",
       {{"kind", "name"},
        {"line", 1},
        {"column", 3},
        {"name", "a"},
        {"fault", "repeated"}}},
      {"a,\"x->y\"\n1,2\n",
       {{"kind", "name"},
        {"line", 1},
        {"column", 2},
        {"name", "x->y"},
        {"fault", "arrow"}}},
  };
  for (const eset& e : esetek) {
    SCOPED_TRACE(e.content);
    lap_csv l;
    const json doc = lap_csv_kezd(l, e.content, "t.csv", 0, false);
    ASSERT_TRUE(doc["error"].is_object()) << doc.dump();
    json got;
    for (const auto& [key, value] : doc["error"].items()) {
      if (!value.is_null() && key != "message") got[key] = value;
    }
    EXPECT_EQ(got, e.want);
    EXPECT_EQ(doc["rows"], nullptr);
    EXPECT_NE(doc["error"]["message"].get<std::string>().find("t.csv"),
              std::string::npos);
  }
}

// A name error offers the renames; asked for, they are made and said, and
// the text is the command's with --rename. Names that are not UTF-8 are
// read as ISO 8859-2 in the document, their bytes kept in the text.
TEST(Table, RenamesOfferedThenMade) {
  const std::string content = "\"a,b\",\" x\xE1\",V\xE1ros,a_b\n1,2,3,4\n1,5,3,4\n";
  lap_csv l;
  const json failed = lap_csv_kezd(l, content, "t.csv", 0, false);
  const json renames =
      json::array({{{"column", 1}, {"from", "a,b"}, {"to", "a_b_2"}},
                   {{"column", 2}, {"from", " x\xC3\xA1"}, {"to", "x\xC3\xA1"}}});
  EXPECT_EQ(failed["error"]["fault"], "comma");
  EXPECT_EQ(failed["offer"], renames);

  const json doc = lap_csv_kezd(l, content, "t.csv", ',', true);
  ASSERT_TRUE(doc["error"].is_null()) << doc.dump();
  EXPECT_EQ(doc["renamed"], renames);
  EXPECT_EQ(doc["columns"], 4);
  const json found = searched(l);
  const std::string want = "a_b_2,x\xE1,V\xE1ros,a_b\n\n->a_b_2\n->V\xE1ros\n->a_b\n";
  EXPECT_EQ(found["text"], base64(want));
  EXPECT_EQ(found["keys"], 1);
}

TEST(Table, TooLargeIsNotRead) {
  const json doc = lap_csv_tul_nagy(lap_csv_bajtok + 1);
  EXPECT_EQ(doc["error"]["kind"], "too_large");
  EXPECT_EQ(doc["error"]["bytes"], lap_csv_bajtok + 1);
  EXPECT_EQ(doc["error"]["limit"], lap_csv_bajtok);
  lap_csv l;
  const std::string big(lap_csv_bajtok + 1, 'a');
  EXPECT_EQ(lap_csv_kezd(l, big, "t.csv", 0, false)["error"]["kind"], "too_large");
}

}  // namespace
