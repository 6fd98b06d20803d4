#pragma once

#include <string>

#include "base/text.h"

namespace pelko::test {

// A stand-in program at any path, which notes the arguments that it is started with.
class Recorder {
 public:
  // `script` is shell text that it runs afterwards.
  explicit Recorder(std::string path, const std::string& script = "");

  const std::string& path() const { return path_; }

  // Waits for a start that has not been asked about yet.
  Texts next_arguments() const;

 private:
  std::string path_;
};

}  // namespace pelko::test
