#include "vcs/svn/arguments.h"

#include <fmt/format.h>

namespace pelko::svn {

std::string pegged(std::string_view target, std::string_view revision) {
  return fmt::format("{}@{}", target, revision);
}

std::string local_path(std::string_view file) { return fmt::format("./{}", file); }

std::string url_part(std::string_view name) { return replace_all(name, "%", "%25"); }

std::string branch_url(std::string_view name) {
  return name.starts_with("^/") ? pegged(url_part(name)) : pegged(name);
}

std::string revision_number(std::string_view id) { return std::string(without_leading(id, "r")); }

Texts LogMessage::after(Texts arguments) const {
  // Without "--force-log", svn refuses a file that lies in a working copy, as the temporary folder may.
  arguments.insert(arguments.end(), {"-F", file_.path(), "--force-log", "--encoding", "UTF-8"});
  return arguments;
}

Texts plain_diff(const Texts& options) {
  Texts arguments = {"diff", "--internal-diff", "--extensions", "-u"};
  arguments.insert(arguments.end(), options.begin(), options.end());
  return arguments;
}

}  // namespace pelko::svn
