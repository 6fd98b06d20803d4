#pragma once

#include "shell/window.h"

namespace pelko::shell::gtk {

std::unique_ptr<Window> make_window(WindowSetup setup);

// The same window, which WebDriver may drive. A program that does not call this holds none of its code.
std::unique_ptr<Window> make_automated_window(WindowSetup setup);

}  // namespace pelko::shell::gtk
