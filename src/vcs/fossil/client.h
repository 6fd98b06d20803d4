#pragma once

#include <unordered_set>

#include "vcs/client.h"
#include "vcs/fossil/program.h"

namespace pelko::fossil {

class FossilClient : public Client {
 public:
  explicit FossilClient(std::string root) : Client(kProgram, std::move(root)) {}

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
  void add_files(const Texts& files) const override;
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
  std::string operand(const std::string& file) const override;
  std::string remote_address() const override;
  std::string committed_bytes(const std::string& file) const override;
  std::string record(const std::string& message, const Texts& files) const override;

  bool merge_pending() const;
  // The versioned files, with those scheduled for addition or removal, and the folders above them.
  std::unordered_set<std::string> known_paths() const;
  // Throws when one of these files, or a file below one of these folders, has content that is nowhere else.
  void require_no_edits(const Texts& paths) const;

  // Runs a question that writes nothing without the checkout's lock, which would make it wait for every look
  // at the files. Where the database is busy it fails at once, and is asked again under the lock.
  std::string ask_beside_others(const Texts& arguments) const;
  // Runs a merge or an update with "--dry-run", and answers its plan.
  std::string dry_run(const Texts& arguments) const;
  // Runs "update" with these options, unless it would keep only one side of a file that it cannot merge.
  std::string update(const Texts& options) const;
  bool is_branch(const std::string& name) const;
  std::string version_named(const std::string& name) const;
  // The branch from which `update_to` led to the present check-in.
  std::optional<std::string> branch_left() const;
  void forget_branch_left() const;
};

}  // namespace pelko::fossil
