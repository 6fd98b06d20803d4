#include "bare_runs.h"

#include <filesystem>

#include <fmt/format.h>

#include "platform/environment.h"
#include "platform/files.h"
#include "support/sandbox.h"

namespace pelko::bench {
namespace {

Texts nul_ended_texts(const std::string& path) {
  const auto bytes = platform::read_file(path);
  const auto pieces = split(bytes, std::string_view("\0", 1));
  return {pieces.begin(), pieces.end() - 1};
}

platform::Launch noted_launch(const std::string& program, const std::string& note) {
  platform::Launch launch{.program = program, .arguments = nul_ended_texts(note + "/arguments")};
  for (const auto& setting : nul_ended_texts(note + "/environment")) {
    launch.environment.emplace(split_first(setting, "=").value());
  }
  launch.environment.erase("PATH");
  launch.folder = launch.environment.at("PWD");
  return launch;
}

}  // namespace

BareRuns::BareRuns(const std::string& program, const std::string& scratch, const Work& work) {
  const auto stand_in = scratch + "/" + program;
  test::write_file(stand_in, fmt::format(R"(#!/bin/sh
note=$(mktemp -d '{}/note-XXXXXX')
env -0 >"$note/environment"
printf '%s\0' "$@" >"$note/arguments"
exec '{}' "$@"
)",
                                         scratch, platform::find_program(program).value()));
  std::filesystem::permissions(stand_in, std::filesystem::perms::owner_all);

  const auto search_path = platform::environment_variable("PATH").value();
  test::set_variable("PATH", scratch + ":" + search_path);
  work();
  test::set_variable("PATH", search_path);

  for (const auto& name : test::names_in(scratch)) {
    if (name.starts_with("note-")) launches_.push_back(noted_launch(program, scratch + "/" + name));
  }
  std::filesystem::remove_all(scratch);
}

void BareRuns::operator()() const {
  for (const auto& launch : launches_) platform::run_process(launch);
}

}  // namespace pelko::bench
