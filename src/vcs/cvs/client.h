#pragma once

#include "vcs/client.h"
#include "vcs/cvs/log_parsers.h"
#include "vcs/cvs/program.h"

namespace pelko::cvs {

// The name under which the main line is listed among the branches.
inline constexpr std::string_view kMainLine = "HEAD";

class CvsClient final : public Client {
 public:
  explicit CvsClient(std::string root) : Client(kProgram, std::move(root)) {}

  std::vector<Change> working_status() const override;
  std::vector<Change> local_changes() const override;
  void describe_entries(const std::string& folder, std::vector<TreeEntry>& entries) const override;

  std::string current_branch() const override;
  BranchList list_branches() const override;
  Texts tags() const override;

  std::vector<Commit> read_log(const std::optional<std::string>& file, std::size_t limit) const override;
  Revision show_revision(const std::string& id) const override;
  std::vector<BlameLine> blame(const std::string& file) const override;
  std::vector<TreeEntry> list_repository(const std::string& folder, const std::string& rev,
                                         const Login& login) const override;

  std::string diff(const std::string& file) const override;
  std::string patch() const override;

  std::string revert(const Texts& files) const override;
  void add_files(const Texts& files) const override;
  void remove_files(const Texts& files) const override;
  void resolve(const Texts& files) const override;
  std::string ignore(const std::string& folder, const std::string& pattern) const override;

  std::string switch_branch(const std::string& name) const override;
  std::string create_branch(const std::string& name) const override;
  void tag(const std::string& name) const override;
  std::string merge(const std::string& from) const override;

  std::string pull_changes(const Login& login) const override;
  std::string update_paths(const Texts& files, const Login& login) const override;
  std::string update_to(const std::string& rev, const Login& login) const override;
  void return_to_latest(const Login& login) const override;

  void check_address(const std::string& address) const override;
  void clone(const std::string& address, const Login& login) const override;

 private:
  // CVS knows no patterns, and "--" keeps a name from being read as an option.
  std::string operand(const std::string& file) const override { return file; }
  std::string remote_address() const override;
  std::string committed_bytes(const std::string& file) const override;
  std::string record(const std::string& message, const Texts& files) const override;

  // Runs a command that only reads, and answers its bytes.
  std::string query(Texts arguments, const Login& login = {}) const;
  // The options that select the state as of a commit; none when this is no commit's id.
  std::optional<Texts> as_of_commit(const std::string& id, const Login& login) const;
  SymbolicNames cvs_tags(const Login& login = {}) const;
  void require_known_name(const std::string& name, const Login& login = {}) const;
  void require_unused_name(const std::string& name) const;
  void require_server() const;
  // Neither a visit to an old state nor a tag or date that the copy sticks to, which nothing can follow.
  void require_on_branch() const;
  void require_at_latest() const;

  // Adds a folder that CVS does not know yet, after those above it.
  void add_folder(const std::string& folder) const;
  // Updates the files, or the whole copy when there are none.
  std::string update(const Texts& options, const Texts& files, const Login& login) const;
  // Takes the whole copy to what the options select. `home` is the branch to come back to, if this is a
  // visit.
  std::string move_to(const Texts& options, const std::optional<std::string>& home, const Login& login) const;
  void go_to_branch(const std::string& name, const Login& login) const;
};

}  // namespace pelko::cvs
