#pragma once

#include <string>

#include "base/text.h"

// What the next commit holds, and making it.
namespace pelko::commands {

std::string commit(const std::string& path, const std::string& message, const Texts& files,
                   const Texts& new_files);
std::string revert(const std::string& path, const Texts& files);
std::string add_files(const std::string& path, const Texts& files);
std::string remove_files(const std::string& path, const Texts& files);
std::string resolve(const std::string& path, const Texts& files);
std::string ignore(const std::string& path, const std::string& pattern);

}  // namespace pelko::commands
