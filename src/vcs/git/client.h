#pragma once

#include "vcs/client.h"
#include "vcs/git/parsers.h"
#include "vcs/git/program.h"

namespace pelko::git {

class GitClient final : public Client {
 public:
  explicit GitClient(std::string root) : Client(kProgram, std::move(root)) {}

  // reading.cpp
  std::vector<Change> working_status() const override;
  std::vector<Commit> read_log(const std::optional<std::string>& file, std::size_t limit) const override;
  Revision show_revision(const std::string& id) const override;
  std::vector<BlameLine> blame(const std::string& file) const override;
  std::vector<TreeEntry> list_repository(const std::string& folder, const std::string& rev,
                                         const Login& login) const override;
  std::string diff(const std::string& file) const override;
  std::string patch() const override;

  // changing.cpp
  std::string revert(const Texts& files) const override;
  void remove_files(const Texts& files) const override;
  void resolve(const Texts& files) const override;
  std::string ignore(const std::string& folder, const std::string& pattern) const override;

  // branching.cpp
  std::string current_branch() const override;
  BranchList list_branches() const override;
  Texts tags() const override;
  std::string switch_branch(const std::string& name) const override;
  std::string create_branch(const std::string& name) const override;
  void tag(const std::string& name) const override;
  std::string merge(const std::string& from) const override;
  std::string update_to(const std::string& rev, const Login& login) const override;
  void return_to_latest(const Login& login) const override;

  // server.cpp
  std::string pull_changes(const Login& login) const override;
  std::string push(const Login& login) const override;
  void clone(const std::string& address, const Login& login) const override;

 private:
  // Not GIT_LITERAL_PATHSPECS: the user's hooks would inherit it, and their patterns match nothing.
  std::string operand(const std::string& file) const override { return ":(literal)" + file; }
  std::string remote_address() const override;
  std::string committed_bytes(const std::string& file) const override;
  void stage(const Texts& files, const Texts& new_files) const override;
  std::string record(const std::string& message, const Texts& files) const override;

  std::string status_bytes() const;
  // The status of these files and of all below these folders. The paths are bytes, fit to be handed back.
  std::vector<StatusEntry> status_within(const Texts& files) const;
  // The old names of the renamed files, but for those under which a new file stands by now.
  Texts vacated_paths(const std::vector<StatusEntry>& entries) const;
  void require_no_stranded_commits() const;
};

}  // namespace pelko::git
