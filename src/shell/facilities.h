#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/text.h"
#include "shell/request.h"

namespace pelko::shell {

struct MessageBox {
  std::string text;  // Plain text, never markup.
  bool can_cancel = false;
};

struct FileFilter {
  std::string name;
  Texts extensions;
};

struct Picker {
  enum class Mode { OpenFile, OpenFolder, Save };

  Mode mode;
  std::string title;
  std::string default_path;  // For saving: a file's name, or its whole path.
  std::vector<FileFilter> filters;
};

// What the window does for the page itself. A dialog returns at once, and calls back when it is closed.
class Facilities {
 public:
  using Confirmed = std::function<void(bool ok)>;
  using Picked = std::function<void(std::optional<std::string> path)>;  // As on disk; none when cancelled.

  virtual ~Facilities() = default;

  virtual void show_message(const MessageBox& box, Confirmed done) = 0;
  virtual void show_picker(const Picker& picker, Picked done) = 0;
  virtual std::string title() const = 0;
  virtual void set_title(const std::string& title) = 0;
};

// Carries out a granted "plugin:" command and answers it.
void call_facility(const Request& request, Facilities& facilities);

}  // namespace pelko::shell
