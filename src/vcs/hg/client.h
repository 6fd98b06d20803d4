#pragma once

#include "vcs/client.h"
#include "vcs/hg/program.h"

namespace pelko::hg {

// A value from the page is joined to its option ("--rev=..."). Standing alone, one that begins like
// "--config" or "-R" would be read as that option.
class MercurialClient final : public Client {
 public:
  explicit MercurialClient(std::string root) : Client(kProgram, std::move(root)) {}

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
  // Without the prefix, a name such as "glob:*" would be a pattern.
  std::string operand(const std::string& file) const override { return "path:" + file; }
  std::string remote_address() const override;
  std::string committed_bytes(const std::string& file) const override;
  std::string record(const std::string& message, const Texts& files) const override;

  // Leaves out the files that were added and then deleted: one of them would make the whole commit fail.
  Texts without_vanished(const Texts& files) const;
  // The ids of the revisions that a query in Mercurial's own language selects.
  Texts revisions(const std::string& query) const;
  // The id of the branch's newest revision; none when no commit is on such a branch.
  std::optional<std::string> branch_tip(const std::string& name) const;
  // The branch from which `update_to` took the copy to where it is now, if it did.
  std::optional<std::string> branch_left() const;
};

}  // namespace pelko::hg
