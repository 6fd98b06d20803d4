#include <future>

#include "base/paths.h"
#include "platform/files.h"
#include "vcs/common_parsers.h"
#include "vcs/hg/client.h"
#include "vcs/hg/parsers.h"

namespace pelko::hg {

std::vector<Change> MercurialClient::working_status() const {
  // Mercurial keeps the files to resolve in this folder, from the merge or update that left them until the
  // commit or clean update that ends it. Without it there are none, and asking would only cost a start.
  auto unresolved = std::async(std::launch::async, [this] {
    if (!platform::exists(join_path(root(), ".hg/merge"))) return std::string();
    return try_run({"resolve", "-l"}).value_or("");
  });
  // In lines, the name of an untracked file could pass for a further change.
  auto changes = parse_status(run({"status", "--print0"}));
  mark_conflicts(changes, parse_unresolved(unresolved.get()));
  return changes;
}

std::vector<Commit> MercurialClient::read_log(const std::optional<std::string>& file,
                                              std::size_t limit) const {
  Texts arguments = {"log", "-l", std::to_string(limit), "--template",
                     "{node|short}\x1f{author|person}\x1f{date|isodate}\x1f{desc|firstline}\n"};
  if (file) {
    arguments.emplace_back("-f");
    arguments = args_with_paths(arguments, {*file});
  }
  return parse_field_log(run(arguments));
}

Texts MercurialClient::revisions(const std::string& query) const {
  return trimmed_lines(run({"log", "--rev=" + query, "--template", "{node}\n"}));
}

Revision MercurialClient::show_revision(const std::string& id) const {
  auto patch = std::async(std::launch::async, [&] { return run({"diff", "--change=" + id}); });
  auto files = parse_status(run({"status", "--print0", "--change=" + id}));
  return {.id = id, .files = std::move(files), .patch = patch.get()};
}

std::vector<BlameLine> MercurialClient::blame(const std::string& file) const {
  return parse_blame(run(args_with_paths({"annotate", "-u", "-n"}, {file})));
}

std::vector<TreeEntry> MercurialClient::list_repository(const std::string& folder, const std::string& rev,
                                                        const Login& /*login*/) const {
  // The newest is that of the copy's branch; "tip" would be the last revision committed to any branch. A
  // branch without a commit yet holds what the copy's revision holds.
  const auto listed = rev.empty() ? branch_tip(current_branch()).value_or(".") : rev;
  // "files" would fail, without a word, for a revision that holds none.
  return parse_path_list(run({"manifest", "--rev=" + listed}), folder, listed);
}

std::string MercurialClient::committed_bytes(const std::string& file) const {
  return run_for_bytes(args_with_paths({"cat"}, {file}));
}

std::string MercurialClient::diff(const std::string& file) const {
  return run(args_with_paths({"diff"}, {file}));
}

std::string MercurialClient::patch() const {
  // Only the "--git" form holds binary and empty files, and the user's settings may leave out white space.
  return run_for_bytes({"diff", "--git", "--no-ignore-all-space", "--no-ignore-space-change",
                        "--no-ignore-blank-lines", "--no-ignore-space-at-eol"});
}

}  // namespace pelko::hg
