#pragma once

#include "vcs/client.h"
#include "vcs/svn/arguments.h"
#include "vcs/svn/parsers.h"
#include "vcs/svn/program.h"

namespace pelko::svn {

// Branches are named by their URL relative to the repository, without escapes: "^/trunk", "^/branches/a b".
class SvnClient final : public Client {
 public:
  explicit SvnClient(std::string root) : Client(kProgram, std::move(root)) {}

  // reading.cpp
  std::vector<Change> working_status() const override;
  void describe_entries(const std::string& folder, std::vector<TreeEntry>& entries) const override;
  std::vector<Commit> read_log(const std::optional<std::string>& file, std::size_t limit) const override;
  Revision show_revision(const std::string& id) const override;
  std::vector<BlameLine> blame(const std::string& file) const override;
  std::string diff(const std::string& file) const override;
  std::string patch() const override;

  // committing.cpp
  std::string commit(const std::string& message, const Texts& files, const Texts& new_files) const override;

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

  // server.cpp
  std::vector<TreeEntry> list_repository(const std::string& folder, const std::string& rev,
                                         const Login& login) const override;
  std::string pull_changes(const Login& login) const override;
  std::string update_paths(const Texts& files, const Login& login) const override;
  std::string update_to(const std::string& rev, const Login& login) const override;
  void return_to_latest(const Login& login) const override;
  void clone(const std::string& address, const Login& login) const override;

 private:
  std::string operand(const std::string& file) const override { return pegged(local_path(file)); }

  // reading.cpp
  std::string remote_address() const override;
  std::string committed_bytes(const std::string& file) const override;
  // An item of "svn info" for the root, as it is or as it was at a revision.
  std::string root_info(const std::string& item, const std::string& revision = "",
                        const Login& login = {}) const;
  std::vector<Item> status_items() const;
  std::vector<PropertyChange> property_changes() const;

  // committing.cpp
  void stage(const Texts& files, const Texts& new_files) const override;
  // Takes each of the files alone, and a folder without what it holds.
  std::string record(const std::string& message, const Texts& files) const override;
  Texts property_changes_to_commit() const;

  // changing.cpp
  void forget_undone_merge() const;
  // svn skips a file that is in conflict, leaves it where it was, and reports success.
  void require_no_conflicts() const;

  // branching.cpp
  bool exists_on_server(const std::string& branch) const;
  Texts names_below(const std::string& folder) const;
  std::optional<std::string> branch_origin() const;
  void copy_on_server(const std::string& destination, const std::string& message) const;

  // server.cpp
  // Runs a step that brings paths to another revision. svn ends well though it left some where they were, as
  // it does for one in the way of an incoming folder; its summary then tells of them, and this fails.
  std::string moving_run(const Texts& arguments, const Login& login = {}) const;
  // Whether the copy holds just what this revision does, apart from the user's changes.
  bool matches_revision(const std::string& revision) const;
  // A commit leaves all that it did not touch at the older revision, and svn then refuses to merge or to
  // commit a folder. This updates the copy, or only these of its paths, but only where that changes no file.
  void level_revisions(const std::vector<Item>& only = {}) const;
};

}  // namespace pelko::svn
