#pragma once

#include <optional>

#include "lib/commands/state.h"
#include "lib/store.h"
#include "shell/json.h"
#include "vcs/logins/local_logins.h"

// The JSON form of the records that the commands answer. The library finds these functions by itself.
namespace pelko {

void to_json(shell::OrderedJson& json, const Repo& repo);
void to_json(shell::OrderedJson& json, const Account& account);
void to_json(shell::OrderedJson& json, const Status& status);
void to_json(shell::OrderedJson& json, const LoginChoice& choice);
void to_json(shell::OrderedJson& json, const LocalLogin& login);
void to_json(shell::OrderedJson& json, const Change& change);
void to_json(shell::OrderedJson& json, const TreeEntry& entry);
void to_json(shell::OrderedJson& json, const Commit& commit);
void to_json(shell::OrderedJson& json, const Revision& revision);
void to_json(shell::OrderedJson& json, const BranchList& branches);
void to_json(shell::OrderedJson& json, const BlameLine& line);

}  // namespace pelko

template <class Value>
struct nlohmann::adl_serializer<std::optional<Value>> {
  static void to_json(ordered_json& json, const std::optional<Value>& value) {
    json = value ? ordered_json(*value) : ordered_json();
  }
};
