#include "shell/json.h"

#include <set>
#include <vector>

namespace pelko::shell {
namespace {

constexpr std::size_t kMaxDepth = 128;

// Follows the reader through the text and stops it at what the library itself would let pass.
class Checker final : public Json::json_sax_t {
 public:
  bool start_object(std::size_t) override { return enter(); }
  bool start_array(std::size_t) override { return enter(); }
  bool end_object() override { return leave(); }
  bool end_array() override { return leave(); }
  bool key(std::string& name) override { return keys_by_level_.back().insert(name).second; }
  bool parse_error(std::size_t, const std::string&, const Json::exception&) override { return false; }

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const std::string&) override { return true; }
  bool string(std::string&) override { return true; }
  bool binary(binary_t&) override { return true; }

 private:
  bool enter() {
    keys_by_level_.emplace_back();
    return keys_by_level_.size() <= kMaxDepth;
  }

  bool leave() {
    keys_by_level_.pop_back();
    return true;
  }

  std::vector<std::set<std::string>> keys_by_level_;
};

}  // namespace

std::optional<Json> parse_json(std::string_view text) {
  // The library takes a NUL for the end of the text, and would not see what follows it.
  if (text.find('\0') != std::string_view::npos) return std::nullopt;
  Checker checker;
  if (!Json::sax_parse(text, &checker)) return std::nullopt;
  return Json::parse(text);
}

std::string write_json(const OrderedJson& value, int indent) {
  return value.dump(indent, ' ', false, OrderedJson::error_handler_t::replace);
}

}  // namespace pelko::shell
