/*
 * Checks an offered update, fetches it with curl and hands back a path only for a file whose
 * SHA-256 equals the offered one. check_offer has to come first: download_verified joins the
 * offer's file name to the folder and passes its address to curl without looking at either again.
 */
#include "self_update/download.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/https.h"
#include "base/paths.h"
#include "base/text.h"
#include "config/app.h"
#include "platform/digest.h"
#include "platform/files.h"
#include "platform/process.h"

namespace pelko {
namespace {

// Both the check of the form and the final comparison go through here, so "AB12 " and "ab12" count
// as the same text in both.
std::string expected_fingerprint(const UpdateOffer& offer) { return lower_case(trim(offer.sha256)); }

bool is_fingerprint(std::string_view text) {
  return text.size() == 64 && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

bool is_name_character(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         contains("._-+", {&c, 1});
}

bool is_plain_file_name(std::string_view name) {
  // The dot is an allowed character, so "." and ".." have to be refused by name. A slash is not
  // allowed, which keeps the joined path inside the folder.
  return !name.empty() && name != "." && name != ".." && std::ranges::all_of(name, is_name_character);
}

void download(const std::string& url, const std::string& path) {
  // "--proto" holds for redirections too.
  // "--globoff": brackets and braces in the address are its own, not a list of addresses to fetch.
  const Texts arguments = {"-fsSL", "--retry", "2", "--proto", "=https", "--globoff", "-o", path, url};
  // With "-f" curl ends with a non-zero code on an HTTP error such as 404, so a server's error
  // page is not taken for the download.
  if (!with_lead("Download failed", [&] { return platform::run_attached("curl", arguments); }))
    throw CommandError("Download failed - check the internet connection and try again.");
}

}  // namespace

void check_offer(const UpdateOffer& offer) {
  if (!is_https_address_on(offer.url, config::kUpdateHost))
    throw CommandError(fmt::format("Updates come only from {}.", config::kUpdateHost));
  if (!is_fingerprint(expected_fingerprint(offer)))
    throw CommandError("The new version has no fingerprint to check - opening the download page.");
  if (!is_plain_file_name(offer.file)) throw CommandError("Unexpected file name.");
}

std::string download_verified(const UpdateOffer& offer, const std::string& folder) {
  auto path = join_path(folder, offer.file);
  platform::discard_file(path);
  download(offer.url, path);
  if (platform::file_sha256(path) == expected_fingerprint(offer)) return path;
  platform::discard_file(path);
  throw CommandError("The download does not match its fingerprint - nothing was installed.");
}

}  // namespace pelko
