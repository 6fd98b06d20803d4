#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system_error.h"

namespace pelko::platform {

struct FileInfo {
  bool is_folder = false;
  bool is_link = false;
  std::uint64_t size = 0;
  std::int64_t modified = 0;  // Whole seconds since 1970.
};

// None when the entry cannot be queried. `file_info` follows a link, `link_info` describes the link itself.
std::optional<FileInfo> file_info(const std::string& path);
std::optional<FileInfo> link_info(const std::string& path);
inline bool exists(const std::string& path) { return file_info(path).has_value(); }

// Whether it exists and is not a folder, once links are followed.
bool is_file(const std::string& path);

struct FolderEntry {
  std::string name;  // As it is on disk, which need not be valid text.
  bool is_folder;    // False for a link to a folder.
};

// In the order in which the system lists them.
std::vector<FolderEntry> read_folder(const std::string& path);

// Refuses a pipe or a device, from which a read might never return.
std::string read_file(const std::string& path);

// The same, but it stops soon after `most` bytes: a longer answer means that the file is longer.
std::string read_file_start(const std::string& path, std::uint64_t most);

// None when there is no such file; every other failure throws.
std::optional<std::string> read_file_if_present(const std::string& path);

// None when the file is missing, cannot be read or is not UTF-8 throughout.
std::optional<std::string> read_text_file(const std::string& path);

// Atomic and durable: whatever happens, the file holds all of its old content or all of the new. An existing
// file keeps its permissions, and a link keeps leading to it.
void replace_file(const std::string& path, std::string_view bytes);

// With every missing folder above it.
void create_folders(const std::string& path);

// Removes a file, a link or an empty folder. A missing one is no failure.
void remove_file(const std::string& path);

// The same, where it does not matter whether it works.
inline void discard_file(const std::string& path) {
  attempt([&] { remove_file(path); });
}

// Makes a new, durable file in place of whatever file or link is at `target`. A failed copy leaves none.
void copy_file(const std::string& source, const std::string& target);

// Atomic, and replaces a file at `target`.
void rename_file(const std::string& source, const std::string& target);

// For everyone who may read it.
void make_executable(const std::string& path);

std::string absolute_path(const std::string& path);

// The absolute path with every link followed, as far as the path exists.
std::string real_path(const std::string& path);

}  // namespace pelko::platform
