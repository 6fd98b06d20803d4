/*
 * Takes a policy apart into directives, admits the script hashes and joins it again, sorted by
 * directive name.
 */
#include "shell/policy.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "base/text.h"

namespace pelko::shell {

std::string policy_header(std::string_view policy, std::span<const std::string_view> script_hashes) {
  std::map<std::string_view, std::vector<std::string_view>> sources_by_name;
  for (const auto directive : split(policy, ";")) {
    const auto parts = words(directive);
    // The first of two directives with the same name counts, as in browsers.
    if (!parts.empty()) sources_by_name.try_emplace(parts.front(), parts.begin() + 1, parts.end());
  }

  if (!script_hashes.empty()) {
    // Created when missing. It then replaces `default-src` for scripts, so without 'self' the
    // page's own script files would be blocked.
    auto& sources = sources_by_name["script-src"];
    if (std::ranges::find(sources, "'self'") == sources.end()) sources.emplace_back("'self'");
    sources.insert(sources.end(), script_hashes.begin(), script_hashes.end());
  }

  Texts directives;
  for (const auto& [name, sources] : sources_by_name) {
    directives.push_back(fmt::format("{} {}", name, fmt::join(sources, " ")));
  }
  return fmt::format("{}", fmt::join(directives, "; "));
}

}  // namespace pelko::shell
