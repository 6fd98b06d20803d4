#pragma once

#include <string>
#include <string_view>

namespace pelko::platform {

// A new file in the temporary folder that only the user can read, named by the prefix and a random ending.
// It is removed with the object, or when the process ends through `std::quick_exit` before that.
class TemporaryFile {
 public:
  TemporaryFile(std::string_view prefix, std::string_view content);
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  const std::string& path() const { return path_; }

 private:
  explicit TemporaryFile(std::string_view prefix);

  std::string path_;
};

}  // namespace pelko::platform
