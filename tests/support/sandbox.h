#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "base/text.h"

namespace pelko::test {

// A test with a home, a temporary folder and an environment of its own, so that it sees nothing of the user's
// settings, logins or proxy, and leaves nothing behind.
class Sandbox : public testing::Test {
 protected:
  Sandbox();
  ~Sandbox() override;

  // A path in the sandbox, and in its "home" folder.
  std::string at(std::string_view relative) const;
  std::string home(std::string_view relative = "") const;

  // Puts a shell script first on the search path, in place of the program of that name. Answers its path.
  std::string stand_in(const std::string& program, const std::string& script) const;

 private:
  std::string root_;
  std::map<std::string, std::string> outer_environment_;
};

void set_variable(const std::string& name, const std::string& value);
void unset_variable(const std::string& name);

// Makes the missing folders too.
void write_file(const std::string& path, std::string_view bytes);

// The names in the folder, sorted.
Texts names_in(const std::string& folder);

// Runs a program directly and answers its output. Throws, and so fails the test, when the program fails.
std::string run(const std::string& folder, const Texts& command_line, const std::string& input = "");

// Throws when the condition does not come true within a minute.
void wait_until(const std::function<bool()>& condition);

}  // namespace pelko::test
