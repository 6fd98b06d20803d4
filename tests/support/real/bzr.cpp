/*
 * Drives the real `brz` program for scenarios that need a Bazaar repository and a second person
 * working on it. `serve` turns the seed into a branch, pushes it to a new place and serves it on
 * loopback; `check_out` then branches from that address, and `commit` and `update` exchange work
 * with it. The working-copy methods run `brz` in the given root and read its text output.
 */
#include "support/real/bzr.h"

#include <algorithm>
#include <optional>

#include "platform/files.h"
#include "platform/process.h"
#include "support/sandbox.h"
#include "support/server.h"

namespace pelko::test {
namespace {

class RealBazaar : public RealClient {
 public:
  // Bazaar takes the author of commits from this variable, so they do not depend on the machine's
  // user.
  RealBazaar() { set_variable("BRZ_EMAIL", "ann <ann@example.org>"); }

  VcsKind kind() const override { return VcsKind::Bazaar; }

  std::string serve(const std::string& seed, const std::string& place) override {
    platform::create_folders(place);
    run(seed, {"brz", "init"});
    run(seed, {"brz", "add"});
    run(seed, {"brz", "commit", "-m", "First"});
    // Pushes the history alone, as the served branch needs no working files.
    run(seed, {"brz", "push", "--no-tree", place + "/trunk"});
    server_.emplace([&](const std::string& port) {
      return Texts{"brz", "serve", "--allow-writes", "--listen=127.0.0.1", "--port=" + port, "-d", place};
    });
    return "bzr://127.0.0.1:" + server_->port() + "/trunk";
  }

  void check_out(const std::string& address, const std::string& root) const override {
    run("", {"brz", "branch", address, root});
  }

  void add(const std::string& root, const std::string& file) const override {
    // The "./" keeps a file name that starts with a dash from being read as an option.
    run(root, {"brz", "add", "./" + file});
  }

  void remove(const std::string& root, const std::string& file) const override {
    run(root, {"brz", "remove", "--no-backup", "./" + file});
  }

  void commit(const std::string& root, const std::string& message) const override {
    run(root, {"brz", "commit", "-m", message});
    // A commit in a branch stays local, so it is pushed to the branch it came from.
    // `--no-remember` keeps this from being saved as the push location.
    run(root, {"brz", "push", "--no-remember", ":parent"});
  }

  // Bazaar ends with code 1 over a conflict.
  void update(const std::string& root) const override {
    platform::run_process({.program = "brz", .arguments = {"pull"}, .folder = root});
  }

  // Revision -2 is the one before the last, so the branch needs at least two.
  void step_back(const std::string& root) const override { run(root, {"brz", "update", "--revision=-2"}); }

  Texts uncommitted(const std::string& root) const override {
    Texts paths;
    // The path starts at the fifth column: " M  notes.txt" gives "notes.txt". A line with "P"
    // stands for a pending merge, which concerns the whole tree and is reported as ".".
    const auto status = run(root, {"brz", "status", "--short", "--versioned", "--no-classify"});
    for (const auto line : lines(status)) {
      // "C   Text conflict in notes.txt": the file has a line of its own.
      if (!line.starts_with('C')) paths.emplace_back(line.starts_with('P') ? "." : line.substr(4));
    }
    std::ranges::sort(paths);
    return paths;
  }

  bool is_ignored(const std::string& root, const std::string& file) const override {
    return std::ranges::count(trimmed_lines(run(root, {"brz", "ls", "-R", "--ignored"})), file) > 0;
  }

  std::string current_branch(const std::string& root) const override {
    return std::string(trim(run(root, {"brz", "nick"})));
  }

  bool has_tag(const std::string& root, const std::string& name) const override {
    // The space after the name keeps "v1" from matching a tag "v10".
    return contains(run(root, {"brz", "tags"}), name + " ");
  }

 private:
  // Empty until `serve` has run; serving again replaces the earlier server.
  std::optional<Server> server_;
};

}  // namespace

std::unique_ptr<RealClient> real_bzr() { return std::make_unique<RealBazaar>(); }

}  // namespace pelko::test
