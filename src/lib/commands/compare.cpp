#include "lib/commands/compare.h"

#include <algorithm>
#include <chrono>

#include "base/paths.h"
#include "lib/compare_tool.h"
#include "platform/files.h"
#include "platform/private_folder.h"
#include "platform/process.h"
#include "vcs/clients.h"
#include "vcs/containment.h"

namespace pelko::commands {
namespace {

// It is never removed: the tool may still be reading from it long after Pelko has ended.
std::string new_compare_folder() {
  using namespace std::chrono;
  const auto now = duration_cast<milliseconds>(system_clock::now().time_since_epoch());
  const auto stamp = std::to_string(std::max(now, milliseconds::zero()).count());
  auto folder = join_path(platform::private_temporary_folder("pelko-compare"), stamp);
  platform::create_folders(folder);
  return folder;
}

}  // namespace

std::optional<std::string> compare_tool() {
  const auto tool = find_compare_tool();
  if (!tool) return std::nullopt;
  return to_text(*tool);
}

void open_compare(const std::string& path, const std::string& file) {
  const auto tool = find_compare_tool();
  if (!tool) throw CommandError("Tandrelview is not installed on this computer.");
  const auto client = client_at(path);
  const auto working_file = working_file_path(client->root(), file);

  const auto left = join_path(new_compare_folder(), last_name(file).value_or("file"));
  platform::replace_file(left, client->read_base_text(file));

  const bool deleted = !platform::is_file(working_file);
  const auto right = deleted ? left + ".deleted" : working_file;
  if (deleted) attempt([&] { platform::replace_file(right, ""); });

  with_lead("Tandrelview did not start", [&] {
    platform::start_process(*tool, {left, right, "--label", file + " (last commit)", "--label",
                                    file + (deleted ? " (deleted)" : " (working copy)")});
  });
}

}  // namespace pelko::commands
