#pragma once

#include <functional>
#include <string>

namespace pelko::shell {

struct Answer {
  bool ok;
  std::string text;  // The value as JSON, or the error text. Always valid UTF-8.
};

// One call of the page.
struct Request {
  std::string command;
  std::string arguments;              // As sent: meant to be a JSON object, but not read yet.
  std::function<void(Answer)> reply;  // Called once, on any thread.
};

// Takes the request and answers true, or answers false for a name that it does not know and leaves the
// request untouched. It must not wait for anything.
using CommandHandler = std::function<bool(Request&)>;

// Hands the request to the handler, and answers it when the handler does not.
inline void deliver(Request request, const CommandHandler& handler) {
  if (!handler(request)) request.reply({false, "Command " + request.command + " not found"});
}

}  // namespace pelko::shell
