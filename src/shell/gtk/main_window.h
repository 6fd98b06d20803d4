#pragma once

#include "shell/gtk/colour_scheme.h"
#include "shell/gtk/native_facilities.h"
#include "shell/gtk/web_view.h"
#include "shell/window.h"

namespace pelko::shell::gtk {

class MainWindow final : public Window {
 public:
  MainWindow(WindowSetup setup, bool automated);

  void run() override;
  void request_exit() override { post_to_main_thread(setup_.end_process); }

  WebKitWebView* view() const { return view_.get(); }

 private:
  void end_on_close_or_signal();
  void load_page();
  void offer_to_load_again();

  WindowSetup setup_;
  GtkWindow* frame_;  // The toolkit owns its top-level windows.
  NativeFacilities facilities_;
  Router router_;
  Owned<WebKitWebView> view_;
  // Only once the view is made: the settings connect to the bus on a thread of their own, and GLib can
  // deadlock when that thread registers a type that the view's classes are registering on this one.
  ColourScheme colour_scheme_;
};

}  // namespace pelko::shell::gtk
