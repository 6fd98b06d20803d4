/*
 * Builds the window's fixed data from the page files and decides by address where the window may
 * go.
 */
#include "shell/context.h"

#include <stdexcept>

#include <fmt/format.h>

#include "base/text.h"
#include "config/app.h"
#include "shell/embedded.h"
#include "shell/policy.h"

namespace pelko::shell {

// A jump within the page, such as to "#top", still counts as the page, while an added query makes
// it another address.
bool Context::is_page(std::string_view address) const { return before_first(address, "#") == page_address; }

Context make_context(PageFiles page) {
  const auto path = fmt::format("/{}", config::window::kUrl);
  if (!serve_file(page, path)) throw std::runtime_error("the page has no document");
  return {.page = page,
          .page_address = fmt::format("{}{}", kPageOrigin, path),
          .policy_header = policy_header(config::kPolicy, page.script_hashes),
          .icon = embedded::window_icon(),
          .granted_commands = embedded::granted_commands()};
}

}  // namespace pelko::shell
