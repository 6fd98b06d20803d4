#include "lib/store_format.h"

#include "base/command_error.h"
#include "base/unicode.h"
#include "lib/answers.h"

namespace pelko {
namespace {

using shell::Json;

void require(bool rule_holds) {
  if (!rule_holds) throw CommandError("not a valid store");
}

// A record is an object, or an array of its values in the order of `keys`. A field left out is null here.
template <std::size_t Count>
std::array<const Json*, Count> fields_of(const Json& record, const std::array<const char*, Count>& keys) {
  require(record.is_object() || (record.is_array() && record.size() <= Count));
  std::array<const Json*, Count> fields{};
  for (std::size_t i = 0; i < Count; ++i) {
    if (record.is_object() && record.contains(keys[i])) fields[i] = &record[keys[i]];
    if (record.is_array() && i < record.size()) fields[i] = &record[i];
  }
  return fields;
}

std::string read_text(const Json* value) {
  require(value != nullptr && value->is_string());
  return value->get<std::string>();
}

template <class Element>
std::vector<Element> read_list(const Json* list, Element (*read_element)(const Json*)) {
  require(list != nullptr && list->is_array());
  std::vector<Element> elements;
  for (const Json& element : *list) elements.push_back(read_element(&element));
  return elements;
}

Repo read_repo(const Json* record) {
  const auto [path, kind, name, account] = fields_of<4>(*record, {"path", "kind", "name", "account"});
  const auto known_kind = parse_kind(read_text(kind));
  require(known_kind.has_value());
  Repo repo{read_text(path), *known_kind, read_text(name)};
  if (account != nullptr && !account->is_null()) repo.account = read_text(account);
  return repo;
}

Account read_account(const Json* record) {
  const auto [host, user, label] = fields_of<3>(*record, {"host", "user", "label"});
  return {read_text(host), read_text(user), read_text(label)};
}

Store read_store(const Json& record) {
  const auto [repos, accounts, forgotten] = fields_of<3>(record, {"repos", "accounts", "forgotten"});
  Store store{read_list(repos, &read_repo), read_list(accounts, &read_account)};
  if (forgotten != nullptr) store.forgotten = read_list(forgotten, &read_text);
  return store;
}

}  // namespace

std::optional<Store> parse_store(std::string_view text) {
  if (is_blank(text)) return Store();
  const auto json = shell::parse_json(text);
  if (!json) return std::nullopt;
  return attempt([&] { return read_store(*json); });
}

std::string format_store(const Store& store) {
  return shell::write_json(
      {{"repos", store.repos}, {"accounts", store.accounts}, {"forgotten", store.forgotten}}, 2);
}

}  // namespace pelko
