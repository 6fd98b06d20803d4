#include "platform/temporary_file.h"
#include "vcs/bzr/client.h"
#include "vcs/ignore_file.h"

namespace pelko::bzr {

// The commit itself takes a file that is gone from the disk as removed.
void BazaarClient::stage(const Texts& /*files*/, const Texts& new_files) const { add_files(new_files); }

std::string BazaarClient::record(const std::string& message, const Texts& files) const {
  const bool whole = merge_pending() && covers_every_change(files);
  // On the command line, a long message would pass the system's limit, and one that names a file would be
  // refused.
  const platform::TemporaryFile message_file("pelko-message-", message);
  return run(args_with_paths({"commit", "--file=" + message_file.path()}, whole ? Texts() : files),
             kTellingRun);
}

std::string BazaarClient::revert(const Texts& files) const {
  auto output = run(args_with_paths({"revert", "--no-backup"}, files));
  // A merge left pending without its changes would go into the next commit as if it had been made.
  if (merge_pending() && covers_every_change({})) run({"revert", "--forget-merges"});
  return output;
}

void BazaarClient::add_files(const Texts& files) const {
  // Given no file, "add" takes every one there is.
  if (!files.empty()) Client::add_files(files);
}

void BazaarClient::remove_files(const Texts& files) const {
  // Fails for a path that is not versioned, which "remove" would pass over or rename.
  run(args_with_paths({"inventory"}, files));
  run(args_with_paths({"remove"}, files));
}

void BazaarClient::resolve(const Texts& files) const { run(args_with_paths({"resolve"}, files)); }

std::string BazaarClient::ignore(const std::string& /*folder*/, const std::string& pattern) const {
  // A line that begins with "#" would be a comment.
  run({"ignore", "--", pattern.starts_with('#') ? "[#]" + pattern.substr(1) : pattern});
  return ignored_from_now_on(pattern);
}

}  // namespace pelko::bzr
