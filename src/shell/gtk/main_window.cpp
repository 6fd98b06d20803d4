#include "shell/gtk/main_window.h"

#include <csignal>
#include <stdexcept>

#include <glib-unix.h>

#include "config/app.h"
#include "shell/gtk/window.h"

namespace pelko::shell::gtk {
namespace {

void start_toolkit() {
  // A desktop finds the window's entry by the program's name on Wayland, and by its class on X11.
  const std::string identifier(config::kIdentifier);
  g_set_prgname(identifier.c_str());
  g_set_application_name(config::kProductName);
  // The command line is kept from GTK, which would act on options of its own.
  if (!gtk_init_check(nullptr, nullptr)) throw std::runtime_error("cannot open a display");
  gdk_set_program_class(identifier.c_str());
}

void set_default_icon(std::string_view picture) {
  const Owned<GInputStream> stream(
      g_memory_input_stream_new_from_data(picture.data(), std::ssize(picture), nullptr));
  const Owned<GdkPixbuf> icon(gdk_pixbuf_new_from_stream(stream.get(), nullptr, nullptr));
  if (icon) gtk_window_set_default_icon(icon.get());
}

GtkWindow* make_frame(const Context& context) {
  start_toolkit();
  set_default_icon(context.icon);
  auto* frame = GTK_WINDOW(gtk_window_new(GTK_WINDOW_TOPLEVEL));
  gtk_window_set_title(frame, config::window::kTitle);
  gtk_window_set_default_size(frame, config::window::kWidth, config::window::kHeight);
  return frame;
}

// What the view shows until the page is drawn; its own white would flash on a dark desktop.
void use_theme_background(WebKitWebView* view) {
  GdkRGBA colour;
  if (gtk_style_context_lookup_color(gtk_widget_get_style_context(GTK_WIDGET(view)), "theme_base_color",
                                     &colour)) {
    webkit_web_view_set_background_color(view, &colour);
  }
}

}  // namespace

MainWindow::MainWindow(WindowSetup setup, bool automated)
    : setup_(std::move(setup)),
      frame_(make_frame(setup_.context)),
      facilities_(frame_),
      router_(setup_.invoke_key, setup_.context.granted_commands, setup_.commands, facilities_),
      view_(make_web_view(setup_.context, router_, automated)) {
  gtk_widget_set_size_request(GTK_WIDGET(view()), config::window::kMinWidth, config::window::kMinHeight);
  gtk_container_add(GTK_CONTAINER(frame_), GTK_WIDGET(view()));
  use_theme_background(view());
  end_on_close_or_signal();
  connect(
      view(), "web-process-terminated",
      +[](WebKitWebView*, WebKitWebProcessTerminationReason, MainWindow* self) {
        self->offer_to_load_again();
      },
      this);
}

void MainWindow::run() {
  load_page();  // First, so that the web process starts up while the window does.
  gtk_widget_show_all(GTK_WIDGET(frame_));
  gtk_widget_grab_focus(GTK_WIDGET(view()));
  gtk_main();
}

void MainWindow::end_on_close_or_signal() {
  const auto on_close = +[](GtkWidget*, GdkEvent*, MainWindow* self) -> gboolean {
    self->request_exit();
    return TRUE;
  };
  connect(frame_, "delete-event", on_close, this);

  const auto on_signal = [](gpointer self) -> gboolean {
    static_cast<MainWindow*>(self)->request_exit();
    return G_SOURCE_CONTINUE;
  };
  for (const int number : {SIGTERM, SIGINT, SIGHUP}) g_unix_signal_add(number, on_signal, this);
}

void MainWindow::load_page() { webkit_web_view_load_uri(view(), setup_.context.page_address.c_str()); }

// Asking tells the user why what they were doing is gone, and cannot spin when the page dies at every start.
void MainWindow::offer_to_load_again() {
  facilities_.show_message(
      {.text = "Pelko's window stopped working. Choose OK to load it again, or Cancel to close Pelko.",
       .can_cancel = true},
      [this](bool ok) { ok ? load_page() : request_exit(); });
}

std::unique_ptr<Window> make_window(WindowSetup setup) {
  // With either of these WebKit would listen on a port for a debugger.
  g_unsetenv("WEBKIT_INSPECTOR_SERVER");
  g_unsetenv("WEBKIT_INSPECTOR_HTTP_SERVER");
  return std::make_unique<MainWindow>(std::move(setup), false);
}

}  // namespace pelko::shell::gtk
