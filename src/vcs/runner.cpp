#include "vcs/runner.h"

#include <fmt/format.h>

#include "vcs/logins/address.h"

namespace pelko {
namespace {

std::map<std::string, std::string> common_environment() {
  return {
      {"GIT_TERMINAL_PROMPT", "0"},
      // Empty, it also keeps Git from the password window that SSH_ASKPASS or its settings name.
      {"GIT_ASKPASS", ""},
      {"HGPLAIN", "1"},
      // Without a terminal, ssh would ask through a window instead.
      {"SSH_ASKPASS_REQUIRE", "never"},
      // English messages for the parsers. Under plain "C", svn and brz fail on names beyond ASCII.
      {"LC_ALL", "C.UTF-8"},
      {"LANGUAGE", ""},
  };
}

platform::Finished run_installed(VcsKind kind, const platform::Launch& launch) {
  try {
    return platform::run_process(launch);
  } catch (const platform::ProgramNotFound&) {
    throw CommandError(
        fmt::format("{} ({}) is not installed. Install it first (Settings > Programs and menu shows how).",
                    display_name(kind), program_name(kind)));
  }
}

// Some clients repeat the server's address as it was written.
[[noreturn]] void fail_with(std::string_view clients_text) {
  throw CommandError(text_for_page(without_passwords(clients_text)));
}

}  // namespace

void ClientRun::add_options(const Texts& options) {
  launch.arguments.insert(launch.arguments.begin(), options.begin(), options.end());
}

std::string client_program(const ClientProgram& program) {
  return program.choose_program != nullptr ? program.choose_program()
                                           : std::string(program_name(program.kind));
}

std::optional<std::string> probe_version(const std::string& program, const std::string& argument) {
  const auto finished =
      attempt([&] { return platform::run_process({.program = program, .arguments = {argument}}); });
  if (!finished || finished->exit_code != 0) return std::nullopt;
  const auto printed = trimmed_lines(to_text(finished->output.empty() ? finished->errors : finished->output));
  return printed.empty() ? "" : printed.front();
}

std::string run_client(const ClientProgram& program, const std::string& folder, const Texts& arguments,
                       const RunOptions& options) {
  ClientRun run{.launch = {.program = client_program(program),
                           .arguments = arguments,
                           .folder = folder,
                           .environment = common_environment(),
                           .time_limit = options.time_limit}};
  program.prepare(run);
  if (options.login && program.hand_over_login != nullptr) program.hand_over_login(run, *options.login);

  auto finished = run_installed(program.kind, run.launch);
  // What a killed client printed is cut short, and must not pass for its answer.
  if (!finished.exit_code) {
    throw CommandError(fmt::format("{} was stopped before it had finished.", display_name(program.kind)));
  }
  if (finished.exit_code == 0 && options.find_failure != nullptr) {
    if (auto failure = options.find_failure(finished.output, finished.errors)) {
      fail_with(*failure);
    }
  }
  if (finished.exit_code == 0 && options.with_notices && !is_blank(finished.errors)) {
    // A line's leading blanks belong to it, as in " M  a.txt".
    const auto output = trim_end(finished.output);
    return fmt::format("{}{}{}", output, output.empty() ? "" : "\n", trim_end(finished.errors));
  }
  if (finished.exit_code == 0 || (options.accept_failed_output && !is_blank(finished.output))) {
    return std::move(finished.output);
  }
  fail_with(trim(is_blank(finished.errors) ? finished.output : finished.errors));
}

std::string text_for_page(std::string output) {
  constexpr std::size_t kMegabytes = 32;
  if (output.size() <= kMegabytes << 20) return to_text(std::move(output));
  throw CommandError(fmt::format("The answer is too big to show (more than {} MB).", kMegabytes));
}

}  // namespace pelko
