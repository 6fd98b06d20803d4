#include "lib/answers.h"

namespace pelko {

using shell::OrderedJson;

void to_json(OrderedJson& json, const Repo& repo) {
  json = {
      {"path", repo.path}, {"kind", kind_name(repo.kind)}, {"name", repo.name}, {"account", repo.account}};
}

void to_json(OrderedJson& json, const Account& account) {
  json = {{"host", account.host}, {"user", account.user}, {"label", account.label}};
}

}  // namespace pelko
