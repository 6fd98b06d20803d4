#pragma once

#include <webkit2/webkit2.h>

#include "shell/context.h"
#include "shell/gtk/objects.h"
#include "shell/router.h"

namespace pelko::shell::gtk {

// A web view that is wired to the program and can show nothing but the page, which it has not loaded yet.
// The context and the router must outlive it.
Owned<WebKitWebView> make_web_view(Context& context, Router& router, bool automated);

}  // namespace pelko::shell::gtk
