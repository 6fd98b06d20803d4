#pragma once

#include <optional>

#include <sys/types.h>

#include "platform/process.h"

namespace pelko::platform {

// A started program, in a session of its own. One that nobody waited for is killed with the object.
//
// It is started by posix_spawn: GLib can only leave the terminal behind by forking, which copies the page
// tables of the whole window for every client run.
class Child {
 public:
  struct Streams {
    int input;
    int output;
    int errors;
  };

  Child(const Launch& launch, Streams streams);
  ~Child();
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  // The exit code; none when the program was killed.
  std::optional<int> wait();

 private:
  pid_t id_ = 0;
};

}  // namespace pelko::platform
