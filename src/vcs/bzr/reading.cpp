#include "vcs/bzr/client.h"
#include "vcs/bzr/parsers.h"
#include "vcs/common_parsers.h"

namespace pelko::bzr {
namespace {

// "diff" ends with code 1 when there are differences.
const RunOptions kDiffRun = {.accept_failed_output = true};

}  // namespace

std::vector<Change> BazaarClient::working_status() const {
  // Unclassified, or the name of a link gets an "@".
  return parse_change(run({"status", "--short", "--no-classify"}));
}

bool BazaarClient::merge_pending() const {
  return shows_pending_merge(run({"status", "--short", "--versioned"}));
}

std::string BazaarClient::tree_revision() const { return ask({"revno", "--tree"}); }

std::optional<std::string> BazaarClient::setting(const std::string& name) const {
  return attempt([&] { return parse_value(run({"config", name})); });
}

std::vector<Commit> BazaarClient::read_log(const std::optional<std::string>& file, std::size_t limit) const {
  const auto output =
      run(args_with_paths({"log", "-l", std::to_string(limit), "--line"}, file ? Texts{*file} : Texts()));
  // A branch of an older format has no tags, and the client refuses to list them.
  const auto known_tags =
      contains(output, " {") ? attempt([&] { return tags(); }).value_or(Texts()) : Texts();
  return parse_log(output, known_tags);
}

Revision BazaarClient::show_revision(const std::string& id) const {
  return {.id = id,
          .files = parse_change(run({"status", "--short", "--no-classify", "-c", id})),
          .patch = run({"diff", "-c", id}, kDiffRun)};
}

std::vector<BlameLine> BazaarClient::blame(const std::string& file) const {
  // Without "--all", only the first of several lines from one revision names it.
  return parse_blame(run(args_with_paths({"annotate", "--all"}, {file})));
}

std::vector<TreeEntry> BazaarClient::list_repository(const std::string& folder, const std::string& rev,
                                                     const Login& /*login*/) const {
  const auto listed = rev.empty() ? "-1" : rev;
  return parse_path_list(run({"ls", "-R", "--revision=" + listed}), folder, listed);
}

std::string BazaarClient::committed_bytes(const std::string& file) const {
  return run_for_bytes(args_with_paths({"cat", "-r", tree_revision()}, {file}));
}

std::string BazaarClient::diff(const std::string& file) const {
  return run(args_with_paths({"diff"}, {file}), kDiffRun);
}

std::string BazaarClient::patch() const { return run_for_bytes({"diff"}, kDiffRun); }

}  // namespace pelko::bzr
