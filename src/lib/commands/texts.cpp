#include "lib/commands/texts.h"

#include <fmt/format.h>

#include "platform/files.h"
#include "vcs/clients.h"
#include "vcs/containment.h"

namespace pelko::commands {
namespace {

constexpr std::uint64_t kMaxTextSize = 3'000'000;
constexpr std::size_t kSniffedBytes = 8'000;
constexpr const char* kNotText = "This file is too big or not text.";

std::string as_added_lines(std::string_view text) {
  std::string added;
  for (const auto line : lines(text)) added += fmt::format("+{}\n", line);
  return added;
}

}  // namespace

std::string base_text(const std::string& path, const std::string& file) {
  return text_for_page(client_at(path)->read_base_text(file));
}

std::string work_text(const std::string& path, const std::string& file) {
  const auto full_path = working_file_path(require_working_copy(path).root, file);
  // The file may grow between a look at its size and the read, so the read itself stops.
  auto bytes = attempt([&] { return platform::read_file_start(full_path, kMaxTextSize); }).value_or("");
  if (bytes.size() > kMaxTextSize || bytes.find('\0') < kSniffedBytes) throw CommandError(kNotText);
  return to_text(std::move(bytes));
}

std::string diff(const std::string& path, const std::string& file) {
  const auto client = client_at(path);
  require_relative(file);
  auto difference = attempt([&] { return client->diff(file); }).value_or("");
  if (!is_blank(difference)) return difference;
  return as_added_lines(platform::read_text_file(path_inside(client->root(), file)).value_or(""));
}

std::string save_patch(const std::string& path, const std::string& dest) {
  const auto patch = client_at(path)->patch();
  if (is_blank(patch)) throw CommandError("There are no changes to put in a patch.");
  platform::replace_file(dest, patch);
  return "Patch saved: " + dest;
}

}  // namespace pelko::commands
