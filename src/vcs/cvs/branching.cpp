// Branches and tags, which CVS both keeps as symbolic names of each file's revisions.

#include <algorithm>

#include <fmt/format.h>

#include "vcs/cvs/admin_files.h"
#include "vcs/cvs/client.h"

namespace pelko::cvs {
namespace {

bool holds(const SymbolicNames& names, std::string_view name) {
  return std::ranges::count(names.branches, name) + std::ranges::count(names.tags, name) > 0;
}

}  // namespace

SymbolicNames CvsClient::cvs_tags(const Login& login) const {
  return parse_symbolic_names(to_text(query({"log", "-h"}, login)));
}

// CVS would leave the name where it is on the files that have it, set it on the others, and report success.
void CvsClient::require_unused_name(const std::string& name) const {
  if (holds(cvs_tags(), name)) throw CommandError(fmt::format("There is a branch or tag {} already.", name));
}

std::string CvsClient::current_branch() const {
  const auto sticky = read_sticky(root());
  return sticky.size() > 1 ? to_text(sticky.substr(1)) : std::string(kMainLine);
}

BranchList CvsClient::list_branches() const {
  auto all = attempt([&] { return cvs_tags().branches; }).value_or(Texts());
  all.emplace(all.begin(), kMainLine);
  return {current_branch(), std::move(all)};
}

Texts CvsClient::tags() const {
  return attempt([&] { return cvs_tags().tags; }).value_or(Texts());
}

// CVS itself only checks that some module of the repository has had the name. Without it here, a switch would
// empty the copy, and a merge do nothing.
void CvsClient::require_known_name(const std::string& name, const Login& login) const {
  const bool is_number = name.find_first_not_of("0123456789.") == std::string::npos;
  if (name == kMainLine || is_number || holds(cvs_tags(login), before_first(name, ":"))) return;
  throw CommandError(fmt::format("There is no branch or tag {}.", name));
}

std::string CvsClient::switch_branch(const std::string& name) const {
  require_known_name(name);
  go_to_branch(name, {});
  return name == kMainLine ? "On HEAD (the main line)" : "On branch " + name;
}

std::string CvsClient::create_branch(const std::string& name) const {
  require_unused_name(name);
  run({"-q", "tag", "-b", name});
  return switch_branch(name);
}

void CvsClient::tag(const std::string& name) const {
  require_unused_name(name);
  run({"-q", "tag", name});
}

// Merged into an old state, the changes could not be committed.
std::string CvsClient::merge(const std::string& from) const {
  require_known_name(from);
  require_at_latest();
  return update({"-j", from}, {}, {});
}

}  // namespace pelko::cvs
