#include "vcs/cvs/admin_files.h"

#include "base/paths.h"
#include "base/text.h"
#include "platform/files.h"
#include "platform/folder_lock.h"

namespace pelko::cvs {
namespace {

constexpr std::string_view kEntriesLog = "Entries.Log";
// Two lines: the branch, and what the root stuck to when it was noted.
constexpr std::string_view kHomeNote = "Pelko.Branch";

std::string admin_path(const std::string& folder, std::string_view name) {
  return join_path(join_path(folder, "CVS"), name);
}

std::optional<std::string> read_trimmed(const std::string& folder, std::string_view name) {
  const auto text = platform::read_text_file(admin_path(folder, name));
  return text ? std::optional(std::string(trim(*text))) : std::nullopt;
}

// Not as text: one name in another encoding must not hide the changes of a whole folder.
std::optional<std::string> read_bytes(const std::string& folder, std::string_view name) {
  const auto path = admin_path(folder, name);
  if (!platform::exists(path)) return std::nullopt;
  return attempt([&] { return platform::read_file(path); });
}

void append_to_log(const std::string& folder, const std::string& line) {
  const platform::FolderLock lock(admin_path(folder, ""));
  const auto path = admin_path(folder, kEntriesLog);
  platform::replace_file(path, platform::read_file_if_present(path).value_or("") + line + "\n");
}

}  // namespace

std::optional<std::string> read_cvs_root(const std::string& folder) { return read_trimmed(folder, "Root"); }

std::string read_module(const std::string& folder) { return read_trimmed(folder, "Repository").value_or(""); }

std::string read_sticky(const std::string& folder) { return read_trimmed(folder, "Tag").value_or(""); }

std::optional<std::vector<Entry>> read_entries(const std::string& folder) {
  // The log first: should a running client fold it in meanwhile, applying it again does no harm.
  const auto log = read_bytes(folder, kEntriesLog);
  const auto entries = read_bytes(folder, "Entries");
  if (!entries) return std::nullopt;
  return parse_entries(*entries, log.value_or(""));
}

void set_entry(const std::string& folder, const Entry& entry) { append_to_log(folder, "A " + entry.line()); }

void drop_entry(const std::string& folder, const Entry& entry) { append_to_log(folder, "R " + entry.line()); }

void note_home_branch(const std::string& root, const std::optional<std::string>& branch) {
  const auto path = admin_path(root, kHomeNote);
  if (!branch) return platform::remove_file(path);
  platform::replace_file(path, *branch + "\n" + read_sticky(root) + "\n");
}

std::optional<std::string> read_home_branch(const std::string& root) {
  const auto note = platform::read_text_file(admin_path(root, kHomeNote)).value_or("");
  const auto noted = lines(note);
  if (noted.size() != 2 || noted[1] != read_sticky(root)) return std::nullopt;
  return std::string(noted[0]);
}

}  // namespace pelko::cvs
