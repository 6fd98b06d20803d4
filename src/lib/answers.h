#pragma once

#include <optional>

#include "lib/store.h"
#include "shell/json.h"

// The JSON form of the records that the commands answer. The library finds these functions by itself.
namespace pelko {

void to_json(shell::OrderedJson& json, const Repo& repo);
void to_json(shell::OrderedJson& json, const Account& account);

}  // namespace pelko

template <class Value>
struct nlohmann::adl_serializer<std::optional<Value>> {
  static void to_json(ordered_json& json, const std::optional<Value>& value) {
    json = value ? ordered_json(*value) : ordered_json();
  }
};
