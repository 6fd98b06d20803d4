/*
 * Makes the main window in its automated form and lets WebDriver sessions attach to it. A session
 * that starts is told the product's name and is handed the existing view when it asks for one.
 */
#include "config/app.h"
#include "shell/gtk/main_window.h"
#include "shell/gtk/window.h"

namespace pelko::shell::gtk {
namespace {

// The driver asks for a new view, and gets the one that shows the page.
void on_session(WebKitWebContext*, WebKitAutomationSession* session, WebKitWebView* view) {
  const Owned<WebKitApplicationInfo, webkit_application_info_unref> info(webkit_application_info_new());
  webkit_application_info_set_name(info.get(), config::kProductName);
  webkit_automation_session_set_application_info(session, info.get());
  connect(
      session, "create-web-view", +[](WebKitAutomationSession*, WebKitWebView* shown) { return shown; },
      view);
}

}  // namespace

std::unique_ptr<Window> make_automated_window(WindowSetup setup) {
  auto window = std::make_unique<MainWindow>(std::move(setup), true);
  WebKitWebContext* web = webkit_web_view_get_context(window->view());
  // Connected before automation is allowed, so that no session can start without the handler.
  connect(web, "automation-started", on_session, window->view());
  webkit_web_context_set_automation_allowed(web, TRUE);
  return window;
}

}  // namespace pelko::shell::gtk
