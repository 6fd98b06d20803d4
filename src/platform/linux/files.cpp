#include "platform/files.h"

#include <filesystem>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include "base/paths.h"
#include "base/text.h"
#include "platform/linux/glib_memory.h"
#include "platform/linux/posix.h"

namespace pelko::platform {
namespace {

std::optional<FileInfo> info_of(const std::string& path, int flags) {
  struct stat status {};
  if (holds_nul(path) || ::fstatat(AT_FDCWD, path.c_str(), &status, flags) != 0) return std::nullopt;
  return FileInfo{.is_folder = S_ISDIR(status.st_mode),
                  .is_link = S_ISLNK(status.st_mode),
                  .size = static_cast<std::uint64_t>(status.st_size),
                  .modified = status.st_mtime};
}

bool is_folder(const std::string& parent, const dirent& entry) {
  if (entry.d_type != DT_UNKNOWN) return entry.d_type == DT_DIR;
  return link_info(join_path(parent, entry.d_name)).value_or(FileInfo()).is_folder;
}

// The standard library's exceptions repeat the call and the path; the user gets the system's text alone.
template <class Call>
auto with_system_error(Call call) {
  try {
    return call();
  } catch (const std::filesystem::filesystem_error& error) {
    throw SystemError(error.code());
  }
}

}  // namespace

std::optional<FileInfo> file_info(const std::string& path) { return info_of(path, 0); }

std::optional<FileInfo> link_info(const std::string& path) { return info_of(path, AT_SYMLINK_NOFOLLOW); }

bool is_file(const std::string& path) {
  const auto info = file_info(path);
  return info && !info->is_folder;
}

std::vector<FolderEntry> read_folder(const std::string& path) {
  const std::unique_ptr<DIR, int (*)(DIR*)> folder(::opendir(c_text(path)), &::closedir);
  if (!folder) throw_system_error();
  std::vector<FolderEntry> entries;
  while (const dirent* entry = ::readdir(folder.get())) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") entries.push_back({std::string(name), is_folder(path, *entry)});
  }
  return entries;
}

std::string read_file(const std::string& path) { return read_file_start(path, UINT64_MAX); }

std::string read_file_start(const std::string& path, std::uint64_t most) {
  const auto file = open_descriptor(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
  struct stat status {};
  checked([&] { return ::fstat(file.number(), &status); });
  if (!S_ISREG(status.st_mode)) throw_system_error(S_ISDIR(status.st_mode) ? EISDIR : EINVAL);
  std::string bytes;
  while (bytes.size() <= most && file.read_into(bytes)) continue;
  return bytes;
}

std::optional<std::string> read_file_if_present(const std::string& path) {
  try {
    return read_file(path);
  } catch (const SystemError& error) {
    if (error.code() != std::errc::no_such_file_or_directory) throw;
    return std::nullopt;
  }
}

std::optional<std::string> read_text_file(const std::string& path) {
  // Most of these files are absent, and a walk asks for thousands: spare it the exceptions.
  if (!exists(path)) return std::nullopt;
  auto bytes = attempt([&] { return read_file(path); });
  if (bytes && !is_utf8(*bytes)) bytes.reset();
  return bytes;
}

void replace_file(const std::string& path, std::string_view bytes) {
  const auto target = real_path(path);
  struct stat old {};
  const bool present = ::stat(target.c_str(), &old) == 0;
  if (present) {
    // The rename would also replace a device, or a file that the user has made read-only.
    if (!S_ISREG(old.st_mode)) throw_system_error(S_ISDIR(old.st_mode) ? EISDIR : EINVAL);
    checked([&] { return ::access(target.c_str(), W_OK); });
  }

  const auto flags = GFileSetContentsFlags(G_FILE_SET_CONTENTS_CONSISTENT | G_FILE_SET_CONTENTS_DURABLE);
  const int mode = present ? static_cast<int>(old.st_mode & 0777) : 0666;
  GError* failure = nullptr;
  g_file_set_contents_full(target.c_str(), bytes.data(), std::ssize(bytes), flags, mode, &failure);
  const GlibError error(failure);
  // GLib's message names its temporary file, and ends with the system's text.
  if (error) throw CommandError(std::string(after_last(error->message, ": ")));
  // The rename itself is durable only once the folder that records it is.
  const auto folder = open_descriptor(std::string(parent_path(target).value_or("/")), O_RDONLY | O_DIRECTORY);
  checked([&] { return ::fsync(folder.number()); });
}

void create_folders(const std::string& path) {
  with_system_error([&] { return std::filesystem::create_directories(c_text(path)); });
}

void remove_file(const std::string& path) {
  with_system_error([&] { return std::filesystem::remove(c_text(path)); });
}

void copy_file(const std::string& source, const std::string& target) {
  discard_file(target);
  try {
    with_system_error([&] { return std::filesystem::copy_file(c_text(source), c_text(target)); });
    const auto copy = open_descriptor(target, O_RDONLY);
    checked([&] { return ::fsync(copy.number()); });
  } catch (const SystemError&) {
    discard_file(target);
    throw;
  }
}

void rename_file(const std::string& source, const std::string& target) {
  checked([&] { return ::rename(c_text(source), c_text(target)); });
}

void make_executable(const std::string& path) {
  struct stat status {};
  checked([&] { return ::stat(c_text(path), &status); });
  const mode_t readers = status.st_mode & (S_IRUSR | S_IRGRP | S_IROTH);
  checked([&] { return ::chmod(path.c_str(), (status.st_mode & ACCESSPERMS) | (readers >> 2)); });
}

std::string absolute_path(const std::string& path) {
  return with_system_error([&] { return std::filesystem::absolute(c_text(path)); });
}

std::string real_path(const std::string& path) {
  return with_system_error([&] { return std::filesystem::weakly_canonical(absolute_path(path)); });
}

}  // namespace pelko::platform
