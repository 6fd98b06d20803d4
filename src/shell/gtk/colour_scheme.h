#pragma once

#include <gio/gio.h>

#include "shell/gtk/objects.h"

namespace pelko::shell::gtk {

// Keeps the toolkit, and with it the page, light or dark as the desktop asks. GTK 3 follows the theme's name
// by itself, but not the "color-scheme" setting that desktops use today. Must live as long as the event loop.
class ColourScheme {
 public:
  ColourScheme();

 private:
  void follow_gnome_setting();
  void follow_portal();

  Owned<GSettings> gnome_settings_;
  Owned<GDBusProxy> portal_;
};

}  // namespace pelko::shell::gtk
