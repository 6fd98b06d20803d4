/*
 * Carries C++ callables through GLib's C callbacks, each as a heap copy that is passed as a raw
 * pointer and freed after its one run.
 */
#include "shell/gtk/objects.h"

namespace pelko::shell::gtk {

void on_response(gpointer emitter, std::function<void(int)> handler) {
  using Handler = decltype(handler);
  const auto respond = +[](gpointer source, int response, Handler* data) {
    const std::unique_ptr<Handler> owned(data);
    // Disconnected before the call, so that a further response, even during the handler, cannot
    // run it again.
    g_signal_handlers_disconnect_by_data(source, data);
    (*owned)(response);
  };
  connect(emitter, "response", respond, std::make_unique<Handler>(std::move(handler)).release());
}

void post_to_main_thread(std::function<void()> task) {
  using Task = decltype(task);
  const auto run = [](gpointer data) {
    const std::unique_ptr<Task> owned(static_cast<Task*>(data));
    (*owned)();
    return G_SOURCE_REMOVE;
  };
  g_idle_add_full(G_PRIORITY_DEFAULT, run, std::make_unique<Task>(std::move(task)).release(), nullptr);
}

}  // namespace pelko::shell::gtk
