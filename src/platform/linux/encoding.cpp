#include "platform/encoding.h"

#include "platform/linux/glib_memory.h"

namespace pelko::platform {

std::string base64(std::string_view bytes) {
  return GlibText(g_base64_encode(reinterpret_cast<const guchar*>(bytes.data()), bytes.size())).get();
}

}  // namespace pelko::platform
