/*
 * Drives the real `git` program for tests. `serve` commits the seed, clones it to a bare
 * repository and puts a daemon in front of that; the copies made by `check_out` then pull from it
 * and push to it. Steps that must work go through `run`, which throws, while questions answered by
 * an exit code go through `succeeds`.
 */
#include "support/real/git.h"

#include <algorithm>

#include "platform/environment.h"
#include "platform/process.h"
#include "support/sandbox.h"
#include "support/server.h"

namespace pelko::test {
namespace {

bool succeeds(const std::string& root, const Texts& arguments) {
  return platform::run_process({.program = "git", .arguments = arguments, .folder = root}).exit_code == 0;
}

class RealGit final : public RealClient {
 public:
  // Needs the sandbox's HOME in place already, as the settings go into the home folder, where
  // later runs of Git read them.
  RealGit() {
    set_variable("GIT_CONFIG_NOSYSTEM", "1");
    write_file(platform::home_folder().value_or("") + "/.gitconfig",
               "[user]\nname = ann\nemail = ann@example.org\n[init]\ndefaultBranch = main\n");
  }

  VcsKind kind() const override { return VcsKind::Git; }

  std::string serve(const std::string& seed, const std::string& place) override {
    // Pelko takes a "git://" address only for the "@" in it.
    const std::string name = "/project@server";
    run(seed, {"git", "init"});
    run(seed, {"git", "add", "--all"});
    run(seed, {"git", "commit", "-m", "First"});
    run(seed, {"git", "clone", "--bare", ".", place + name});
    server_.emplace([&](const std::string& port) {
      // `Server` still holds the port while the daemon starts, so the daemon needs `--reuseaddr`
      // to bind it as well. `--enable=receive-pack` admits pushes without a login.
      return Texts{"git",         "daemon",       "--listen=127.0.0.1",    "--port=" + port,
                   "--reuseaddr", "--export-all", "--enable=receive-pack", "--base-path=" + place};
    });
    return "git://127.0.0.1:" + server_->port() + name;
  }

  void check_out(const std::string& address, const std::string& root) const override {
    run("", {"git", "clone", address, root});
  }

  void add(const std::string& root, const std::string& file) const override {
    // `--literal-pathspecs` keeps "[A].txt" from being a pattern, and "--" keeps "-dash.txt" from
    // being an option.
    run(root, {"git", "--literal-pathspecs", "add", "--", file});
  }

  void remove(const std::string& root, const std::string& file) const override {
    run(root, {"git", "--literal-pathspecs", "rm", "--", file});
  }

  void commit(const std::string& root, const std::string& message) const override {
    run(root, {"git", "commit", "--all", "-m", message});
    // Naming HEAD pushes the current branch under its own name, even when it has no upstream yet.
    run(root, {"git", "push", "origin", "HEAD"});
  }

  void update(const std::string& root) const override {
    // Git will not merge into an edited file, but it will bring the edits back over what it merged.
    const bool edited = !run(root, {"git", "status", "--porcelain", "--untracked-files=no"}).empty();
    if (edited) run(root, {"git", "stash"});
    run(root, {"git", "pull", "--no-rebase"});
    // A conflict makes `stash pop` end with a failure code, which is dropped here; `run` would
    // throw.
    if (edited) succeeds(root, {"stash", "pop"});
  }

  void step_back(const std::string& root) const override {
    run(root, {"git", "checkout", "--quiet", "--detach", "HEAD~1"});
  }

  Texts uncommitted(const std::string& root) const override {
    const auto status = run(root, {"git", "status", "-z", "--no-renames", "--untracked-files=no"});
    Texts paths;
    // The explicit length makes the separator one zero byte, as a plain "\0" would be taken for
    // empty text. A field " M notes.txt" loses its two state letters and the blank, and leaves
    // "notes.txt".
    for (const auto field : split(status, {"\0", 1})) {
      if (!field.empty()) paths.emplace_back(field.substr(3));
    }
    // MERGE_HEAD exists only while a merge waits for its commit.
    if (succeeds(root, {"rev-parse", "--verify", "MERGE_HEAD"})) paths.emplace_back(".");
    std::ranges::sort(paths);
    return paths;
  }

  bool is_ignored(const std::string& root, const std::string& file) const override {
    return succeeds(root, {"check-ignore", "--", file});
  }

  std::string current_branch(const std::string& root) const override {
    return std::string(trim(run(root, {"git", "rev-parse", "--abbrev-ref", "HEAD"})));
  }

  bool has_tag(const std::string& root, const std::string& name) const override {
    return succeeds(root, {"show-ref", "--verify", "refs/tags/" + name});
  }

 private:
  std::optional<Server> server_;
};

}  // namespace

std::unique_ptr<RealClient> real_git() { return std::make_unique<RealGit>(); }

}  // namespace pelko::test
