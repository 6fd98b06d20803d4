#include "platform/digest.h"

#include <memory>
#include <vector>

#include <fcntl.h>
#include <glib.h>

#include "platform/linux/posix.h"

namespace pelko::platform {

std::string file_sha256(const std::string& path) {
  const auto file = open_descriptor(path, O_RDONLY);
  const std::unique_ptr<GChecksum, void (*)(GChecksum*)> digest(g_checksum_new(G_CHECKSUM_SHA256),
                                                                &g_checksum_free);
  std::vector<guchar> block(std::size_t{1} << 20);
  while (const auto count = checked([&] { return ::read(file.number(), block.data(), block.size()); }))
    g_checksum_update(digest.get(), block.data(), count);
  return g_checksum_get_string(digest.get());
}

}  // namespace pelko::platform
