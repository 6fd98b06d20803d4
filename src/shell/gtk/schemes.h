#pragma once

#include <webkit2/webkit2.h>

#include "shell/context.h"
#include "shell/router.h"

// The two address schemes through which the web view reaches the program, with no socket in between.
namespace pelko::shell::gtk {

void serve_page(WebKitWebContext* web, Context& context);
void serve_calls(WebKitWebContext* web, Router& router);

}  // namespace pelko::shell::gtk
