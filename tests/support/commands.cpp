/*
 * Sends a command to the dispatcher and turns its callback into a future. `call` and `error_of`
 * wait on that future, and each throws when the outcome is the one it does not expect.
 */
#include "support/commands.h"

#include <fmt/format.h>

namespace pelko::test {

std::future<shell::Answer> CommandTest::start(const std::string& command, const std::string& arguments) {
  // Shared with the callback, which may run after this function has returned. The promise takes
  // one answer; a second `set_value` would throw.
  const auto promise = std::make_shared<std::promise<shell::Answer>>();
  auto future = promise->get_future();
  shell::deliver({command, arguments, [promise](const shell::Answer& answer) { promise->set_value(answer); }},
                 std::bind_front(&Dispatcher::dispatch_command, &dispatcher_));
  return future;
}

Json CommandTest::call(const std::string& command, const Json& arguments) {
  const auto answer = start(command, arguments.dump()).get();
  if (answer.ok) return Json::parse(answer.text);
  throw std::runtime_error(fmt::format("{} {} failed: {}", command, arguments.dump(), answer.text));
}

std::string CommandTest::error_of(const std::string& command, const Json& arguments) {
  const auto answer = start(command, arguments.dump()).get();
  if (!answer.ok) return answer.text;
  throw std::runtime_error(fmt::format("{} {} succeeded: {}", command, arguments.dump(), answer.text));
}

Texts column(const Json& list, const std::string& key) {
  Texts values;
  // Throws when an object lacks the key or its value is not text.
  for (const Json& object : list) values.push_back(object.at(key));
  return values;
}

}  // namespace pelko::test
