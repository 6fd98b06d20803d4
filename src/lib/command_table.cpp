#include "lib/command_table.h"

#include <algorithm>

#include "lib/command_row.h"
#include "lib/commands/accounts.h"
#include "lib/commands/branching.h"
#include "lib/commands/changes.h"
#include "lib/commands/compare.h"
#include "lib/commands/desktop.h"
#include "lib/commands/history.h"
#include "lib/commands/new_version.h"
#include "lib/commands/projects.h"
#include "lib/commands/server.h"
#include "lib/commands/state.h"
#include "lib/commands/texts.h"

namespace pelko {
namespace {

using enum RunsOn;

constexpr std::array kCommands = {
    row<commands::repos>("repos", Worker),
    row<commands::add_repo>("add_repo", Worker, "path"),
    row<commands::remove_repo>("remove_repo", Worker, "path"),
    row<commands::discover>("discover", BlockingPool),

    row<commands::accounts>("accounts", Worker),
    row<commands::save_account>("save_account", Worker, "host", "user", "secret", "label"),
    row<commands::remove_account>("remove_account", Worker, "host", "user"),
    row<commands::local_logins>("local_logins", Worker),
    row<commands::set_repo_account>("set_repo_account", Worker, "path", "account"),

    row<commands::tools>("tools", Worker),
    row<commands::status>("status", Worker, "path"),
    row<commands::tree>("tree", Worker, "path", "sub"),

    row<commands::log>("log", Worker, "path", "limit"),
    row<commands::file_log>("file_log", Worker, "path", "file", "limit"),
    row<commands::show_revision>("show_revision", Worker, "path", "id"),
    row<commands::blame>("blame", Worker, "path", "file"),

    row<commands::base_text>("base_text", Worker, "path", "file"),
    row<commands::work_text>("work_text", Worker, "path", "file"),
    row<commands::diff>("diff", Worker, "path", "file"),
    row<commands::save_patch>("save_patch", Worker, "path", "dest"),

    row<commands::commit>("commit", Worker, "path", "message", "files", "newFiles"),
    row<commands::revert>("revert", Worker, "path", "files"),
    row<commands::add_files>("add_files", Worker, "path", "files"),
    row<commands::remove_files>("remove_files", Worker, "path", "files"),
    row<commands::resolve>("resolve", Worker, "path", "files"),
    row<commands::ignore>("ignore", Worker, "path", "pattern"),

    row<commands::branches>("branches", Worker, "path"),
    row<commands::tags>("tags", Worker, "path"),
    row<commands::switch_branch>("switch_branch", Worker, "path", "name", "create"),
    row<commands::tag>("tag", Worker, "path", "name"),
    row<commands::merge>("merge", Worker, "path", "from"),

    row<commands::update>("update", BlockingPool, "path"),
    row<commands::update_paths>("update_paths", BlockingPool, "path", "files"),
    row<commands::update_to>("update_to", BlockingPool, "path", "rev"),
    row<commands::push>("push", BlockingPool, "path"),
    row<commands::browse>("browse", BlockingPool, "path", "sub", "rev"),
    row<commands::clone>("clone", BlockingPool, "kind", "url", "dest"),

    row<commands::update_kind>("update_kind", MainThread),
    row<commands::install_update>("install_update", BlockingPool, "url", "sha256", "file"),

    row<commands::compare_tool>("compare_tool", Worker),
    row<commands::open_compare>("open_compare", Worker, "path", "file"),

    row<commands::startup_path>("startup_path", Worker),
    row<commands::install_shell_menu>("install_shell_menu", Worker),
    row<commands::open_link>("open_link", Worker, "url"),
};

}  // namespace

const Command* find_command(std::string_view name) {
  const auto* found = std::ranges::find(kCommands, name, &Command::name);
  return found == kCommands.end() ? nullptr : found;
}

}  // namespace pelko
