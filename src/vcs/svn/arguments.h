#pragma once

#include <string>
#include <string_view>

#include "base/text.h"
#include "platform/temporary_file.h"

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

// A log message, handed to svn in a file while the object lives: the system refuses to start a program with
// one argument longer than 128 KiB.
class LogMessage {
 public:
  explicit LogMessage(std::string_view text) : file_("pelko-message-", text) {}

  // The arguments, followed by those that give the message.
  Texts after(Texts arguments) const;

 private:
  platform::TemporaryFile file_;
};

// A "diff" with these options that prints svn's own, whole patch, whatever the user's configuration says.
Texts plain_diff(const Texts& options);

}  // namespace pelko::svn
