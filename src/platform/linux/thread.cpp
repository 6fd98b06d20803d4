#include "platform/thread.h"

#include <memory>

#include <pthread.h>

#include "platform/linux/posix.h"

namespace pelko::platform {

void run_on_new_thread(const std::string& name, std::size_t stack_size, const std::function<void()>& task) {
  pthread_attr_t attributes;
  require(::pthread_attr_init(&attributes));
  const std::unique_ptr<pthread_attr_t, int (*)(pthread_attr_t*)> owner(&attributes, &::pthread_attr_destroy);
  require(::pthread_attr_setstacksize(&attributes, stack_size));

  auto body = [&] {
    ::pthread_setname_np(::pthread_self(), name.c_str());
    task();
  };
  const auto enter = [](void* argument) -> void* {
    (*static_cast<decltype(body)*>(argument))();
    return nullptr;
  };
  pthread_t thread{};
  require(::pthread_create(&thread, &attributes, enter, &body));
  require(::pthread_join(thread, nullptr));
}

}  // namespace pelko::platform
