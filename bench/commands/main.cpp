// Measures the commands against their baselines, and prints a row of the README's table for each.
// GoogleTest only lends its sandbox and its filter: a miss is printed, and fails nothing.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "bare_runs.h"
#include "platform/files.h"
#include "ratio.h"
#include "support/real/bzr.h"
#include "support/real/cvs.h"
#include "support/real/fossil.h"
#include "support/real/git.h"
#include "support/real/hg.h"
#include "support/real/svn.h"
#include "support/working_copy.h"

namespace pelko::bench {
namespace {

using namespace test;

std::string numbered_file(int number) { return fmt::format("part-{}/file-{}.txt", number / 100, number); }

class Commands : public CommandTest {
 protected:
  // A working copy of that many files, one in a hundred of them changed.
  std::string make_copy(RealClient& real, int files) {
    for (int i = 0; i < files; ++i) write_file(at("seed/" + numbered_file(i)), fmt::format("File {}\n", i));
    auto root = at("copy");
    real.check_out(real.serve(at("seed"), at("server")), root);
    for (int i = 0; i < files; i += 100) write_file(root + "/" + numbered_file(i), "Changed by hand\n");
    return root;
  }

  Work command(const std::string& name, const Json& arguments) {
    return [this, name, text = arguments.dump()] {
      const auto answer = start(name, text).get();
      if (!answer.ok) throw std::runtime_error(answer.text);
    };
  }

  void against_bare_runs(const std::string& label, VcsKind kind, const Work& work, double limit) {
    const BareRuns bare(std::string(program_name(kind)), at("bare"), work);
    print_ratio(label, work, "the same client runs in sequence, bare", std::cref(bare), limit);
  }

  static Work own_command(const std::string& folder, const Texts& command_line) {
    return [=] {
      platform::run_process({.program = command_line[0],
                             .arguments = {command_line.begin() + 1, command_line.end()},
                             .folder = folder});
    };
  }

  static Work find(const Texts& arguments) {
    return [=] { platform::run_process({.program = "find", .arguments = arguments}); };
  }
};

TEST_F(Commands, GitStatusAndTree) {
  const Json top = {{"path", make_copy(*real_git(), 50'000)}, {"sub", ""}};
  // Git reads a file anew for as long as its index is no younger than the file.
  wait_until([second = std::time(nullptr)] { return std::time(nullptr) > second + 1; });
  run(top["path"], {"git", "status"});
  against_bare_runs("`status`, Git, 50,000 files with 500 changed", VcsKind::Git, command("status", top),
                    1.15);
  against_bare_runs("`tree`, the same", VcsKind::Git, command("tree", top), 1.15);
}

struct OwnStatus {
  std::unique_ptr<RealClient> (*real)();
  // What the user would type instead.
  Texts command_line;
};

class EachKind : public Commands, public testing::WithParamInterface<OwnStatus> {};

TEST_P(EachKind, Status) {
  const auto real = GetParam().real();
  const auto root = make_copy(*real, 5'000);
  const auto& typed = GetParam().command_line;
  // As with Git's index, a file changed within the second of the client's last look is read again until a
  // later look has noted it.
  wait_until([second = std::time(nullptr)] { return std::time(nullptr) > second + 1; });
  own_command(root, typed)();
  print_ratio(fmt::format("`status`, {}, 5,000 files with 50 changed", display_name(real->kind())),
              command("status", {{"path", root}}), fmt::format("`{}`", fmt::join(typed, " ")),
              own_command(root, typed), 1.3);
}

INSTANTIATE_TEST_SUITE_P(, EachKind,
                         testing::Values(OwnStatus{&real_git, {"git", "status", "--porcelain"}},
                                         OwnStatus{&real_svn, {"svn", "status"}},
                                         OwnStatus{&real_hg, {"hg", "status"}},
                                         OwnStatus{&real_cvs, {"cvs", "-nq", "update"}},
                                         OwnStatus{&real_bzr, {"brz", "status", "--short"}},
                                         OwnStatus{&real_fossil, {"fossil", "changes", "--differ"}}));

TEST_F(Commands, GitLogAndBlame) {
  // 2,000 commits, of which 200 add 30 lines each to the one file.
  std::string stream;
  std::string text;
  for (int i = 0; i < 2'000; ++i) {
    stream +=
        fmt::format("commit refs/heads/main\ncommitter Ann <ann@example.org> {} +0000\n", 1'700'000'000 + i);
    stream += fmt::format("data <<END\nChange number {}\nEND\n", i);
    if (i % 10 != 0) continue;
    for (int line = 0; line < 30; ++line) text += fmt::format("  total += part({}, {});\n", i, line);
    stream += fmt::format("M 644 inline long.c\ndata <<END\n{}END\n", text);
  }
  const auto root = at("copy");
  run("", {"git", "init", "--initial-branch=main", root});
  run(root, {"git", "fast-import"}, stream);
  run(root, {"git", "reset", "--hard"});

  const Json arguments = {{"path", root}, {"limit", 2'000}, {"file", "long.c"}};
  against_bare_runs("`log` of 2,000 commits, Git", VcsKind::Git, command("log", arguments), 1.3);
  against_bare_runs("`blame` of 6,000 lines, Git", VcsKind::Git, command("blame", arguments), 1.3);
}

TEST_F(Commands, TreeOfChangedFiles) {
  const auto real = real_git();
  const auto tree_of = [&](int files) {
    const auto root = at(std::to_string(files));
    const auto write_all = [&](const char* text) {
      for (int i = 0; i < files; ++i) write_file(fmt::format("{}/file-{}.txt", root, i), text);
    };
    write_all("Old\n");
    run(root, {"sh", "-c", "git init && git add -A && git -c gc.auto=0 commit -m First"});
    write_all("Changed\n");
    return command("tree", {{"path", root}, {"sub", ""}});
  };
  print_ratio("`tree` of a folder of 20,000 changed files", tree_of(20'000), "the same with 2,000",
              tree_of(2'000), 12);
}

TEST_F(Commands, CvsTree) {
  const auto root = make_copy(*real_cvs(), 100'000);
  print_ratio("CVS `tree`, 100,000 files", command("tree", {{"path", root}, {"sub", ""}}),
              "`find` reading every file's time", find({root, "-printf", "%T@\n"}), 2);
}

TEST_F(Commands, Discover) {
  for (int i = 0; i < 50'000; ++i) {
    const auto folder = home(fmt::format("{}/{}/{}", i / 2'500, i / 50, i));
    platform::create_folders(i % 500 == 0 ? folder + "/.git" : folder);
  }
  print_ratio("`discover`, 50,000 folders", command("discover", Json::object()),
              "`find` over the same folders", find({home(), "-name", ".git"}), 2);
}

}  // namespace
}  // namespace pelko::bench
