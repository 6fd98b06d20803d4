/*
 * Sets GTK's dark theme property from two sources: the GNOME setting, read at once and again on
 * changes, and the desktop portal, asked over the session bus. Both end in apply, so the source
 * that reported last decides. The portal's part is a chain of callbacks from the event loop: the
 * proxy arrives, its signal is connected, and the current value is asked for.
 */
#include "shell/gtk/colour_scheme.h"

#include <string_view>

#include <gtk/gtk.h>

namespace pelko::shell::gtk {
namespace {

using Variant = Owned<GVariant, g_variant_unref>;

// The setting and the portal share this name. The signal name "changed::color-scheme" below spells
// it out again and has to change with it.
constexpr const char* kKey = "color-scheme";
constexpr const char* kGnomeSchema = "org.gnome.desktop.interface";
constexpr const char* kPortalGroup = "org.freedesktop.appearance";
constexpr const char* kToolkitProperty = "gtk-application-prefer-dark-theme";

enum class Preference : guint32 { None, Dark, Light };  // Numbered as the portal does.

bool toolkit_prefers_dark() {
  gboolean dark = FALSE;
  g_object_get(gtk_settings_get_default(), kToolkitProperty, &dark, nullptr);
  return dark;
}

// The default is read on the first call, before this function has changed the property, so it
// holds the user's choice and not ours. If that was light, Dark followed by None goes to dark and
// back to light.
void apply(Preference preference) {
  // Where the desktop has no preference, the user's own settings.ini decides.
  static const bool dark_by_default = toolkit_prefers_dark();
  const bool dark = preference == Preference::None ? dark_by_default : preference == Preference::Dark;
  if (dark == toolkit_prefers_dark()) return;  // Every change loads the theme anew.
  g_object_set(gtk_settings_get_default(), kToolkitProperty, static_cast<gboolean>(dark), nullptr);
}

void apply_gnome_setting(GSettings* settings) {
  const Owned<gchar, g_free> text(g_settings_get_string(settings, kKey));
  const std::string_view scheme = text.get();
  apply(scheme == "prefer-dark"    ? Preference::Dark
        : scheme == "prefer-light" ? Preference::Light
                                   : Preference::None);
}

// The last member of the portal's message is the preference, in one or two wrappers.
void apply_portal_value(GVariant* message) {
  // The extra reference is for Variant to drop, as the message stays the caller's. An answer
  // (<<uint32 1>>) is unwrapped from tuple to variant to variant to 1, which is Dark. In a change
  // signal the value is the last of three members, so the same loop finds it.
  Variant value(g_variant_ref(message));
  while (g_variant_is_container(value.get()) && g_variant_n_children(value.get()) > 0) {
    value.reset(g_variant_get_child_value(value.get(), g_variant_n_children(value.get()) - 1));
  }
  if (!g_variant_is_of_type(value.get(), G_VARIANT_TYPE_UINT32)) return;
  // A number above 2 fits the type too, and apply treats it as light.
  apply(Preference{g_variant_get_uint32(value.get())});
}

void on_portal_answer(GObject* portal, GAsyncResult* result, gpointer) {
  const Variant answer(g_dbus_proxy_call_finish(G_DBUS_PROXY(portal), result, nullptr));
  // A failed call gives null, and the colours stay as they are.
  if (answer) apply_portal_value(answer.get());
}

void on_portal_change(GDBusProxy*, const char*, const char*, GVariant* change, gpointer) {
  if (!g_variant_is_of_type(change, G_VARIANT_TYPE("(ssv)"))) return;
  const char* group = nullptr;
  const char* key = nullptr;
  // The format must match the type, hence the check above. "&s" lends strings that belong to the
  // message, so they are not freed, and the null skips the value.
  g_variant_get(change, "(&s&sv)", &group, &key, nullptr);
  if (std::string_view(group) == kPortalGroup && std::string_view(key) == kKey) apply_portal_value(change);
}

}  // namespace

ColourScheme::ColourScheme() {
  follow_gnome_setting();
  follow_portal();
}

// This one can be read at once, so that the first frame already has the right colours.
void ColourScheme::follow_gnome_setting() {
  GSettingsSchemaSource* schemas = g_settings_schema_source_get_default();
  if (schemas == nullptr) return;
  const Owned<GSettingsSchema, g_settings_schema_unref> schema(
      g_settings_schema_source_lookup(schemas, kGnomeSchema, TRUE));
  // GLib ends the program when a schema or key that is not installed is used, so both are looked
  // up first.
  if (!schema || !g_settings_schema_has_key(schema.get(), kKey)) return;

  gnome_settings_.reset(g_settings_new(kGnomeSchema));
  connect(
      gnome_settings_.get(), "changed::color-scheme",
      +[](GSettings* settings, const char*, gpointer) { apply_gnome_setting(settings); });
  // Read after connecting: GSettings promises to report changes only for a key that has been read
  // while a handler was connected.
  apply_gnome_setting(gnome_settings_.get());
}

// Every desktop's way. Nothing waits for it: there may be no portal, or no bus.
void ColourScheme::follow_portal() {
  const auto on_ready = [](GObject*, GAsyncResult* result, gpointer self) {
    auto& portal = static_cast<ColourScheme*>(self)->portal_;
    portal.reset(g_dbus_proxy_new_for_bus_finish(result, nullptr));
    if (!portal) return;
    // The signal tells only of changes, so the present value is asked for as well. Connecting
    // first leaves no gap between the two.
    connect(portal.get(), "g-signal::SettingChanged", on_portal_change);
    g_dbus_proxy_call(portal.get(), "Read", g_variant_new("(ss)", kPortalGroup, kKey), G_DBUS_CALL_FLAGS_NONE,
                      -1, nullptr, on_portal_answer, nullptr);
  };
  g_dbus_proxy_new_for_bus(G_BUS_TYPE_SESSION, G_DBUS_PROXY_FLAGS_DO_NOT_LOAD_PROPERTIES, nullptr,
                           "org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop",
                           "org.freedesktop.portal.Settings", nullptr, on_ready, this);
}

}  // namespace pelko::shell::gtk
