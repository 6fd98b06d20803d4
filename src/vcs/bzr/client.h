#pragma once

#include "vcs/bzr/program.h"
#include "vcs/client.h"

namespace pelko::bzr {

// Bazaar tells what a change did, and what it left in conflict, on its standard error alone.
inline const RunOptions kTellingRun = {.with_notices = true};

class BazaarClient : public Client {
 public:
  explicit BazaarClient(std::string root) : Client(kProgram, std::move(root)) {}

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

  // server.cpp
  std::string pull_changes(const Login& login) const override;
  std::string update_to(const std::string& rev, const Login& login) const override;
  void return_to_latest(const Login& login) const override;
  std::string push(const Login& login) const override;
  void clone(const std::string& address, const Login& login) const override;

 private:
  // Where the working tree's branch is, and so where the other branches are.
  enum class Layout {
    Standalone,  // In the copy, without a name. A switch to another branch destroys it.
    Colocated,   // In the copy, as one of several with names.
    Bound,       // In the copy, as the mirror of one that lies elsewhere, beside the others.
    Linked,      // Elsewhere, beside the others.
  };

  // A bare name could be read as an address ("lp:x") or as an alias for one (":parent").
  std::string operand(const std::string& file) const override { return "./" + file; }
  std::string remote_address() const override;
  std::string committed_bytes(const std::string& file) const override;
  void stage(const Texts& files, const Texts& new_files) const override;
  std::string record(const std::string& message, const Texts& files) const override;

  // Runs a step that can merge, and adds to its answer or its error where the sides of a file are kept that
  // is gone.
  std::string run_merging(const Texts& arguments, const Login& login = {}) const;
  bool merge_pending() const;
  // Where a command is given no revision it takes the branch's newest, which the tree need not be at.
  std::string tree_revision() const;
  std::optional<std::string> setting(const std::string& name) const;

  void require_no_pending_merge() const;
  Layout layout() const;
  Texts branch_names(Layout layout) const;
  // What a name on the list of branches stands for. Any other name is a location as it is.
  std::string location_of(const std::string& name, Layout layout) const;
  // Turns the standalone branch into a colocated one, named by its nickname.
  void name_main_line() const;
};

}  // namespace pelko::bzr
