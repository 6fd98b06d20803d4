#pragma once

#include <functional>
#include <memory>

#include <glib-object.h>

// GLib's objects and callbacks, with their ownership spelled out.
namespace pelko::shell::gtk {

template <auto Release>
struct Releaser {
  template <class Object>
  void operator()(Object* object) const {
    Release(object);
  }
};

template <class Object, auto Release = g_object_unref>
using Owned = std::unique_ptr<Object, Releaser<Release>>;

// The handler's last parameter receives `data`, which must outlive the emitter.
template <class Handler>
void connect(gpointer emitter, const char* signal, Handler* handler, gpointer data = nullptr) {
  g_signal_connect_data(emitter, signal, reinterpret_cast<GCallback>(handler), data, nullptr,
                        GConnectFlags{});
}

// Calls `handler` at the emitter's first "response" signal, and then lets go of it and of all that it holds.
void on_response(gpointer emitter, std::function<void(int response)> handler);

// May be called on any thread.
void post_to_main_thread(std::function<void()> task);

}  // namespace pelko::shell::gtk
