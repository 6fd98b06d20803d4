#include "lib/commands/branching.h"

#include <fmt/format.h>

#include "lib/commands/checks.h"
#include "vcs/clients.h"
#include "vcs/guards.h"

namespace pelko::commands {

BranchList branches(const std::string& path) { return client_at(path)->list_branches(); }

Texts tags(const std::string& path) { return client_at(path)->tags(); }

std::string switch_branch(const std::string& path, const std::string& name, bool create) {
  const auto client = client_at(path);
  if (is_blank(name)) throw CommandError("Give the branch a name.");
  // The clients would read it as one of their options.
  if (!is_name(name)) throw CommandError("A branch name cannot begin with \"-\". Give it another name.");
  if (create) return client->create_branch(name);
  return without_conflicts(*client, "The switch", [&] { return client->switch_branch(name); });
}

std::string tag(const std::string& path, const std::string& name) {
  const auto client = client_at(path);
  if (!is_blank(name) && !is_name(name)) {
    throw CommandError("A tag name cannot begin with \"-\". Give it another name (for example v1.2).");
  }
  if (!is_name(name) || first_word(name) != name) {
    throw CommandError("Give the tag a name without spaces (for example v1.2).");
  }
  client->tag(name);
  return "Tagged " + name;
}

std::string merge(const std::string& path, const std::string& from) {
  const auto client = client_at(path);
  if (!is_name(from)) throw CommandError("Choose the branch to merge from.");
  const auto output = without_conflicts(*client, "The merge", [&] { return client->merge(from); });
  return is_blank(output) ? fmt::format("Merged {} - check the changes, then commit.", from) : output;
}

}  // namespace pelko::commands
