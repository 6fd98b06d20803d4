#include "lib/start.h"

#include <cstdlib>
#include <future>

#include <fmt/format.h>

#include "lib/dispatcher.h"
#include "platform/thread.h"
#include "shell/invoke_key.h"

namespace pelko {
namespace {

[[noreturn]] void fail(std::string_view what, const std::exception& reason) {
  std::fputs(fmt::format("{}: {}\n", what, reason.what()).c_str(), stderr);
  std::quick_exit(101);
}

// No destructor runs: the dispatcher's would wait for commands that may hang on a server.
[[noreturn]] void end_process() { std::quick_exit(0); }

shell::Context build_context(shell::PageFiles page) {
  constexpr std::size_t kStackSize = 8 << 20;
  std::packaged_task<shell::Context()> task([page] { return shell::make_context(page); });
  try {
    platform::run_on_new_thread("context", kStackSize, std::ref(task));
  } catch (const std::exception& error) {
    fail("unable to create thread with 8MiB stack", error);
  }
  try {
    return task.get_future().get();
  } catch (const std::exception& error) {
    fail("The generated application context failed during its creation", error);
  }
}

}  // namespace

void start(Texts arguments, shell::PageFiles page, const shell::WindowMaker& make_window) {
  Application application{.arguments = std::move(arguments)};
  Dispatcher dispatcher(application);
  std::unique_ptr<shell::Window> window;
  try {
    window = make_window({.invoke_key = shell::make_invoke_key(),
                          .commands = std::bind_front(&Dispatcher::dispatch_command, &dispatcher),
                          .context = build_context(page),
                          .end_process = &end_process});
  } catch (const std::exception& error) {
    fail("Pelko could not start", error);
  }
  application.request_exit = [&window] { window->request_exit(); };
  window->run();
  end_process();
}

}  // namespace pelko
