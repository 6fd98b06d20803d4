/*
 * Shows GTK's message boxes and file choosers for the page and passes the outcome to the callback
 * it was given. The show functions return once the dialog is up. The handler they give to
 * on_response keeps the callback until the first response, and runs it then.
 */
#include "shell/gtk/native_facilities.h"

#include "base/paths.h"
#include "config/app.h"
#include "shell/gtk/objects.h"

namespace pelko::shell::gtk {
namespace {

GtkFileChooserAction action_for(Picker::Mode mode) {
  if (mode == Picker::Mode::Save) return GTK_FILE_CHOOSER_ACTION_SAVE;
  return mode == Picker::Mode::OpenFolder ? GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER
                                          : GTK_FILE_CHOOSER_ACTION_OPEN;
}

void add_filter(GtkFileChooser* chooser, const FileFilter& wanted) {
  GtkFileFilter* filter = gtk_file_filter_new();
  gtk_file_filter_set_name(filter, wanted.name.c_str());
  for (const auto& extension : wanted.extensions)
    gtk_file_filter_add_pattern(filter, ("*." + extension).c_str());
  // The chooser takes over the new filter's floating reference, so there is nothing to release
  // here.
  gtk_file_chooser_add_filter(chooser, filter);
}

// For "/data/a.txt" the chooser opens in "/data" and proposes "a.txt". A path without a leading
// slash leaves the folder as it was set before and gives only the name.
void propose_file(GtkFileChooser* chooser, const std::string& path) {
  if (const auto folder = parent_path(path); folder && path.starts_with('/')) {
    gtk_file_chooser_set_current_folder(chooser, std::string(*folder).c_str());
  }
  gtk_file_chooser_set_current_name(chooser, std::string(last_name(path).value_or("")).c_str());
}

std::optional<std::string> chosen_path(GtkFileChooser* chooser) {
  const Owned<gchar, g_free> path(gtk_file_chooser_get_filename(chooser));
  if (!path) return std::nullopt;
  return path.get();
}

}  // namespace

void NativeFacilities::show_message(const MessageBox& box, Confirmed done) {
  // The text goes in through "%s", so that a percent sign in it is not read as a format.
  GtkWidget* dialog = gtk_message_dialog_new(
      window_, GTK_DIALOG_MODAL, box.can_cancel ? GTK_MESSAGE_QUESTION : GTK_MESSAGE_INFO,
      box.can_cancel ? GTK_BUTTONS_OK_CANCEL : GTK_BUTTONS_OK, "%s", box.text.c_str());
  gtk_window_set_title(GTK_WINDOW(dialog), config::kProductName);
  gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
  // The dialog is gone before the callback runs, so the callback can open another one. Closing the
  // dialog without pressing OK counts as false.
  on_response(dialog, [dialog, done = std::move(done)](int response) {
    gtk_widget_destroy(dialog);
    done(response == GTK_RESPONSE_OK);
  });
  gtk_widget_show(dialog);
}

void NativeFacilities::show_picker(const Picker& picker, Picked done) {
  // The toolkit does not own a native chooser as it does a top-level window. The handler's share
  // keeps it alive after this function returns, and is let go when on_response frees the handler.
  const std::shared_ptr<GtkFileChooserNative> dialog(
      gtk_file_chooser_native_new(picker.title.c_str(), window_, action_for(picker.mode), nullptr, nullptr),
      g_object_unref);
  auto* chooser = GTK_FILE_CHOOSER(dialog.get());
  // The starting folder for opening; a whole path proposed for saving replaces it below.
  gtk_file_chooser_set_current_folder(chooser, g_get_home_dir());
  for (const auto& filter : picker.filters) add_filter(chooser, filter);
  if (picker.mode == Picker::Mode::Save) {
    gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
    propose_file(chooser, picker.default_path);
  }

  on_response(chooser, [dialog, done = std::move(done)](int response) {
    done(response == GTK_RESPONSE_ACCEPT ? chosen_path(GTK_FILE_CHOOSER(dialog.get())) : std::nullopt);
  });
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(chooser), TRUE);
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(chooser));
}

}  // namespace pelko::shell::gtk
