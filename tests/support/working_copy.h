#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "support/commands.h"
#include "support/real_client.h"

namespace pelko::test {

using Files = std::map<std::string, std::string>;   // Path and content.
using States = std::map<std::string, std::string>;  // Path and state word.

// Names that a client might read as an option, a pattern or a revision, or misprint.
inline const Texts kAwkwardNames = {"-dash.txt",   "[A].txt",        "größe.txt",
                                    "icon@2x.txt", "süb dir/in.txt", "with blank.txt"};

// What the first commit holds: the awkward names, and "A.txt", "notes.txt" and "src/main.c".
Files first_files();

// The working files in and below the folder.
Files files_in(const std::string& root);

// The state of each of the changes or entries in an answer.
States states_of(const Json& records);

// A test on a working copy of `first_files`, checked out by the real client from a real server.
class WorkingCopyTest : public CommandTest {
 protected:
  // Takes the factory: a real client writes into the home folder, so it must be made inside the sandbox.
  explicit WorkingCopyTest(std::unique_ptr<RealClient> (*make_real_client)());

  // `call` and `error_of`, with the root as `path`.
  Json on_copy(const std::string& command, Json arguments = Json::object());
  std::string error_on_copy(const std::string& command, Json arguments = Json::object());

  States changes() { return states_of(on_copy("status")["changes"]); }
  // Ticks what the commit dialog ticks by itself, and commits.
  void commit_changes(const std::string& message);

  std::string in_copy(std::string_view file) const;
  void write(std::string_view file, std::string_view bytes) const { write_file(in_copy(file), bytes); }
  std::string read(std::string_view file) const;

  // A further working copy, fresh from the server. Answers its root.
  std::string fresh_copy();
  // Commits and sends, from the further copy, the file with these bytes, or its removal when there are none.
  void commit_from(const std::string& copy, const std::string& file, const std::optional<std::string>& bytes);

  const std::unique_ptr<RealClient> real;
  const std::string address;
  std::string root;

 private:
  std::string serve_first_files();

  int copies_ = 0;
};

// The scenarios that every kind must pass. Each kind's real client instantiates them.
class EveryKind : public WorkingCopyTest,
                  public testing::WithParamInterface<std::unique_ptr<RealClient> (*)()> {
 protected:
  EveryKind() : WorkingCopyTest(GetParam()) {}
};

}  // namespace pelko::test
