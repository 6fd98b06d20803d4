#include <fmt/format.h>

#include "base/paths.h"
#include "platform/files.h"
#include "platform/temporary_file.h"
#include "vcs/hg/client.h"
#include "vcs/hg/parsers.h"
#include "vcs/ignore_file.h"

namespace pelko::hg {
namespace {

// "file not managed: new.txt" on standard error: Mercurial passes over a file it does not know, and ends
// well.
std::optional<std::string> file_passed_over(std::string_view /*output*/, std::string_view errors) {
  for (const auto line : lines(errors)) {
    if (line.starts_with("file not managed: ") || contains(line, ": no such file in rev ")) {
      return fmt::format("{} - it is not under version control, and nothing was reverted for it.",
                         trim(line));
    }
  }
  return std::nullopt;
}

}  // namespace

std::string MercurialClient::record(const std::string& message, const Texts& files) const {
  // On the command line, a long message would pass the system's limit.
  const platform::TemporaryFile message_file("pelko-message-", message);
  // Quiet, Mercurial would answer nothing; told to speak, it names the files and the new revision.
  const Texts commit = {"commit", "--verbose", "--logfile=" + message_file.path()};
  // A merge can only be committed whole.
  const bool whole = !revisions("p2()").empty() && covers_every_change(files);
  if (whole) return run(commit);
  const auto known = without_vanished(files);
  // Given no file, Mercurial would commit them all.
  return run(args_with_paths(commit, known.empty() ? files : known));
}

Texts MercurialClient::without_vanished(const Texts& files) const {
  Texts known;
  Texts gone;
  for (const auto& file : files)
    (platform::link_info(join_path(root(), file)) ? known : gone).push_back(file);
  if (gone.empty()) return known;
  for (auto& change : parse_status(run_for_bytes(args_with_paths({"status", "--print0"}, gone)))) {
    known.push_back(std::move(change.path));
  }
  return known;
}

std::string MercurialClient::revert(const Texts& files) const {
  // While a merge is pending, Mercurial wants to be told which side to go back to.
  auto output =
      run(args_with_paths({"revert", "--no-backup", "--rev=."}, files), {.find_failure = file_passed_over});
  // A reverted file would stay listed as a conflict. This fails when there has been none.
  attempt([&] { resolve(files); });
  return output;
}

void MercurialClient::remove_files(const Texts& files) const {
  // When it refuses one file, Mercurial still deletes the others.
  run(args_with_paths({"remove", "--dry-run"}, files));
  run(args_with_paths({"remove"}, files));
}

void MercurialClient::resolve(const Texts& files) const { run(args_with_paths({"resolve", "-m"}, files)); }

std::string MercurialClient::ignore(const std::string& /*folder*/, const std::string& pattern) const {
  const auto path = join_path(root(), ".hgignore");
  const auto list = platform::read_file_if_present(path).value_or("");
  // A bare "#" would begin a comment.
  const auto glob = replace_all(replace_all(pattern, "\\#", "#"), "#", "\\#");
  const auto marked_glob = "glob:" + glob;
  if (lists_pattern(list, glob) || lists_pattern(list, marked_glob)) return already_ignored(pattern);

  // One line that Mercurial cannot read, such as "a{b", would make every status fail: let it try first.
  run({"status", "--change=null", "--", "relglob:" + pattern});
  // What stands before a ":" could be taken for a kind of pattern.
  const bool read_as_glob = (list.empty() || ends_in_glob_syntax(list)) && !contains(pattern, ":");
  add_ignore(pattern, read_as_glob ? glob : marked_glob, path, "syntax: glob");
  return ignored_from_now_on(pattern);
}

}  // namespace pelko::hg
