#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "vcs/records.h"
#include "vcs/runner.h"

namespace pelko {

// The operations on one working copy, in the way of its system's client. A failure is a thrown
// `CommandError`.
//
// Files are paths relative to the root, and each means that one file or folder, whatever characters it holds.
// The commands have checked that names and revisions are not blank and do not begin with "-".
class Client {
 public:
  virtual ~Client() = default;

  const std::string& root() const { return root_; }

  // The client's first version line; none when it does not run.
  std::optional<std::string> version() const;

  // --- Reading

  virtual std::vector<Change> working_status() const = 0;
  // The changes that can be told without asking a server.
  virtual std::vector<Change> local_changes() const { return working_status(); }
  // Adds what the client knows of the entries on disk in this folder: revision, tag, date, author.
  virtual void describe_entries(const std::string& /*folder*/, std::vector<TreeEntry>& /*entries*/) const {}

  virtual std::string current_branch() const = 0;
  virtual BranchList list_branches() const = 0;
  virtual Texts tags() const = 0;
  // Where the copy fetches from; none when it has no such place, or the client cannot tell.
  std::optional<std::string> remote_url() const;

  // Newest first; of the whole copy when there is no file.
  virtual std::vector<Commit> read_log(const std::optional<std::string>& file, std::size_t limit) const = 0;
  virtual Revision show_revision(const std::string& id) const = 0;
  virtual std::vector<BlameLine> blame(const std::string& file) const = 0;
  // The entries of a folder of the repository, in any order. An empty `rev` is the newest.
  virtual std::vector<TreeEntry> list_repository(const std::string& folder, const std::string& rev,
                                                 const Login& login) const = 0;

  // The bytes of the file as last committed; empty when there are none to be had.
  std::string read_base_text(const std::string& file) const;
  virtual std::string diff(const std::string& file) const = 0;
  // The bytes of a patch that holds every working change.
  virtual std::string patch() const = 0;

  // --- Changing the working copy. The texts answered are the client's output, or a sentence for the user.

  // `new_files` are those of `files` that are not under version control yet.
  virtual std::string commit(const std::string& message, const Texts& files, const Texts& new_files) const;
  virtual std::string revert(const Texts& files) const = 0;
  virtual void add_files(const Texts& files) const;
  // From version control and from the disk.
  virtual void remove_files(const Texts& files) const = 0;
  virtual void resolve(const Texts& files) const = 0;
  // `folder` is the one that the user is in (empty for the root), which counts where ignore lists are kept
  // per folder.
  virtual std::string ignore(const std::string& folder, const std::string& pattern) const = 0;

  virtual std::string switch_branch(const std::string& name) const = 0;
  // Makes the branch and switches to it.
  virtual std::string create_branch(const std::string& name) const = 0;
  virtual void tag(const std::string& name) const = 0;
  virtual std::string merge(const std::string& from) const = 0;

  // --- Talking to the server

  virtual std::string pull_changes(const Login& login) const = 0;
  // The common form updates the whole copy: few systems can update a part of it.
  virtual std::string update_paths(const Texts& /*files*/, const Login& login) const {
    return pull_changes(login);
  }
  virtual std::string update_to(const std::string& rev, const Login& login) const = 0;
  // Ends on the newest revision of the branch that the user was on.
  virtual void return_to_latest(const Login& login) const = 0;
  // The common form is that of a central system, which has nothing to send.
  virtual std::string push(const Login& login) const;

  // Throws the hint that says how an address is written, unless this is one.
  virtual void check_address(const std::string& address) const;
  // Checks out into `root()`, an absolute path whose parent folder exists.
  virtual void clone(const std::string& address, const Login& login) const = 0;

 protected:
  Client(const ClientProgram& program, std::string root) : program_(program), root_(std::move(root)) {}

  // The one door for paths: an argument that this client can only read as that very file.
  virtual std::string operand(const std::string& file) const = 0;
  // The fixed arguments, then "--" and the operand of each file.
  Texts args_with_paths(Texts fixed, const Texts& files) const;

  // Runs the client in the root. `try_run` answers none for a failure.
  std::string run(const Texts& arguments, const RunOptions& options = {}) const;
  std::string run_for_bytes(const Texts& arguments, const RunOptions& options = {}) const;
  std::optional<std::string> try_run(const Texts& arguments, const RunOptions& options = {}) const;
  // In the folder above the root, which a checkout has yet to make.
  void run_in_parent(const Texts& arguments, const Login& login) const;
  // For a question whose answer is one line: the output, trimmed.
  std::string ask(const Texts& arguments) const;

  virtual std::string remote_address() const = 0;
  virtual std::string committed_bytes(const std::string& file) const = 0;

  // The first step of a commit. The common form adds the new files and schedules the removal of those that
  // are gone from the disk.
  virtual void stage(const Texts& files, const Texts& new_files) const;
  // The second step. It never commits a change that `files` does not name.
  virtual std::string record(const std::string& message, const Texts& files) const = 0;
  // Whether `files` take in every versioned change, so that a pending merge may be committed whole.
  bool covers_every_change(const Texts& files) const;

 private:
  const ClientProgram& program_;
  std::string root_;
};

}  // namespace pelko
