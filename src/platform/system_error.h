#pragma once

#include <system_error>

#include "base/command_error.h"

namespace pelko::platform {

// What the functions of this layer throw. Its text is the system's own, with nothing added.
class SystemError : public CommandError {
 public:
  explicit SystemError(std::error_code code) : CommandError(code.message()), code_(code) {}
  explicit SystemError(std::errc code) : SystemError(std::make_error_code(code)) {}

  std::error_code code() const { return code_; }

 private:
  std::error_code code_;
};

}  // namespace pelko::platform
