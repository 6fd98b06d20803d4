#include "lib/dispatcher.h"

#include "base/unicode.h"
#include "lib/command_table.h"

namespace pelko {
namespace {

shell::Answer failure(const std::exception& error) { return {false, to_text(error.what())}; }

shell::Answer run(const Command& command, Application& application, std::string_view arguments) {
  try {
    return {true, command.run(command, application, arguments)};
  } catch (const std::exception& error) {
    return failure(error);
  }
}

}  // namespace

bool Dispatcher::dispatch_command(shell::Request& request) {
  const Command* command = find_command(request.command);
  if (command == nullptr) return false;

  auto task = [this, command, arguments = std::move(request.arguments), reply = request.reply] {
    reply(run(*command, application_, arguments));
  };
  if (command->runs_on == RunsOn::MainThread) {
    task();
    return true;
  }
  try {
    (command->runs_on == RunsOn::Worker ? workers_ : blocking_pool_).post(std::move(task));
  } catch (const std::system_error& error) {  // The system has no thread to give.
    request.reply(failure(error));
  }
  return true;
}

}  // namespace pelko
