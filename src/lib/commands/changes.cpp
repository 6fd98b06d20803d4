#include "lib/commands/changes.h"

#include "lib/commands/checks.h"
#include "platform/files.h"
#include "platform/folder_lock.h"
#include "vcs/clients.h"
#include "vcs/guards.h"

namespace pelko::commands {

std::string commit(const std::string& path, const std::string& message, const Texts& files,
                   const Texts& new_files) {
  const auto client = client_at(path);
  if (is_blank(message)) throw CommandError("Write what you changed (the commit message).");
  require_ticked(files);
  require_inside(new_files);
  return client->commit(message, files, new_files);
}

std::string revert(const std::string& path, const Texts& files) {
  const auto client = client_at(path);
  require_ticked(files);
  return client->revert(files);
}

std::string add_files(const std::string& path, const Texts& files) {
  const auto client = client_at(path);
  require_ticked(files);
  client->add_files(files);
  return "Added - commit to send them.";
}

std::string remove_files(const std::string& path, const Texts& files) {
  const auto client = client_at(path);
  require_ticked(files);
  // Removing takes the file from the disk too, and what was not committed would be gone for good.
  require_committed(*client, files, "commit or revert it first");
  client->remove_files(files);
  return "Marked for removal - commit to send it.";
}

std::string resolve(const std::string& path, const Texts& files) {
  const auto client = client_at(path);
  require_ticked(files);
  client->resolve(files);
  return "Marked as solved - commit when ready.";
}

std::string ignore(const std::string& path, const std::string& pattern) {
  const auto client = client_at(path);
  const std::string folder(
      without_leading(without_trailing(std::string_view(path).substr(client->root().size()), "/"), "/"));
  // Some kinds write the list into this folder, which must be one of the copy's own: none is made.
  const auto info = platform::file_info(path_inside(client->root(), folder));
  if (!info || !info->is_folder) throw CommandError("There is no such folder.");
  const std::string line(trim(pattern));
  if (line.empty() || contains(line, "\n"))
    throw CommandError("Give a file name or pattern (for example *.log).");
  // The list is read, extended and written back: two calls at once would lose one pattern.
  const platform::FolderLock lock(client->root());
  return client->ignore(folder, line);
}

}  // namespace pelko::commands
