#include "support/real/cvs.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/paths.h"
#include "platform/files.h"
#include "platform/process.h"
#include "support/sandbox.h"
#include "support/server.h"

namespace pelko::test {
namespace {

// "cvs pserver" serves one connection on its standard streams, and needs something to listen for it.
constexpr const char* kListener = R"(
import socket, subprocess, sys
listener = socket.create_server(("127.0.0.1", int(sys.argv[1])))
while True:
    with listener.accept()[0] as peer:
        subprocess.Popen(sys.argv[2:], stdin=peer, stdout=peer)
)";

std::string cvs(const std::string& folder, Texts arguments) {
  arguments.insert(arguments.begin(), {"cvs", "-fq"});
  return run(folder, arguments);
}

std::string system_user() { return std::string(trim(run("/", {"id", "-un"}))); }

// The paths to which an update would give one of these letters. A conflict makes that run fail.
Texts paths_marked(const std::string& root, std::string_view letters) {
  const auto check =
      platform::run_process({.program = "cvs", .arguments = {"-fnq", "update"}, .folder = root});
  Texts paths;
  for (const auto line : lines(check.output)) {
    if (line.find(' ') == 1 && contains(letters, line.substr(0, 1))) paths.emplace_back(line.substr(2));
  }
  std::ranges::sort(paths);
  return paths;
}

class RealCvs : public RealClient {
 public:
  VcsKind kind() const override { return VcsKind::Cvs; }

  // Only for root does CVS look at the environment. Its annotations keep eight characters.
  std::string author() const override {
    const auto user = system_user();
    return user == "root" ? "ann" : user.substr(0, 8);
  }

  std::string serve(const std::string& seed, const std::string& place) override {
    cvs(seed, {"-d", place, "init"});
    const auto cvs_root = open(place);
    cvs(seed, {"-d", cvs_root, "import", "-m", "First", "project", "vendor", "start"});
    // The import's own names would be a branch and a tag that no scenario has made.
    cvs(seed, {"-d", cvs_root, "rtag", "-dB", "vendor", "project"});
    cvs(seed, {"-d", cvs_root, "rtag", "-d", "start", "project"});
    return cvs_root + " project";
  }

  void check_out(const std::string& address, const std::string& root) const override {
    cvs(std::string(*parent_path(root)),
        {"-d", std::string(first_word(address)), "checkout", "-d", std::string(*last_name(root)), "project"});
  }

  void add(const std::string& root, const std::string& file) const override {
    cvs(root, {"add", "--", file});
  }

  void remove(const std::string& root, const std::string& file) const override {
    cvs(root, {"remove", "-f", "--", file});
  }

  void commit(const std::string& root, const std::string& message) const override {
    cvs(root, {"commit", "-m", message});
  }

  // CVS ends with code 1 over a conflict.
  void update(const std::string& root) const override {
    platform::run_process({.program = "cvs", .arguments = {"-fq", "update"}, .folder = root});
  }

  // The first revision of every file, which the import made.
  void step_back(const std::string& root) const override { cvs(root, {"update", "-r", "1.1"}); }

  Texts uncommitted(const std::string& root) const override { return paths_marked(root, "MARC"); }

  bool is_ignored(const std::string& root, const std::string& file) const override {
    return std::ranges::count(paths_marked(root, "?"), file) == 0;
  }

  std::string current_branch(const std::string& root) const override {
    const auto status = cvs(root, {"status", "notes.txt"});
    const auto field = [&](std::string_view name) { return first_word(trim(after_last(status, name))); };
    if (field("Sticky Date:") != "(none)") return std::string(field("Sticky Date:"));
    return std::string(field("Sticky Tag:") == "(none)" ? "HEAD" : field("Sticky Tag:"));
  }

  bool has_tag(const std::string& root, const std::string& name) const override {
    return contains(cvs(root, {"log", "-h"}), "\t" + name + ": ");
  }

 private:
  // Answers the CVS root under which the repository can be reached.
  virtual std::string open(const std::string& place) { return place; }
};

class RealCvsPserver : public RealCvs {
 public:
  std::string author() const override { return "ann"; }

 private:
  std::string open(const std::string& place) override {
    auto user = system_user();
    const auto scratch = place + "-scratch";
    platform::create_folders(scratch);
    // The server refuses to work as root.
    if (user == "root") {
      user = "nobody";
      run(place, {"chown", "-R", user, place, scratch});
      run(place, {"chmod", "a+x", ".."});
    }
    write_file(place + "/CVSROOT/passwd", fmt::format("ann::{}\n", user));
    server_.emplace([&](const std::string& port) {
      return Texts{"python3", "-c", kListener, port, "cvs", "-fT", scratch, "--allow-root=" + place,
                   "pserver"};
    });
    return fmt::format(":pserver:ann@127.0.0.1:{}{}", server_->port(), place);
  }

  std::optional<Server> server_;
};

}  // namespace

std::unique_ptr<RealClient> real_cvs() { return std::make_unique<RealCvs>(); }

std::unique_ptr<RealClient> real_cvs_pserver() { return std::make_unique<RealCvsPserver>(); }

}  // namespace pelko::test
