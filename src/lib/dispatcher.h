#pragma once

#include "lib/application.h"
#include "shell/request.h"
#include "shell/thread_pool.h"

namespace pelko {

// Where the page's named commands meet the program. Its destructor waits for the commands still running.
class Dispatcher {
 public:
  explicit Dispatcher(Application& application) : application_(application) {}

  // A `shell::CommandHandler`: starts the command where its row in the table says, and waits for nothing.
  bool dispatch_command(shell::Request& request);

 private:
  Application& application_;
  // The threads mostly wait for clients, so their number does not follow the processor's.
  shell::ThreadPool workers_{16};
  // For what may wait on a server for minutes, so that it cannot starve the quick commands.
  shell::ThreadPool blocking_pool_{32};
};

}  // namespace pelko
