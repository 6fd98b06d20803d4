#include "platform/random.h"

#include <sys/random.h>

#include "platform/linux/posix.h"

namespace pelko::platform {

std::string random_bytes(std::size_t count) {
  std::string bytes(count, '\0');
  for (std::size_t filled = 0; filled < count;) {
    filled +=
        static_cast<std::size_t>(checked([&] { return ::getrandom(&bytes[filled], count - filled, 0); }));
  }
  return bytes;
}

}  // namespace pelko::platform
