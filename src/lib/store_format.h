#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "lib/store.h"

namespace pelko {

// None when the text is not a valid store. A blank text is an empty store.
std::optional<Store> parse_store(std::string_view text);

std::string format_store(const Store& store);

}  // namespace pelko
