#include <fmt/format.h>

#include "base/paths.h"
#include "vcs/svn/client.h"

namespace pelko::svn {

std::vector<TreeEntry> SvnClient::list_repository(const std::string& folder, const std::string& rev,
                                                  const Login& login) const {
  // Looked up where it lay at that revision, a folder is found though it has been deleted or branched since.
  const auto number = revision_number(rev);
  const auto url = join_path(root_info("url", number, login), url_part(folder));
  return parse_listing(run({"ls", "-v", pegged(url, number)}, {.login = login}), folder);
}

std::string SvnClient::moving_run(const Texts& arguments, const Login& login) const {
  auto output = run(arguments, {.login = login});
  const auto summary = output.find("\nSummary of conflicts:");
  if (summary == std::string::npos) return output;
  Texts told;
  for (const auto line : lines(std::string_view(output).substr(0, summary))) {
    if (line.starts_with("Skipped")) told.emplace_back(line);
  }
  told.emplace_back(trim(std::string_view(output).substr(summary)));
  throw CommandError(fmt::format("{}", fmt::join(told, "\n")));
}

std::string SvnClient::pull_changes(const Login& login) const { return moving_run({"update"}, login); }

std::string SvnClient::update_paths(const Texts& files, const Login& login) const {
  return moving_run(args_with_paths({"update"}, files), login);
}

std::string SvnClient::update_to(const std::string& rev, const Login& login) const {
  return moving_run({"update", "-r", revision_number(rev)}, login);
}

void SvnClient::return_to_latest(const Login& login) const { pull_changes(login); }

void SvnClient::clone(const std::string& address, const Login& login) const {
  // The destination is the one operand in which svn looks for no "@".
  run_in_parent({"checkout", pegged(address), root()}, login);
}

bool SvnClient::matches_revision(const std::string& revision) const {
  return !any_out_of_date(run({"status", "-u", "-q", "--ignore-externals", "-r", revision}));
}

void SvnClient::level_revisions(const std::vector<Item>& only) const {
  // What cannot be levelled is left to the command that follows, whose refusal tells the user to update.
  attempt([&] {
    const auto newest = root_info("revision", "HEAD");
    if (!matches_revision(newest)) return;
    const Texts update = {"update", "--ignore-externals", "-r", newest};
    if (only.empty()) return (void)run(update);
    // Over the whole copy, an update would also bring back the files that the user has deleted. A deleted
    // folder goes with all that it holds, and each of that is deleted too.
    Texts alone;
    Texts whole;
    for (const auto& item : only) (item.state == State::Deleted ? whole : alone).push_back(item.path);
    for (const auto& [depth, paths] : {std::pair("empty", alone), std::pair("infinity", whole)}) {
      auto arguments = update;
      arguments.insert(arguments.end(), {"--depth", depth});
      if (!paths.empty()) run(args_with_paths(arguments, paths));
    }
  });
}

}  // namespace pelko::svn
