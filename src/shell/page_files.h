#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace pelko::shell {

struct PageFile {
  std::string_view path;        // With a leading "/".
  std::size_t size;             // Once decompressed.
  std::string_view compressed;  // One brotli stream.
};

struct PageFiles {
  std::span<const PageFile> files;
  std::span<const std::string_view> script_hashes;  // As sources of a policy: 'sha256-...'.
};

// The page that the program was linked with: see `embed_page` in cmake/embed.cmake.
PageFiles embedded_page();

struct ServedFile {
  std::string bytes;
  std::string_view media_type;

  // Only documents are sent with the content security policy.
  bool is_document() const { return media_type == "text/html"; }
};

// The file for the path of a request. A path that names none gets the page's document.
std::optional<ServedFile> serve_file(const PageFiles& page, std::string_view request_path);

}  // namespace pelko::shell
