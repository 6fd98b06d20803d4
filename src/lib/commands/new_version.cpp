#include "lib/commands/new_version.h"

#include "config/app.h"

namespace pelko::commands {

std::string update_kind() { return std::string(config::kUpdateKind); }

}  // namespace pelko::commands
