#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "self_update/download.h"

namespace pelko {

// Downloads, verifies and installs the offer in the way of the update kind ("page", "deb", "appimage" or
// "exe"), starts the new version and asks this one to end. When it throws, this one goes on running.
std::string install_update_job(std::string_view kind, const UpdateOffer& offer,
                               const std::function<void()>& request_exit);

}  // namespace pelko
