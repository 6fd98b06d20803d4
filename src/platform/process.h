#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system_error.h"

namespace pelko::platform {

// One start of a program. No shell is involved, and the program gets no terminal and no descriptor but its
// three standard streams.
struct Launch {
  std::string program;  // A path, or a name to look for on the search path.
  std::vector<std::string> arguments;
  std::string folder;                              // Empty for our own.
  std::map<std::string, std::string> environment;  // Set on top of our own.
  std::string input;
  std::optional<std::chrono::milliseconds> time_limit;  // After it, the program and its children are killed.
};

// The path under which a program can open its `input` as a file.
extern const std::string_view kInputAsFile;

struct Finished {
  std::optional<int> exit_code;  // None when the program was killed.
  std::string output;
  std::string errors;
};

// Told apart from a missing working folder, for which the system gives the same code.
class ProgramNotFound : public SystemError {
 public:
  ProgramNotFound() : SystemError(std::errc::no_such_file_or_directory) {}
};

std::optional<std::string> find_program(const std::string& name);

// Waits for the program to end. Throws when it cannot be started.
Finished run_process(const Launch& launch);

// Runs a program on our own standard streams and waits for it. Answers whether it ended with code 0.
bool run_attached(const std::string& program, const std::vector<std::string>& arguments);

// Starts a program on our own standard streams and leaves it running, also after we have ended.
void start_process(const std::string& program, const std::vector<std::string>& arguments = {});

// The file from which this process was started.
std::optional<std::string> own_program();

}  // namespace pelko::platform
