#include "platform/private_folder.h"

#include <cstdlib>

#include <sys/stat.h>

#include "base/paths.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "platform/linux/posix.h"

namespace pelko::platform {
namespace {

bool is_private_folder(const std::string& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() &&
         (status.st_mode & ACCESSPERMS) == S_IRWXU;
}

}  // namespace

std::string private_temporary_folder(std::string_view name) {
  create_folders(temporary_folder());
  auto path = join_path(temporary_folder(), name);
  if (::mkdir(c_text(path), S_IRWXU) == 0 || is_private_folder(path)) return path;
  path += "-XXXXXX";
  if (::mkdtemp(path.data()) == nullptr) throw_system_error();
  return path;
}

}  // namespace pelko::platform
