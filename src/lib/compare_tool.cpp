#include "lib/compare_tool.h"

#include <algorithm>
#include <functional>

#include "base/paths.h"
#include "base/text.h"
#include "platform/environment.h"
#include "platform/files.h"

namespace pelko {
namespace {

// Of those that are set. An empty value would lead into whatever folder Pelko was started in.
Texts folders_named_by(const Texts& variables) {
  Texts folders;
  for (const auto& variable : variables) {
    if (auto folder = platform::environment_variable(variable).value_or(""); !folder.empty())
      folders.push_back(std::move(folder));
  }
  return folders;
}

// The greatest name first.
Texts app_images_in(const std::string& folder) {
  Texts images;
  attempt([&] {
    for (const auto& entry : platform::read_folder(folder)) {
      const auto name = is_utf8(entry.name) ? lower_case(entry.name) : "";
      if (name.starts_with("tandrelview") && name.ends_with(".appimage"))
        images.push_back(join_path(folder, entry.name));
    }
  });
  std::ranges::sort(images, std::greater());
  return images;
}

Texts candidates() {
  Texts paths;
  for (const char* name : {"tandrelview.exe", "tandrelview"}) {
    for (const auto& folder : platform::search_path()) paths.push_back(join_path(folder, name));
  }
  for (const auto& home : folders_named_by({"USERPROFILE", "HOME"}))
    std::ranges::move(app_images_in(join_path(home, "Applications")), std::back_inserter(paths));
  for (const auto& folder : folders_named_by({"LOCALAPPDATA", "ProgramFiles", "ProgramFiles(x86)"})) {
    paths.push_back(join_path(folder, "Tandrelview/Tandrelview.exe"));
    paths.push_back(join_path(folder, "Programs/Tandrelview/Tandrelview.exe"));
  }
  paths.emplace_back("/Applications/Tandrelview.app/Contents/MacOS/Tandrelview");
  paths.emplace_back("/usr/bin/tandrelview");
  return paths;
}

}  // namespace

std::optional<std::string> find_compare_tool() {
  const auto paths = candidates();
  const auto found = std::ranges::find_if(paths, platform::is_file);
  if (found == paths.end()) return std::nullopt;
  return *found;
}

}  // namespace pelko
