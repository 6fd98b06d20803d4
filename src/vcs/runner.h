#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/folder_lock.h"
#include "platform/process.h"
#include "platform/temporary_file.h"
#include "vcs/kind.h"
#include "vcs/records.h"

namespace pelko {

// One run of a client while it is being prepared, with what has to last until the client has ended.
struct ClientRun {
  platform::Launch launch;
  std::optional<platform::TemporaryFile> login_file;
  std::optional<platform::FolderLock> lock;

  // Before the caller's arguments, where they cannot fall behind a "--".
  void add_options(const Texts& options);
};

// How one system's client is started. Each client's folder has one.
struct ClientProgram {
  VcsKind kind;
  // The options and variables of every run.
  void (*prepare)(ClientRun&);
  // Hands a login over where other users cannot see it. Null for a client that takes none.
  void (*hand_over_login)(ClientRun&, const Credential&) = nullptr;
  // Null for a client that has only one name.
  std::string (*choose_program)() = nullptr;
  const char* version_argument = "--version";
};

struct RunOptions {
  Login login;
  // For a client that ends with an error code though all went well: its output counts, if there is any.
  bool accept_failed_output = false;
  // For a client that ends with code 0 though it failed: finds the error text in what it printed.
  std::optional<std::string> (*find_failure)(std::string_view output, std::string_view errors) = nullptr;
  // Keeps what the client says on standard error after its answer: some tell of a conflict only there.
  bool with_notices = false;
  // After it the client is stopped, and the run has failed.
  std::optional<std::chrono::milliseconds> time_limit;
};

std::string client_program(const ClientProgram& program);

// The first line that the program prints for the argument; none when it does not start or fails.
std::optional<std::string> probe_version(const std::string& program,
                                         const std::string& argument = "--version");

// Runs the client in the folder with its prompts switched off, and answers the bytes of its standard output.
// Throws the client's own error text when it fails.
std::string run_client(const ClientProgram& program, const std::string& folder, const Texts& arguments,
                       const RunOptions& options = {});

// A client's output as text that goes to the page, whole or as records. Throws for an amount that the page
// could not take.
std::string text_for_page(std::string output);

}  // namespace pelko
