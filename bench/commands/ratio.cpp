#include "ratio.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include <fmt/format.h>

namespace pelko::bench {
namespace {

constexpr int kRounds = 21;

double milliseconds_of(const Work& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

}  // namespace

void print_ratio(const std::string& label, const Work& work, const std::string& baseline_label,
                 const Work& baseline, double limit) {
  std::vector<double> times;
  std::vector<double> baseline_times;
  for (int round = 0; round < kRounds; ++round) {
    times.push_back(milliseconds_of(work));
    baseline_times.push_back(milliseconds_of(baseline));
  }
  const double ratio = median(times) / median(baseline_times);
  fmt::print("| {} | {:.0f} ms | {}: {:.0f} ms | {:.2f} x{} | {} x |\n", label, median(times), baseline_label,
             median(baseline_times), ratio, ratio > limit ? " (**miss**)" : "", limit);
}

}  // namespace pelko::bench
