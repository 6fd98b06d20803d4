#pragma once

#include <string>
#include <string_view>

#include "base/text.h"

// Writing names so that svn reads them as they are meant.
namespace pelko::svn {

// A path or URL at a revision. svn takes what follows the last "@" for one, so the "@" is always written.
std::string pegged(std::string_view target, std::string_view revision = "");

// A path of the working copy that svn cannot take for a URL, as it would "^/a".
std::string local_path(std::string_view file);

// A name as part of a URL. svn escapes every other character by itself.
std::string url_part(std::string_view name);

// The operand for a branch or tag as the page names it: "^/branches/a b", or a whole URL.
std::string branch_url(std::string_view name);

// "r12" gives "12".
std::string revision_number(std::string_view id);

// The arguments, followed by those that give the log message.
Texts with_message(Texts arguments, const std::string& message);

// A "diff" with these options that prints svn's own, whole patch, whatever the user's configuration says.
Texts plain_diff(const Texts& options);

}  // namespace pelko::svn
