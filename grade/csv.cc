/*
 * Turns a grade into one line of seven fields, in the order of the header. Only the file name and
 * the reason go through the quoting, as the other five come from fixed words.
 */
#include "grade/csv.h"

const char* csv_fejlec() {
  return "file,covers,lossless,preserving,lowest,meets,reason\r\n";
}

std::string csv_mezo(const std::string& field) {
  if (field.find_first_of(",\"\r\n") == std::string::npos) return field;
  std::string out = "\"";
  for (char ch : field) {
    // The field a"b comes out as "a""b".
    if (ch == '"') out += '"';
    out += ch;
  }
  return out + '"';
}

namespace {

const char* logikai(dontes d) {
  switch (d) {
    case dontes::igen:
      return "true";
    case dontes::nem:
      return "false";
    case dontes::nyitott:
      break;
  }
  return "";
}

}  // namespace

std::string csv_sor(const osztalyzat& o) {
  return csv_mezo(o.fajl) + ',' + logikai(o.lefed) + ',' + logikai(o.vesztesegmentes) +
         ',' + logikai(o.megorzo) + ',' + forma_neve(o.legalacsonyabb) + ',' +
         (o.megfelel ? "true" : "false") + ',' + csv_mezo(o.indok) + "\r\n";
}
