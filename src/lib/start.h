#pragma once

#include "base/text.h"
#include "shell/window.h"

namespace pelko {

// The whole life of the program: opens the window on the page and answers its commands. Ends the process,
// with code 0 when the window is closed and with 101 when it cannot be opened.
[[noreturn]] void start(Texts arguments, shell::PageFiles page, const shell::WindowMaker& make_window);

}  // namespace pelko
