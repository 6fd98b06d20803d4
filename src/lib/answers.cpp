#include "lib/answers.h"

namespace pelko {

using shell::OrderedJson;

namespace {

// The library's own braces first make an array of every member, which nearly doubles the work of a long
// listing.
class Object {
 public:
  Object() { members_.reserve(kMostMembers); }

  Object& add(const char* key, OrderedJson value) {
    members_.emplace_back(key, std::move(value));
    return *this;
  }

  OrderedJson done() { return std::move(members_); }

 private:
  static constexpr std::size_t kMostMembers = 8;

  OrderedJson::object_t members_;
};

}  // namespace

void to_json(OrderedJson& json, const Repo& repo) {
  json = Object()
             .add("path", repo.path)
             .add("kind", kind_name(repo.kind))
             .add("name", repo.name)
             .add("account", repo.account)
             .done();
}

void to_json(OrderedJson& json, const Account& account) {
  json = Object().add("host", account.host).add("user", account.user).add("label", account.label).done();
}

// This answer alone has its keys in byte order, in its changes too.
void to_json(OrderedJson& json, const Status& status) {
  auto changes = OrderedJson::array();
  for (const auto& change : status.changes) {
    changes.push_back(Object()
                          .add("path", change.path)
                          .add("staged", change.staged)
                          .add("state", state_word(change.state))
                          .done());
  }
  json = Object()
             .add("branch", status.branch)
             .add("changes", std::move(changes))
             .add("kind", kind_name(status.copy.kind))
             .add("login", status.login)
             .add("logins", status.logins)
             .add("remote", status.remote)
             .add("root", status.copy.root)
             .done();
}

void to_json(OrderedJson& json, const LoginChoice& choice) {
  json = Object().add("id", choice.id).add("label", choice.label).done();
}

void to_json(OrderedJson& json, const LocalLogin& login) {
  json = Object()
             .add("system", kind_name(login.system))
             .add("host", login.host)
             .add("user", login.user)
             .add("source", login.source)
             .done();
}

void to_json(OrderedJson& json, const Change& change) {
  json = Object()
             .add("path", change.path)
             .add("state", state_word(change.state))
             .add("staged", change.staged)
             .done();
}

void to_json(OrderedJson& json, const TreeEntry& entry) {
  json = Object()
             .add("name", entry.name)
             .add("path", entry.path)
             .add("dir", entry.dir)
             .add("state", state_word(entry.state))
             .add("rev", entry.rev)
             .add("tag", entry.tag)
             .add("date", entry.date)
             .add("author", entry.author)
             .done();
}

void to_json(OrderedJson& json, const Commit& commit) {
  json = Object()
             .add("id", commit.id)
             .add("author", commit.author)
             .add("date", commit.date)
             .add("message", commit.message)
             .add("parents", commit.parents)
             .done();
}

void to_json(OrderedJson& json, const Revision& revision) {
  json = Object().add("id", revision.id).add("files", revision.files).add("patch", revision.patch).done();
}

void to_json(OrderedJson& json, const BranchList& branches) {
  json = Object().add("current", branches.current).add("all", branches.all).done();
}

void to_json(OrderedJson& json, const BlameLine& line) {
  json = Object().add("rev", line.rev).add("author", line.author).add("text", line.text).done();
}

}  // namespace pelko
