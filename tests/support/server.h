#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/text.h"
#include "platform/linux/child.h"

namespace pelko::test {

// A program that listens on a free loopback port while the object lives, and must stay in the foreground.
class Server {
 public:
  // Returns once the port takes connections.
  explicit Server(const std::function<Texts(const std::string& port)>& command_line);

  const std::string& port() const { return port_; }

 private:
  std::string port_;
  std::optional<platform::Child> child_;
};

}  // namespace pelko::test
