#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>

#include "platform/linux/posix.h"

namespace pelko::platform {

struct FolderLock::Handle : Descriptor {
  explicit Handle(const std::string& folder) : Descriptor(open_descriptor(folder, O_RDONLY | O_DIRECTORY)) {}
};

// An flock belongs to the open descriptor, not to the process, so it keeps threads apart as well.
FolderLock::FolderLock(const std::string& folder) : handle_(std::make_unique<Handle>(folder)) {
  checked([&] { return ::flock(handle_->number(), LOCK_EX); });
}

FolderLock::~FolderLock() = default;

}  // namespace pelko::platform
