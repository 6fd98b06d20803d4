#pragma once

#include <memory>

#include <glib.h>

// Owners for what GLib hands out.
namespace pelko::platform {

struct GlibFree {
  void operator()(gchar* text) const { g_free(text); }
  void operator()(GError* error) const { g_error_free(error); }
};

using GlibText = std::unique_ptr<gchar, GlibFree>;
using GlibError = std::unique_ptr<GError, GlibFree>;

}  // namespace pelko::platform
