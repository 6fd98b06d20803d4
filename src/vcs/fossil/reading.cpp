#include "vcs/common_parsers.h"
#include "vcs/fossil/client.h"
#include "vcs/fossil/parsers.h"

namespace pelko::fossil {
namespace {

// Never the user's own diff program, and with the content of added and deleted files.
Texts diff_with(const Texts& options = {}) {
  Texts arguments = {"diff", "--internal", "--new-file"};
  arguments.insert(arguments.end(), options.begin(), options.end());
  return arguments;
}

// Joined to its option, a revision cannot be read as one. Fossil misses that form in the last argument.
Texts list_files_at(const std::string& rev) { return {"ls", "-r=" + rev, "--"}; }

}  // namespace

// The files that are not under version control come as "EXTRA" lines of the same look at the disk: apart, the
// two looks each take the checkout's lock, and the second could not start before the first had ended.
std::vector<Change> FossilClient::working_status() const {
  return parse_changes(run({"changes", "--differ"}));
}

std::vector<Commit> FossilClient::read_log(const std::optional<std::string>& file, std::size_t limit) const {
  Texts arguments = {"timeline", "-n", std::to_string(limit), "-t", "ci", "-W",
                     "0",        "-F", "%h\x1f%a\x1f%d\x1f%c"};
  if (file) arguments.insert(arguments.end(), {"-p", operand(*file)});
  return parse_field_log(run(arguments));
}

Revision FossilClient::show_revision(const std::string& id) const {
  try {
    // The timeline's list of files would leave out the new name of a renamed one.
    return {.id = id,
            .files = parse_brief_diff(run({"diff", "--internal", "--brief", "--checkin", id})),
            .patch = run(diff_with({"--checkin", id}))};
  } catch (const CommandError& error) {
    if (!std::string_view(error.what()).ends_with("has no parent")) throw;
    return {.id = id, .files = parse_paths(run(list_files_at(id)), State::Added)};
  }
}

std::vector<BlameLine> FossilClient::blame(const std::string& file) const {
  // By itself Fossil gives up after a second, and names no revision for the lines that are left.
  return parse_blame(run(args_with_paths({"blame", "--limit", "none"}, {file})));
}

std::vector<TreeEntry> FossilClient::list_repository(const std::string& folder, const std::string& rev,
                                                     const Login& /*login*/) const {
  // The newest is that of the copy's branch; "tip" would be the last check-in of any branch.
  auto listed = rev;
  if (listed.empty()) {
    const auto branch = current_branch();
    listed = branch.empty() ? "current" : "tag:" + branch;
  }
  return parse_path_list(run(list_files_at(listed)), folder, listed);
}

std::string FossilClient::committed_bytes(const std::string& file) const {
  return run_for_bytes(args_with_paths({"cat"}, {file}));
}

std::string FossilClient::diff(const std::string& file) const {
  return run(args_with_paths(diff_with(), {file}));
}

std::string FossilClient::patch() const { return run_for_bytes(diff_with()); }

}  // namespace pelko::fossil
