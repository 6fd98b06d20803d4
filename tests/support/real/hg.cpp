/*
 * Drives the real `hg` program for tests. `serve` commits the seed, clones it without working
 * files and serves the clone over HTTP, and the copies pull from it and push to it. `update` does
 * not use `run` for its second step, because that step may end with a failure code; the other
 * commands throw when they fail.
 */
#include "support/real/hg.h"

#include <algorithm>

#include "platform/environment.h"
#include "platform/process.h"
#include "support/sandbox.h"
#include "support/server.h"

namespace pelko::test {
namespace {

class RealMercurial final : public RealClient {
 public:
  RealMercurial() {
    write_file(platform::home_folder().value_or("") + "/.hgrc", "[ui]\nusername = ann <ann@example.org>\n");
  }

  VcsKind kind() const override { return VcsKind::Mercurial; }

  std::string serve(const std::string& seed, const std::string& place) override {
    run(seed, {"hg", "init"});
    run(seed, {"hg", "commit", "--addremove", "-m", "First"});
    run(seed, {"hg", "clone", "--noupdate", ".", place});
    // Without these settings `hg serve` would refuse pushes, and would ask for an encrypted
    // connection.
    write_file(place + "/.hg/hgrc", "[web]\nallow-push = *\npush_ssl = false\n");
    server_.emplace([&](const std::string& port) {
      return Texts{"hg", "serve", "--repository", place, "--address", "127.0.0.1", "--port", port};
    });
    return "http://127.0.0.1:" + server_->port() + "/";
  }

  void check_out(const std::string& address, const std::string& root) const override {
    run("", {"hg", "clone", address, root});
  }

  void add(const std::string& root, const std::string& file) const override {
    // The "path:" prefix takes the name literally, from the root of the copy, so "[A].txt" is no
    // pattern and "-dash.txt" no option.
    run(root, {"hg", "add", "path:" + file});
  }

  void remove(const std::string& root, const std::string& file) const override {
    run(root, {"hg", "remove", "path:" + file});
  }

  void commit(const std::string& root, const std::string& message) const override {
    run(root, {"hg", "commit", "-m", message});
    // Without `--new-branch`, `hg` refuses to push a named branch that the server does not have.
    run(root, {"hg", "push", "--new-branch"});
  }

  void update(const std::string& root) const override {
    run(root, {"hg", "pull"});
    // Ends with code 1 over a conflict.
    platform::run_process({.program = "hg",
                           .arguments = {"update", "--noninteractive", "--config", "ui.merge=:merge"},
                           .folder = root});
  }

  // `p1(.)` is the first parent of the commit that the copy stands on.
  void step_back(const std::string& root) const override { run(root, {"hg", "update", "--rev", "p1(.)"}); }

  Texts uncommitted(const std::string& root) const override {
    auto paths = trimmed_lines(run(root, {"hg", "status", "-mard", "--no-status"}));
    // `p2()` is the second parent of the working copy, an empty set unless a merge is pending.
    if (!run(root, {"hg", "log", "-r", "p2()"}).empty()) paths.emplace_back(".");
    std::ranges::sort(paths);
    return paths;
  }

  bool is_ignored(const std::string& root, const std::string& file) const override {
    // The command succeeds either way, so the answer lies in whether it prints the file.
    return !run(root, {"hg", "status", "--ignored", "path:" + file}).empty();
  }

  std::string current_branch(const std::string& root) const override {
    return std::string(trim(run(root, {"hg", "branch"})));
  }

  bool has_tag(const std::string& root, const std::string& name) const override {
    return std::ranges::count(trimmed_lines(run(root, {"hg", "tags", "--quiet"})), name) > 0;
  }

 private:
  std::optional<Server> server_;
};

}  // namespace

std::unique_ptr<RealClient> real_hg() { return std::make_unique<RealMercurial>(); }

}  // namespace pelko::test
