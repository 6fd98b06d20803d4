#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <vector>

namespace pelko {

// What a command body can learn of, or ask of, the running program. A body that needs it takes it as its
// first parameter.
struct Application {
  std::vector<std::string> arguments;  // The command line, the program's own path first.
  std::function<void()> request_exit;  // Ends the program with code 0. May be called on any thread.
  std::atomic<bool> start_path_taken = false;
};

}  // namespace pelko
