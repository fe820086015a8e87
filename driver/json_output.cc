#include "driver/json_output.h"

#include "driver/check_json.h"

void json_ir(std::ostream& out, const std::string& file, const vizsgalat& v) {
  using json = nlohmann::ordered_json;
  const json object = vizsgalat_json(file, v, false);
  const std::vector<std::string> names = json_nevek();
  const char* comma = "";
  out << '{';
  for (const auto& [key, value] : object.items()) {
    out << comma << json(key).dump() << ':';
    comma = ",";
    if (key == "dependencies") {
      out << '[';
      for (size_t k = 0; k < darab(v.f); ++k) {
        out << (k ? "," : "") << fuggoseg_json(names, v, k).dump();
      }
      out << ']';
    } else if (key == "counterexample" && !value.is_null()) {
      out << "{\"projections\":[";
      for (size_t i = 0; i < v.semak.size(); ++i) {
        out << (i ? "," : "") << vetulet_json(v, i).dump();
      }
      out << "],\"missing\":" << value["missing"].dump() << '}';
    } else {
      out << value.dump();
    }
  }
  out << '}';
}
