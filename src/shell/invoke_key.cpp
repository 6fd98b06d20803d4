/*
 * Makes the key of a run: 16 random bytes, written as 20 printable characters.
 */
#include "shell/invoke_key.h"

#include <cstdint>

#include "platform/random.h"

namespace pelko::shell {

std::string z85(std::string_view bytes) {
  constexpr std::string_view kDigits =
      "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ.-:+=^!/*?&<>()[]{}@%$#";
  std::string text;
  for (; bytes.size() >= 4; bytes.remove_prefix(4)) {
    std::uint32_t number = 0;
    // Without the cast, a byte from 0x80 up could be negative and overwrite the higher bits.
    for (const char byte : bytes.substr(0, 4)) number = number << 8 | static_cast<unsigned char>(byte);
    // Highest place first: the bytes 0, 0, 0, 86 give "00011".
    for (std::uint32_t place = 85 * 85 * 85 * 85; place > 0; place /= 85)
      text += kDigits[number / place % 85];
  }
  return text;
}

std::string make_invoke_key() { return z85(platform::random_bytes(16)); }

}  // namespace pelko::shell
