/*
 * Writes a shell script that notes its arguments, each closed by a zero byte, and then renames the
 * note into place, so `next_arguments` never reads one that is half written.
 */
#include "support/recorder.h"

#include "platform/files.h"
#include "support/sandbox.h"

namespace pelko::test {

Recorder::Recorder(std::string path, const std::string& script) : path_(std::move(path)) {
  write_file(path_, R"(#!/bin/sh
for argument; do printf '%s\0' "$argument"; done >"$0.part"
/bin/mv "$0.part" "$0.arguments"
)" + script);
  platform::make_executable(path_);
}

Texts Recorder::next_arguments() const {
  const auto note = path_ + ".arguments";
  wait_until([&] { return platform::exists(note); });
  const auto bytes = platform::read_file(note);
  // The removal makes the next call wait for a new start.
  platform::remove_file(note);
  const auto arguments = split(bytes, {"\0", 1});
  // The last zero byte leaves an empty piece behind it, which is dropped.
  return {arguments.begin(), arguments.end() - 1};
}

}  // namespace pelko::test
