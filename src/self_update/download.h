#pragma once

#include <string>

namespace pelko {

// A new version as the update host describes it. None of it is trusted.
struct UpdateOffer {
  std::string url;
  std::string sha256;
  std::string file;
};

// Refuses an offer from another host, without a fingerprint, or with a name that is not a plain file name.
void check_offer(const UpdateOffer& offer);

// Downloads a checked offer into the folder. Answers its path only when it matches the fingerprint.
std::string download_verified(const UpdateOffer& offer, const std::string& folder);

}  // namespace pelko
