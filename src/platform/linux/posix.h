#pragma once

#include <cerrno>
#include <string>
#include <string_view>
#include <utility>

#include <unistd.h>

#include "platform/system_error.h"

// What the files of this folder share: errors, descriptors and texts in the form that C wants them.
namespace pelko::platform {

[[noreturn]] inline void throw_system_error(int number = errno) {
  throw SystemError(std::error_code(number, std::generic_category()));
}

// For the calls that answer their error's number.
inline void require(int error_number) {
  if (error_number != 0) throw_system_error(error_number);
}

// Repeats a system call that a signal interrupted, and throws when it fails.
template <class Call>
auto checked(Call call) {
  for (;;) {
    const auto result = call();
    if (result >= 0) return result;
    if (errno != EINTR) throw_system_error();
  }
}

inline bool holds_nul(std::string_view text) { return text.find('\0') != std::string_view::npos; }

// C would cut the text short at a NUL, and so make it name something else.
inline const char* c_text(const std::string& text) {
  if (holds_nul(text)) throw_system_error(EINVAL);
  return text.c_str();
}

class Descriptor {
 public:
  explicit Descriptor(int number) : number_(number) {}
  Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
  ~Descriptor() { close(); }

  int number() const { return number_; }

  void close() {
    if (number_ >= 0) ::close(std::exchange(number_, -1));
  }

  // Appends what one read gives. False at the end of the file.
  bool read_into(std::string& bytes) const;
  void write_all(std::string_view bytes) const;

 private:
  int number_;
};

Descriptor open_descriptor(const std::string& path, int flags, mode_t mode = 0);

}  // namespace pelko::platform
