#include "platform/linux/posix.h"

#include <array>

#include <fcntl.h>

namespace pelko::platform {

bool Descriptor::read_into(std::string& bytes) const {
  std::array<char, 65536> block;
  const auto count = checked([&] { return ::read(number_, block.data(), block.size()); });
  bytes.append(block.data(), static_cast<std::size_t>(count));
  return count > 0;
}

void Descriptor::write_all(std::string_view bytes) const {
  while (!bytes.empty()) {
    const auto count = checked([&] { return ::write(number_, bytes.data(), bytes.size()); });
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
}

Descriptor open_descriptor(const std::string& path, int flags, mode_t mode) {
  return Descriptor(checked([&] { return ::open(c_text(path), flags | O_CLOEXEC, mode); }));
}

}  // namespace pelko::platform
