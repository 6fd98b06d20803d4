#include "lib/store_file.h"

#include <fmt/format.h>

#include "base/paths.h"
#include "config/app.h"
#include "lib/store_format.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "platform/folder_lock.h"

namespace pelko {
namespace {

std::string store_folder() { return platform::app_data_folder(config::kIdentifier); }

std::string read_store_file() { return platform::read_file_if_present(store_path()).value_or(""); }

// A copy, not a move: a kill before the save must still leave the old file in its place.
void keep_invalid_store(const std::string& content) {
  for (int number = 1;; ++number) {
    const auto path = fmt::format("{}.invalid-{}", store_path(), number);
    if (!platform::link_info(path)) return platform::replace_file(path, content);
  }
}

void save_store(const Store& store) { platform::replace_file(store_path(), format_store(store)); }

}  // namespace

std::string store_path() { return join_path(store_folder(), "pelko.json"); }

Store load_store() { return parse_store(attempt(&read_store_file).value_or("")).value_or(Store()); }

void change_store(const std::function<Save(Store&)>& change) {
  const platform::FolderLock lock(store_folder());
  const auto content = read_store_file();
  const auto loaded = parse_store(content);
  auto store = loaded.value_or(Store());
  if (change(store) == Save::No) return;
  if (!loaded) keep_invalid_store(content);
  save_store(store);
}

}  // namespace pelko
