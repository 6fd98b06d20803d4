#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace pelko::shell {

// For reading. Finding a key takes logarithmic time, however many an object holds.
using Json = nlohmann::json;

// For writing: members stay in the order in which they were added.
using OrderedJson = nlohmann::ordered_json;

// Reads JSON from outside. None when it is malformed, repeats a key or is nested too deeply to walk safely.
std::optional<Json> parse_json(std::string_view text);

// Compact unless an indent is given. Bytes that are not UTF-8 become U+FFFD.
std::string write_json(const OrderedJson& value, int indent = -1);

}  // namespace pelko::shell
