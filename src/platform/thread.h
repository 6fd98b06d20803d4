#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "platform/system_error.h"

namespace pelko::platform {

// Runs the task on a new thread with a stack of that size, and waits for it. Throws when there is no such
// thread to be had. The task must not throw.
void run_on_new_thread(const std::string& name, std::size_t stack_size, const std::function<void()>& task);

}  // namespace pelko::platform
