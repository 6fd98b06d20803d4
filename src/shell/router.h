#pragma once

#include <span>
#include <string>
#include <string_view>

#include "shell/facilities.h"
#include "shell/request.h"

namespace pelko::shell {

// A POST to ipc://localhost/COMMAND, with the invoke key in a header and the arguments as its body.
struct Call {
  static constexpr const char* kKeyHeader = "Invoke-Key";

  std::string_view key;
  std::string_view path;
  // Left unread unless the key is right: some bodies that a script can send, such as a Blob, crash WebKit.
  std::function<std::string()> read_body;
  std::function<void(Answer)> reply;
};

// The program's end of the command channel.
class Router {
 public:
  Router(std::string invoke_key, std::span<const std::string_view> granted_commands, CommandHandler commands,
         Facilities& facilities);

  // The script that gives the page `window.pelko.invoke`, and with it the key.
  std::string bridge_script() const;

  // A call without the run's key is dropped: it has no effect and gets no answer.
  void route(const Call& call) const;

 private:
  std::string invoke_key_;
  std::span<const std::string_view> granted_commands_;
  CommandHandler commands_;
  Facilities& facilities_;
};

}  // namespace pelko::shell
