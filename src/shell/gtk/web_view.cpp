/*
 * Builds a web view on a context of its own and closes the ways by which it could leave the page.
 * The schemes are registered before the view exists, and the start script, the update host and the
 * signal handlers are set before it is handed out, so all of them are in force at the first load.
 * From then on one handler judges navigations and another trims the context menu.
 */
#include "shell/gtk/web_view.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "base/command_error.h"
#include "base/paths.h"
#include "config/app.h"
#include "platform/environment.h"
#include "shell/gtk/schemes.h"

namespace pelko::shell::gtk {
namespace {

Owned<WebKitWebsiteDataManager> make_data_manager() {
  // The cache goes inside the same folder, as "webview/cache"; an empty `folder` selects a manager
  // that keeps its data in memory.
  const auto folder =
      attempt([] { return join_path(platform::app_data_folder(config::kIdentifier), "webview"); });
  // Without a folder the page only forgets its preferences; that is no reason to show no window.
  return Owned<WebKitWebsiteDataManager>(
      folder ? webkit_website_data_manager_new("base-data-directory", folder->c_str(), "base-cache-directory",
                                               join_path(*folder, "cache").c_str(), nullptr)
             : webkit_website_data_manager_new_ephemeral());
}

// The page is text and boxes. What it has no use for only costs memory: the graphics stack alone about 100
// MB.
Owned<WebKitSettings> make_settings() {
  Owned<WebKitSettings> settings(webkit_settings_new());
  webkit_settings_set_hardware_acceleration_policy(settings.get(), WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  webkit_settings_set_enable_webgl(settings.get(), FALSE);
  webkit_settings_set_enable_media(settings.get(), FALSE);
  webkit_settings_set_enable_page_cache(settings.get(), FALSE);
  return settings;
}

// Runs before the page's own scripts, which can therefore rely on what it defines. Only the top
// frame gets it, so an embedded frame does not receive the key that the bridge script carries.
void add_start_script(WebKitWebView* view, const std::string& source) {
  const Owned<WebKitUserScript, webkit_user_script_unref> script(
      webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr));
  webkit_user_content_manager_add_script(webkit_web_view_get_user_content_manager(view), script.get());
}

// The update check must not depend on the host knowing the page's private origin.
void let_page_read_update_host(WebKitWebView* view) {
  const auto pattern = fmt::format("https://{}/*", config::kUpdateHost);
  const std::array<const char*, 2> patterns = {pattern.c_str(), nullptr};
  webkit_web_view_set_cors_allowlist(view, patterns.data());
}

// Links, scripts and dropped files all ask here before they take the view elsewhere.
gboolean stay_on_page(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                      const Context* context) {
  // FALSE leaves the decision to WebKit. This check must come first, because a response decision
  // is not a navigation decision and the cast below would be wrong for it.
  if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
  WebKitNavigationAction* action =
      webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const char* address = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  // A request for a new window has another type and is refused, even for the page's own address.
  if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && context->is_page(address)) return FALSE;
  webkit_policy_decision_ignore(decision);
  return TRUE;
}

gboolean keep_only_editing_entries(WebKitWebView*, WebKitContextMenu* menu, GdkEvent*, WebKitHitTestResult*,
                                   gpointer) {
  constexpr std::array kKept = {WEBKIT_CONTEXT_MENU_ACTION_CUT, WEBKIT_CONTEXT_MENU_ACTION_COPY,
                                WEBKIT_CONTEXT_MENU_ACTION_PASTE, WEBKIT_CONTEXT_MENU_ACTION_SELECT_ALL};
  // Goes from the last entry to the first, because a removal shifts those behind it: three entries
  // are visited as 2, 1, 0. The comparison comes before the decrement, so an empty menu skips the
  // loop although the position is unsigned.
  for (auto position = webkit_context_menu_get_n_items(menu); position-- > 0;) {
    WebKitContextMenuItem* item = webkit_context_menu_get_item_at_position(menu, position);
    const auto action = webkit_context_menu_item_get_stock_action(item);
    if (std::ranges::find(kKept, action) == kKept.end()) webkit_context_menu_remove(menu, item);
  }
  return webkit_context_menu_get_n_items(menu) == 0;  // True shows no menu.
}

}  // namespace

Owned<WebKitWebView> make_web_view(Context& context, Router& router, bool automated) {
  // The context takes its own reference to the data manager, whose temporary owner ends with this
  // statement.
  const Owned<WebKitWebContext> web(
      webkit_web_context_new_with_website_data_manager(make_data_manager().get()));
  webkit_web_context_set_cache_model(web.get(), WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
  serve_page(web.get(), context);
  serve_calls(web.get(), router);

  // A new widget starts with a floating reference. Sinking it gives `Owned` a real one to release;
  // otherwise the first container would claim the same reference.
  Owned<WebKitWebView> view(WEBKIT_WEB_VIEW(g_object_ref_sink(
      g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", web.get(), "settings", make_settings().get(),
                   "is-controlled-by-automation", static_cast<gboolean>(automated), nullptr))));
  add_start_script(view.get(), router.bridge_script());
  let_page_read_update_host(view.get());
  connect(view.get(), "decide-policy", stay_on_page, &context);
  connect(view.get(), "context-menu", keep_only_editing_entries);
  return view;
}

}  // namespace pelko::shell::gtk
