#pragma once

#include <functional>
#include <string>

namespace pelko::bench {

using Work = std::function<void()>;

// Times the two in turns, so that a busy moment of the machine falls on both, and prints the ratio of their
// medians as a row of a Markdown table.
void print_ratio(const std::string& label, const Work& work, const std::string& baseline_label,
                 const Work& baseline, double limit);

}  // namespace pelko::bench
