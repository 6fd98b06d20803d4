#include "platform/temporary_file.h"

#include <cstdlib>
#include <mutex>
#include <set>

#include <fcntl.h>
#include <fmt/format.h>

#include "base/paths.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "platform/linux/posix.h"

namespace pelko::platform {
namespace {

// These files hold passwords, and the process does not wait for the commands that own them when it ends.
std::mutex living_mutex;
std::set<std::string> living;

void remove_living_files() {
  living_mutex.lock();  // For good: no further file is made while the process ends.
  for (const auto& path : living) ::unlink(path.c_str());
}

}  // namespace

TemporaryFile::TemporaryFile(std::string_view prefix)
    : path_(absolute_path(join_path(temporary_folder(), fmt::format("{}{}-XXXXXX", prefix, ::getpid())))) {
  [[maybe_unused]] static const int registered = std::at_quick_exit(&remove_living_files);
  const std::lock_guard lock(living_mutex);
  // Creates the file exclusively, so no link is followed, and for the user alone.
  const Descriptor created(checked([&] { return ::mkostemp(path_.data(), O_CLOEXEC); }));
  living.insert(path_);
}

// Delegating completes the object, so the destructor runs when the write fails.
TemporaryFile::TemporaryFile(std::string_view prefix, std::string_view content) : TemporaryFile(prefix) {
  open_descriptor(path_, O_WRONLY | O_NOFOLLOW).write_all(content);
}

TemporaryFile::~TemporaryFile() {
  const std::lock_guard lock(living_mutex);
  ::unlink(path_.c_str());
  living.erase(path_);
}

}  // namespace pelko::platform
