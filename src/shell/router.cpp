/*
 * Checks the key of a call before reading its body, then sends it by its name to the program's own
 * commands or to a granted facility.
 */
#include "shell/router.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/text.h"
#include "shell/context.h"
#include "shell/embedded.h"
#include "shell/json.h"

namespace pelko::shell {

// `granted_commands` must be sorted, because `route` uses a binary search, and its storage must
// outlive the router, which keeps only a view.
Router::Router(std::string invoke_key, std::span<const std::string_view> granted_commands,
               CommandHandler commands, Facilities& facilities)
    : invoke_key_(std::move(invoke_key)),
      granted_commands_(granted_commands),
      commands_(std::move(commands)),
      facilities_(facilities) {}

std::string Router::bridge_script() const {
  // The script is called as a function expression, and a semicolon left inside the parentheses
  // would be a syntax error.
  return fmt::format("({})({}, {});", without_trailing(trim_end(embedded::bridge_script()), ";"),
                     write_json(invoke_key_), write_json(kPageOrigin));
}

void Router::route(const Call& call) const {
  if (call.key != invoke_key_) return;

  Request request{percent_decode(without_leading(call.path, "/")), call.read_body(), call.reply};
  if (!request.command.starts_with("plugin:")) {
    deliver(std::move(request), commands_);
  } else if (std::ranges::binary_search(granted_commands_, request.command)) {
    call_facility(request, facilities_);
  } else {
    request.reply({false, fmt::format("Command {} not allowed by ACL", request.command)});
  }
}

}  // namespace pelko::shell
