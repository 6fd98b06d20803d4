#pragma once

#include <memory>
#include <string>

namespace pelko::platform {

// Waits until no other thread or process holds the lock of this folder, and holds it while it lives.
// It leaves nothing in the folder, ends with its process, and is not re-entrant.
class FolderLock {
 public:
  explicit FolderLock(const std::string& folder);
  ~FolderLock();

 private:
  struct Handle;
  std::unique_ptr<Handle> handle_;
};

}  // namespace pelko::platform
