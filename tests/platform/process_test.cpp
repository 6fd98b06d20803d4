/*
 * Runs small shell scripts through run_process and checks what they see and what is left of them:
 * outputs, descriptors, session, children and temporary files. The sandbox gives each test paths
 * of its own, which also serve to recognise its processes.
 */
#include "platform/process.h"

#include <fcntl.h>
#include <sys/wait.h>

#include "platform/files.h"
#include "platform/linux/posix.h"
#include "platform/temporary_file.h"
#include "support/sandbox.h"

namespace pelko::test {
namespace {

using namespace testing;
using platform::run_process;
using Process = Sandbox;

platform::Launch script(const std::string& text) { return {.program = "sh", .arguments = {"-c", text}}; }

TEST_F(Process, ReadsBothOutputsAtOnceAndLeavesNoZombie) {
  // The script fills the error pipe before it reads any input. A million bytes exceed what a pipe
  // holds by default, so serving the pipes one after another would hang.
  auto launch = script("head -c 1000000 /dev/zero >&2; cat; exit 3");
  launch.input = std::string(1'000'000, 'x');
  const auto finished = run_process(launch);
  EXPECT_EQ(finished.exit_code, 3);
  EXPECT_EQ(finished.output, launch.input);
  EXPECT_EQ(finished.errors.size(), 1'000'000U);
  // -1 means that no child is left at all; a running one would give 0 and a zombie its id.
  EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
}

TEST_F(Process, GetsNoDescriptorOfOursAndASessionWithoutTerminal) {
  // Opened without O_CLOEXEC, so a started program would inherit it unless it is closed on the
  // way.
  const platform::Descriptor inheritable(::open("/dev/null", O_RDONLY));
  EXPECT_EQ(run_process(script("ls /proc/$$/fd")).output, "0\n1\n2\n");
  // Its id, its session and its terminal.
  const auto printed = run_process(script("cut -d' ' -f1,6,7 /proc/$$/stat")).output;
  // A session id equal to the process id means that the shell leads a session of its own.
  EXPECT_THAT(words(printed), ElementsAre(_, first_word(printed), "0"));
}

TEST_F(Process, IsKilledWithItsChildrenAtTheTimeLimit) {
  auto launch = script("sleep 600 & wait");
  launch.time_limit = std::chrono::milliseconds(200);
  // The sleep inherits this variable, so the search through /proc below finds it even after its
  // parent is gone.
  launch.environment["MARK"] = at("mark");
  EXPECT_EQ(run_process(launch).exit_code, std::nullopt);
  wait_until(
      [&] { return run_process(script("grep -lsF " + at("mark") + " /proc/*/environ")).output.empty(); });
}

TEST_F(Process, IsNotStartedWithATextCutShort) {
  using namespace std::string_literals;
  // As a C string the name would end at the zero byte and touch would create "a", which is checked
  // below.
  EXPECT_THROW(run_process({.program = "touch", .arguments = {at("a\0b"s)}}), platform::SystemError);
  EXPECT_THROW(platform::replace_file(at("a\0b"s), ""), platform::SystemError);
  EXPECT_FALSE(platform::exists(at("a")));
  EXPECT_FALSE(platform::exists(at("home\0x"s)));
}

TEST_F(Process, TakesItsTemporaryFilesAlongWhenItEndsMidway) {
  const auto end_midway = [] {
    const platform::TemporaryFile file("secret-", "password");
    // quick_exit runs no destructors, so the file has to be removed by other means than the end of
    // its scope.
    std::quick_exit(platform::read_file(file.path()) == "password" ? 0 : 1);
  };
  EXPECT_EXIT(end_midway(), ExitedWithCode(0), "");
  EXPECT_THAT(names_in(at("tmp")), IsEmpty());
}

}  // namespace
}  // namespace pelko::test
