#include "platform/process.h"

#include <algorithm>
#include <array>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>

#include "base/text.h"
#include "platform/files.h"
#include "platform/linux/child.h"
#include "platform/linux/glib_memory.h"
#include "platform/linux/posix.h"

namespace pelko::platform {
namespace {

using Clock = std::chrono::steady_clock;

constexpr Child::Streams kOwnStreams = {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO};

struct Pipe {
  Descriptor reading;
  Descriptor writing;
};

Pipe make_pipe() {
  std::array<int, 2> ends{};
  checked([&] { return ::pipe2(ends.data(), O_CLOEXEC); });
  return {Descriptor(ends[0]), Descriptor(ends[1])};
}

// A file in memory: unlike a pipe it needs no feeding, and unlike a real file it never reaches the disk.
Descriptor input_of(const std::string& bytes) {
  if (bytes.empty()) return open_descriptor("/dev/null", O_RDONLY);
  Descriptor file(checked([] { return ::memfd_create("input", MFD_CLOEXEC); }));
  file.write_all(bytes);
  checked([&] { return ::lseek(file.number(), 0, SEEK_SET); });
  return file;
}

// As poll wants it: -1 for no limit.
int milliseconds_left(const Launch& launch, Clock::time_point start) {
  if (!launch.time_limit) return -1;
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(start + *launch.time_limit - Clock::now());
  return std::max(0, static_cast<int>(left.count()));
}

}  // namespace

const std::string_view kInputAsFile = "/dev/stdin";

std::optional<std::string> find_program(const std::string& name) {
  const GlibText found(g_find_program_in_path(c_text(name)));
  if (!found) return std::nullopt;
  return absolute_path(found.get());
}

Finished run_process(const Launch& launch) {
  const auto start = Clock::now();
  auto output = make_pipe();
  auto errors = make_pipe();
  Child child(launch, {input_of(launch.input).number(), output.writing.number(), errors.writing.number()});
  output.writing.close();
  errors.writing.close();

  // Both pipes are read at once: a program that fills the one we are not reading would wait for ever.
  Finished finished;
  while (output.reading.number() >= 0 || errors.reading.number() >= 0) {
    const int left = milliseconds_left(launch, start);
    if (left == 0) return finished;
    std::array<pollfd, 2> pipes{{{output.reading.number(), POLLIN, 0}, {errors.reading.number(), POLLIN, 0}}};
    checked([&] { return ::poll(pipes.data(), pipes.size(), left); });
    if (pipes[0].revents != 0 && !output.reading.read_into(finished.output)) output.reading.close();
    if (pipes[1].revents != 0 && !errors.reading.read_into(finished.errors)) errors.reading.close();
  }
  finished.exit_code = child.wait();
  return finished;
}

// pkexec asks on behalf of its parent, and finds the desktop's password window through the parent's login
// session. So it must be our direct child, while its own new terminal session does no harm.
bool run_attached(const std::string& program, const std::vector<std::string>& arguments) {
  return Child({.program = program, .arguments = arguments}, kOwnStreams).wait() == 0;
}

void start_process(const std::string& program, const std::vector<std::string>& arguments) {
  auto child = std::make_unique<Child>(Launch{.program = program, .arguments = arguments}, kOwnStreams);
  // Waiting leaves no zombie. When we end first, the thread vanishes without killing the child.
  std::thread([child = std::move(child)] { attempt([&] { child->wait(); }); }).detach();
}

std::optional<std::string> own_program() {
  const GlibText link(g_file_read_link("/proc/self/exe", nullptr));
  if (!link) return std::nullopt;
  // The system adds this ending once an upgrade has put a new file in the place of ours.
  for (const auto path : {std::string_view(link.get()), without_trailing(link.get(), " (deleted)")}) {
    if (is_file(std::string(path))) return std::string(path);
  }
  return std::nullopt;
}

}  // namespace pelko::platform
