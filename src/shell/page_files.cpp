/*
 * Finds the embedded file that a request means, unpacks it and names its media type. Candidate
 * paths are tried in order, and the first that can be read wins.
 */
#include "shell/page_files.h"

#include <algorithm>
#include <array>

#include <brotli/decode.h>

#include "base/text.h"

namespace pelko::shell {
namespace {

std::string_view media_type_of(std::string_view path) {
  constexpr std::array<Halves, 5> kTypes = {{{".html", "text/html"},
                                             {".js", "text/javascript"},
                                             {".css", "text/css"},
                                             {".png", "image/png"},
                                             {".svg", "image/svg+xml"}}};
  for (const auto& [ending, type] : kTypes) {
    if (path.ends_with(ending)) return type;
  }
  return "application/octet-stream";
}

std::optional<std::string> read_page_file(const PageFiles& page, std::string_view path) {
  const auto file = std::ranges::find(page.files, path, &PageFile::path);
  if (file == page.files.end()) return std::nullopt;

  std::string bytes(file->size, '\0');
  auto size = bytes.size();
  const auto result = BrotliDecoderDecompress(file->compressed.size(),
                                              reinterpret_cast<const uint8_t*>(file->compressed.data()),
                                              &size, reinterpret_cast<uint8_t*>(bytes.data()));
  // A stream longer than the declared size already fails in the decoder, for want of room; a
  // shorter one is caught by the comparison.
  if (result != BROTLI_DECODER_RESULT_SUCCESS || size != bytes.size()) return std::nullopt;
  return bytes;
}

}  // namespace

std::optional<ServedFile> serve_file(const PageFiles& page, std::string_view request_path) {
  // "/about/" becomes "/about". "/" becomes empty, and the third candidate below then finds
  // "/index.html".
  if (request_path.ends_with('/')) request_path.remove_suffix(1);
  const auto name = percent_decode(request_path);

  for (const auto& path : {name, name + ".html", name + "/index.html", std::string("/index.html")}) {
    auto bytes = read_page_file(page, path);
    if (!bytes) continue;
    // The type follows the path that was found, not the one requested: an unknown "/gone.js" gets
    // the document as "text/html".
    ServedFile file{std::move(*bytes), media_type_of(path)};
    if (file.is_document()) file.bytes = to_text(std::move(file.bytes));
    return file;
  }
  return std::nullopt;
}

}  // namespace pelko::shell
