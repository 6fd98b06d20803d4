#pragma once

#include <span>
#include <string>
#include <string_view>

#include "shell/page_files.h"

namespace pelko::shell {

inline constexpr std::string_view kPageOrigin = "pelko://localhost";

// What the window is made from, beside the constants of config/app.h. Built once, and only read afterwards.
struct Context {
  PageFiles page;
  std::string page_address;
  std::string policy_header;
  std::string_view icon;
  std::span<const std::string_view> granted_commands;

  // Whether the window may go there. It never shows anything but the page, not even another of its files:
  // there would be no way back.
  bool is_page(std::string_view address) const;
};

// Throws when the files hold no document.
Context make_context(PageFiles page);

}  // namespace pelko::shell
