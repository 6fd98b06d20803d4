/*
 * Drives the real `svn` program against a repository behind `svnserve`. `serve` creates the
 * repository, sets its access and its hook, starts the server, and only then makes the layout and
 * imports the seed through it, so those commits pass the hook as well. `commit` needs no separate
 * push, as it goes straight to the server.
 */
#include "support/real/svn.h"

#include <algorithm>

#include "support/sandbox.h"
#include "support/server.h"

namespace pelko::test {
namespace {

// svnserve records no author for a commit that is made without a login.
constexpr const char* kNameTheAuthor = R"(#!/bin/sh
printf ann | /usr/bin/svnadmin setrevprop "$1" -t "$2" svn:author /dev/stdin
)";

std::string operand(const std::string& file) { return "./" + file + "@"; }

class RealSvn final : public RealClient {
 public:
  VcsKind kind() const override { return VcsKind::Svn; }

  std::string serve(const std::string& seed, const std::string& place) override {
    run("", {"svnadmin", "create", place});
    write_file(place + "/conf/svnserve.conf", "[general]\nanon-access = write\n");
    write_file(place + "/hooks/pre-commit", kNameTheAuthor);
    run(place, {"chmod", "+x", "hooks/pre-commit"});
    server_.emplace([&](const std::string& port) {
      return Texts{"svnserve", "--daemon", "--foreground", "--listen-host", "127.0.0.1", "--listen-port",
                   port,       "--root",   place};
    });
    const auto top = "svn://127.0.0.1:" + server_->port();
    // Comes before the import, so that "First" is the newest commit.
    run("", {"svn", "mkdir", "-m", "Layout", top + "/branches", top + "/tags"});
    run("", {"svn", "import", "-m", "First", seed, top + "/trunk"});
    return top + "/trunk";
  }

  void check_out(const std::string& address, const std::string& root) const override {
    run("", {"svn", "checkout", address, root});
  }

  void add(const std::string& root, const std::string& file) const override {
    run(root, {"svn", "add", operand(file)});
  }

  void remove(const std::string& root, const std::string& file) const override {
    run(root, {"svn", "delete", operand(file)});
  }

  void commit(const std::string& root, const std::string& message) const override {
    run(root, {"svn", "commit", "-m", message});
  }

  void update(const std::string& root) const override {
    run(root, {"svn", "update", "--non-interactive", "--accept", "postpone"});
  }

  void step_back(const std::string& root) const override {
    // After a commit the root keeps the revision that it had before.
    run(root, {"svn", "update"});
    // `PREV` is the revision before the one in which the root last changed, counted from what the
    // update above has just fetched.
    run(root, {"svn", "update", "-r", "PREV"});
  }

  Texts uncommitted(const std::string& root) const override {
    const auto output = run(root, {"svn", "status", "-q"});
    Texts paths;
    for (const auto line : lines(output)) {
      // Seven state columns and a blank come before the path, which therefore begins at index 8. A
      // ">" in the seventh column begins the explanation of a tree conflict, which is no path.
      if (line.size() > 8 && line[7] == ' ' && line[6] != '>') paths.emplace_back(line.substr(8));
    }
    std::ranges::sort(paths);
    return paths;
  }

  bool is_ignored(const std::string& root, const std::string& file) const override {
    return run(root, {"svn", "status", operand(file)}).starts_with('I');
  }

  std::string branch_name(const std::string& name) const override { return "^/branches/" + name; }

  std::string current_branch(const std::string& root) const override {
    // The address comes percent-encoded: a branch "süb" would read "s%C3%BCb" without the
    // decoding.
    return percent_decode(trim(run(root, {"svn", "info", "--show-item", "relative-url"})));
  }

  bool has_tag(const std::string& root, const std::string& name) const override {
    // `svn ls` puts a slash after a folder, so the tag "v1" is listed as "v1/".
    return std::ranges::count(trimmed_lines(run(root, {"svn", "ls", "^/tags"})), name + "/") > 0;
  }

 private:
  std::optional<Server> server_;
};

}  // namespace

std::unique_ptr<RealClient> real_svn() { return std::make_unique<RealSvn>(); }

}  // namespace pelko::test
