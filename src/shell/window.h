#pragma once

#include <functional>
#include <memory>
#include <string>

#include "shell/context.h"
#include "shell/request.h"

namespace pelko::shell {

struct WindowSetup {
  std::string invoke_key;
  CommandHandler commands;
  Context context;
  // Ends the process. Called on the main thread when the window is closed or the program is asked to end:
  // from inside the event loop, because a dialog of the toolkit may be holding that loop up.
  void (*end_process)();
};

// The program's one window with its page, as start-up sees it.
class Window {
 public:
  virtual ~Window() = default;

  // Shows the window and runs the event loop.
  virtual void run() = 0;

  // May be called on any thread.
  virtual void request_exit() = 0;
};

// Throws when there can be no window.
using WindowMaker = std::function<std::unique_ptr<Window>(WindowSetup)>;

}  // namespace pelko::shell
