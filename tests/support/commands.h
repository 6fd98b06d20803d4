#pragma once

#include <future>
#include <string>

#include "lib/dispatcher.h"
#include "shell/json.h"
#include "support/sandbox.h"

namespace pelko::test {

using shell::Json;

// A test that calls commands through the dispatcher, as the page does.
class CommandTest : public Sandbox {
 protected:
  // Starts the command with the arguments as they stand, and does not wait.
  std::future<shell::Answer> start(const std::string& command, const std::string& arguments);

  // The value that the command answers. Throws, and so fails the test, when it answers an error.
  Json call(const std::string& command, const Json& arguments = Json::object());

  // The error that the command answers. Throws when it succeeds.
  std::string error_of(const std::string& command, const Json& arguments = Json::object());

  Application application;

 private:
  Dispatcher dispatcher_{application};
};

// One text member of every object in the list.
Texts column(const Json& list, const std::string& key);

}  // namespace pelko::test
