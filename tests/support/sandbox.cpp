/*
 * Gives a test a throwaway folder and a replaced process environment, and holds the helpers for
 * files, programs and waiting that other test support builds on. The constructor notes the outer
 * environment before it overwrites it, and the destructor puts it back and deletes the folder. The
 * environment belongs to the whole process, so sandboxes that overlap would have to end in reverse
 * order.
 */
#include "support/sandbox.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <thread>

#include <fmt/format.h>
#include <unistd.h>

#include "base/paths.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "platform/process.h"

namespace pelko::test {
namespace {

namespace fs = std::filesystem;

std::map<std::string, std::string> current_environment() {
  std::map<std::string, std::string> variables;
  for (char** setting = environ; *setting != nullptr; ++setting) {
    // Cuts at the first "=", so a value may hold more of them; an entry without one is skipped.
    if (const auto halves = split_first(*setting, "=")) variables.emplace(*halves);
  }
  return variables;
}

// Clears first, so that variables missing from the map are gone as well.
void replace_environment(const std::map<std::string, std::string>& variables) {
  ::clearenv();
  for (const auto& [name, value] : variables) set_variable(name, value);
}

}  // namespace

Sandbox::Sandbox()
    : root_(platform::real_path(join_path(platform::temporary_folder(), "pelko-test-XXXXXX"))),
      outer_environment_(current_environment()) {
  // `mkdtemp` writes the real name over the X's in `root_` itself, so `at` gives usable paths only
  // from here on.
  if (::mkdtemp(root_.data()) == nullptr) throw std::runtime_error("No folder for the sandbox.");
  for (const char* folder : {"home", "tmp", "bin"}) platform::create_folders(at(folder));
  // The sandbox's "bin" comes first on PATH, which is what lets `stand_in` replace a program. The
  // bus address names a socket that is not made here, so the user's session bus is out of reach.
  replace_environment({{"HOME", home()},
                       {"TMPDIR", at("tmp")},
                       {"PATH", at("bin") + ":/usr/bin:/bin"},
                       {"USER", "ann"},
                       {"LANG", "C.UTF-8"},
                       {"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + at("no-bus")}});
}

Sandbox::~Sandbox() {
  replace_environment(outer_environment_);
  std::error_code ignored;
  // The error code keeps a failed removal from throwing out of the destructor.
  fs::remove_all(root_, ignored);
}

std::string Sandbox::at(std::string_view relative) const { return join_path(root_, relative); }

std::string Sandbox::home(std::string_view relative) const { return join_path(at("home"), relative); }

std::string Sandbox::stand_in(const std::string& program, const std::string& script) const {
  auto path = at("bin/" + program);
  write_file(path, "#!/bin/sh\n" + script + "\n");
  fs::permissions(path, fs::perms::owner_all);
  return path;
}

void set_variable(const std::string& name, const std::string& value) {
  ::setenv(name.c_str(), value.c_str(), 1);
}

void unset_variable(const std::string& name) { ::unsetenv(name.c_str()); }

void write_file(const std::string& path, std::string_view bytes) {
  fs::create_directories(fs::path(path).parent_path());
  if (!(std::ofstream(path, std::ios::binary) << bytes)) throw std::runtime_error("Cannot write " + path);
}

Texts names_in(const std::string& folder) {
  Texts names;
  for (const auto& entry : platform::read_folder(folder)) names.push_back(entry.name);
  std::ranges::sort(names);
  return names;
}

// `command_line` must not be empty, as its first word is the program. The text of the exception
// carries both the output and the errors.
std::string run(const std::string& folder, const Texts& command_line, const std::string& input) {
  auto finished = platform::run_process({.program = command_line.front(),
                                         .arguments = {command_line.begin() + 1, command_line.end()},
                                         .folder = folder,
                                         .input = input});
  if (finished.exit_code == 0) return std::move(finished.output);
  throw std::runtime_error(
      fmt::format("{} failed:\n{}{}", fmt::join(command_line, " "), finished.output, finished.errors));
}

void wait_until(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline)
      throw std::runtime_error("The condition never came true.");
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

}  // namespace pelko::test
