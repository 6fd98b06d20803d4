#pragma once

#include <gtk/gtk.h>

#include "shell/facilities.h"

namespace pelko::shell::gtk {

// The dialogs are modal to the window, but the event loop goes on, and so do the page and its commands.
class NativeFacilities final : public Facilities {
 public:
  explicit NativeFacilities(GtkWindow* window) : window_(window) {}

  void show_message(const MessageBox& box, Confirmed done) override;
  void show_picker(const Picker& picker, Picked done) override;
  std::string title() const override { return gtk_window_get_title(window_); }
  void set_title(const std::string& title) override { gtk_window_set_title(window_, title.c_str()); }

 private:
  GtkWindow* window_;
};

}  // namespace pelko::shell::gtk
