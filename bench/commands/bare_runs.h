#pragma once

#include <string>
#include <vector>

#include "platform/process.h"
#include "ratio.h"

namespace pelko::bench {

// The client runs that a piece of work makes, to be repeated with nothing around them. They are recorded, not
// written down here, so that the baseline cannot drift away from what the commands do.
class BareRuns {
 public:
  // Does the work once, with a stand-in for `program` that takes its notes in the folder `scratch`.
  BareRuns(const std::string& program, const std::string& scratch, const Work& work);

  void operator()() const;

 private:
  std::vector<platform::Launch> launches_;
};

}  // namespace pelko::bench
