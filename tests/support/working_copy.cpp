/*
 * Builds the scene for tests on a working copy: a server with known first files, and copies
 * checked out from it. Commands go through `on_copy` and `error_on_copy`, which fill in the
 * current `root`, so a test that assigns `root` moves its later calls to that folder.
 * `commit_from` plays a colleague with the real client alone.
 */
#include "support/working_copy.h"

#include <fmt/format.h>

#include "base/paths.h"
#include "platform/files.h"
#include "vcs/working_copy.h"

namespace pelko::test {

Files first_files() {
  Files files = {{"A.txt", "capital\n"}, {"notes.txt", "one\ntwo\nthree\n"}, {"src/main.c", "int main;\n"}};
  for (const auto& name : kAwkwardNames) files[name] = "I am " + name + "\n";
  return files;
}

Files files_in(const std::string& root) {
  Files files;
  for (const auto& entry : platform::read_folder(root)) {
    const auto path = join_path(root, entry.name);
    if (is_admin_name(entry.name)) continue;
    if (entry.is_folder) {
      // The inner paths are relative to the subfolder, so "main.c" found in "src" becomes
      // "src/main.c".
      for (const auto& [inner, content] : files_in(path)) files[join_path(entry.name, inner)] = content;
    } else {
      files[entry.name] = platform::read_file(path);
    }
  }
  return files;
}

States states_of(const Json& records) {
  States states;
  for (const Json& record : records) states[record.at("path")] = record.at("state");
  return states;
}

WorkingCopyTest::WorkingCopyTest(std::unique_ptr<RealClient> (*make_real_client)())
    : real(make_real_client()), address(serve_first_files()) {
  // Stands in the body and not in the initialiser list: `root` is declared before `copies_`, which
  // `fresh_copy` counts up and which must have its zero by then.
  root = fresh_copy();
}

Json WorkingCopyTest::on_copy(const std::string& command, Json arguments) {
  arguments["path"] = root;
  return call(command, arguments);
}

std::string WorkingCopyTest::error_on_copy(const std::string& command, Json arguments) {
  arguments["path"] = root;
  return error_of(command, arguments);
}

void WorkingCopyTest::commit_changes(const std::string& message) {
  Texts ticked;
  for (const auto& [path, state] : changes()) {
    if (state != "untracked" && state != "outdated") ticked.push_back(path);
  }
  on_copy("commit", {{"message", message}, {"files", ticked}, {"newFiles", Texts()}});
}

std::string WorkingCopyTest::in_copy(std::string_view file) const { return join_path(root, file); }

std::string WorkingCopyTest::read(std::string_view file) const { return platform::read_file(in_copy(file)); }

std::string WorkingCopyTest::fresh_copy() {
  auto copy = at(fmt::format("cöpy {}", ++copies_));
  real->check_out(address, copy);
  return copy;
}

void WorkingCopyTest::commit_from(const std::string& copy, const std::string& file,
                                  const std::optional<std::string>& bytes) {
  const auto path = join_path(copy, file);
  if (!bytes) {
    real->remove(copy, file);
  } else {
    // Asked before the write, which makes the file exist. A file that was there already is taken
    // as versioned and is not added again.
    const bool is_new = !platform::exists(path);
    write_file(path, *bytes);
    if (is_new) real->add(copy, file);
  }
  real->commit(copy, "Theirs");
}

std::string WorkingCopyTest::serve_first_files() {
  for (const auto& [path, content] : first_files()) write_file(at("seed/" + path), content);
  return real->serve(at("seed"), at("server"));
}

}  // namespace pelko::test
