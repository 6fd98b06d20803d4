#include "lib/commands/new_version.h"

#include "config/app.h"
#include "self_update/install.h"

namespace pelko::commands {

std::string update_kind() { return std::string(config::kUpdateKind); }

std::string install_update(Application& application, const std::string& url, const std::string& sha256,
                           const std::string& file) {
  return install_update_job(config::kUpdateKind, {url, sha256, file}, application.request_exit);
}

}  // namespace pelko::commands
