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

// This answer alone has its keys in byte order, in its changes too.
void to_json(OrderedJson& json, const Status& status) {
  auto changes = OrderedJson::array();
  for (const auto& change : status.changes) {
    changes.push_back(
        {{"path", change.path}, {"staged", change.staged}, {"state", state_word(change.state)}});
  }
  json = {{"branch", status.branch}, {"changes", std::move(changes)}, {"kind", kind_name(status.copy.kind)},
          {"login", status.login},   {"logins", status.logins},       {"remote", status.remote},
          {"root", status.copy.root}};
}

void to_json(OrderedJson& json, const LoginChoice& choice) {
  json = {{"id", choice.id}, {"label", choice.label}};
}

void to_json(OrderedJson& json, const LocalLogin& login) {
  json = {{"system", kind_name(login.system)},
          {"host", login.host},
          {"user", login.user},
          {"source", login.source}};
}

void to_json(OrderedJson& json, const Change& change) {
  json = {{"path", change.path}, {"state", state_word(change.state)}, {"staged", change.staged}};
}

void to_json(OrderedJson& json, const TreeEntry& entry) {
  json = {
      {"name", entry.name}, {"path", entry.path}, {"dir", entry.dir},   {"state", state_word(entry.state)},
      {"rev", entry.rev},   {"tag", entry.tag},   {"date", entry.date}, {"author", entry.author}};
}

void to_json(OrderedJson& json, const Commit& commit) {
  json = {{"id", commit.id},
          {"author", commit.author},
          {"date", commit.date},
          {"message", commit.message},
          {"parents", commit.parents}};
}

void to_json(OrderedJson& json, const Revision& revision) {
  json = {{"id", revision.id}, {"files", revision.files}, {"patch", revision.patch}};
}

void to_json(OrderedJson& json, const BranchList& branches) {
  json = {{"current", branches.current}, {"all", branches.all}};
}

void to_json(OrderedJson& json, const BlameLine& line) {
  json = {{"rev", line.rev}, {"author", line.author}, {"text", line.text}};
}

}  // namespace pelko
