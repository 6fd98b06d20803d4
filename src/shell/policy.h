#pragma once

#include <span>
#include <string>
#include <string_view>

namespace pelko::shell {

// The value of the Content-Security-Policy header: the policy, with the hashes admitted as scripts.
std::string policy_header(std::string_view policy, std::span<const std::string_view> script_hashes);

}  // namespace pelko::shell
