#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace pelko {

// The failure of a command: one text meant for the user, which reaches the page unchanged.
class CommandError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Runs a step whose failure is expected and dropped. Answers its value or none; for a step without a value,
// whether it succeeded.
template <class Step>
auto attempt(Step&& step) {
  using Value = std::invoke_result_t<Step>;
  using Outcome = std::conditional_t<std::is_void_v<Value>, bool, std::optional<Value>>;
  try {
    if constexpr (std::is_void_v<Value>) {
      step();
      return true;
    } else {
      return Outcome(step());
    }
  } catch (const CommandError&) {
    return Outcome();
  }
}

// Runs a step, and puts "LEAD: " before the text of its failure.
template <class Step>
auto with_lead(const std::string& lead, Step&& step) {
  try {
    return step();
  } catch (const CommandError& error) {
    throw CommandError(lead + ": " + error.what());
  }
}

}  // namespace pelko
