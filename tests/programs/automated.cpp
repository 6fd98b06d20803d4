// The real window, with WebDriver allowed to drive it. For tests and benchmarks; never installed.

#include "lib/start.h"
#include "shell/gtk/window.h"

int main(int argc, char** argv) {
  using namespace pelko;
  start({argv, argv + argc}, shell::embedded_page(), shell::gtk::make_automated_window);
}
