#pragma once

#include <string>
#include <string_view>

namespace pelko::test {

// A brotli stream that holds 1 to 65,536 bytes as they are: a header with their number, and an end mark.
inline std::string brotli_stream(std::string_view bytes) {
  const auto header = (bytes.size() - 1) << 4 | 1U << 20;
  std::string stream;
  for (const int shift : {0, 8, 16}) stream += static_cast<char>(header >> shift);
  return stream.append(bytes).append("\x03");
}

}  // namespace pelko::test
