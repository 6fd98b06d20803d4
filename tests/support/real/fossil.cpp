/*
 * Drives the real `fossil` program to set up and inspect a test's repository. `serve` turns the
 * seed folder into the first check-in and starts a server, and `check_out` clones from the address
 * that it answers. The other methods act on such a copy through its root. A command that fails
 * throws out of `run`, and the server lives as long as the client object.
 */
#include "support/real/fossil.h"

#include <algorithm>
#include <optional>

#include "platform/files.h"
#include "support/sandbox.h"
#include "support/server.h"

namespace pelko::test {
namespace {

// The user's name comes from the sandbox's USER.
class RealFossil : public RealClient {
 public:
  VcsKind kind() const override { return VcsKind::Fossil; }

  std::string serve(const std::string& seed, const std::string& place) override {
    const auto repository = place + "/project.fossil";
    platform::create_folders(place);
    run(place, {"fossil", "init", repository});
    // Visitors without a login act as "nobody", so these rights let the copies clone and push
    // without a password.
    run(place, {"fossil", "user", "capabilities", "nobody", "gio", "-R", repository});
    // `--force` is needed because the seed folder already holds files.
    run(seed, {"fossil", "open", "--force", repository});
    run(seed, {"fossil", "add", "."});
    run(seed, {"fossil", "commit", "-m", "First"});
    // A folder is served, as a single repository would answer to every address.
    server_.emplace([&](const std::string& port) {
      return Texts{"fossil", "server", "--localhost", "--nojail", "--port", port, place};
    });
    return "http://127.0.0.1:" + server_->port() + "/project";
  }

  void check_out(const std::string& address, const std::string& root) const override {
    platform::create_folders(root);
    // The clone lies beside the copy: root "/t/a" gets "/t/a.fossil", which keeps it out of the
    // working files.
    run(root, {"fossil", "clone", address, root + ".fossil"});
    run(root, {"fossil", "open", root + ".fossil"});
  }

  void add(const std::string& root, const std::string& file) const override {
    // The "./" keeps a name such as "-dash.txt" from being read as an option.
    run(root, {"fossil", "add", "./" + file});
  }

  void remove(const std::string& root, const std::string& file) const override {
    run(root, {"fossil", "rm", "--hard", "./" + file});
  }

  void commit(const std::string& root, const std::string& message) const override {
    // `--hash` compares contents, so an edit that leaves size and time alike is still found.
    run(root, {"fossil", "commit", "--hash", "--no-warnings", "-m", message});
    run(root, {"fossil", "push"});
  }

  void update(const std::string& root) const override { run(root, {"fossil", "update"}); }

  void step_back(const std::string& root) const override {
    run(root, {"fossil", "update", "--nosync", "prev"});
  }

  Texts uncommitted(const std::string& root) const override {
    auto paths = trimmed_lines(run(root, {"fossil", "changes", "--hash", "--no-classify", "--no-merge"}));
    if (contains(run(root, {"fossil", "changes"}), "MERGED_WITH")) paths.emplace_back(".");
    std::ranges::sort(paths);
    return paths;
  }

  bool is_ignored(const std::string& root, const std::string& file) const override {
    // `extras` lists the unversioned files that are not ignored, so the answer means something
    // only for a file that exists and is unversioned.
    return std::ranges::count(trimmed_lines(run(root, {"fossil", "extras"})), file) == 0;
  }

  std::string current_branch(const std::string& root) const override {
    return std::string(trim(run(root, {"fossil", "branch", "current"})));
  }

  bool has_tag(const std::string& root, const std::string& name) const override {
    // Asks for the tags of the current check-in alone, so a tag on another one is not found.
    return std::ranges::count(trimmed_lines(run(root, {"fossil", "tag", "list", "current"})), name) > 0;
  }

 private:
  std::optional<Server> server_;
};

}  // namespace

std::unique_ptr<RealClient> real_fossil() { return std::make_unique<RealFossil>(); }

}  // namespace pelko::test
