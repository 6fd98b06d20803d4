/*
 * Runs a private D-Bus session bus with gnome-keyring-daemon on it, and talks to both through
 * command-line tools. The constructor starts the bus, publishes its address, waits for it and then
 * starts the store; the order matters, because the tools and the store find the bus through that
 * variable. `start` and `stop` replace just the store and return once the bus shows the change.
 */
#include "support/keyring.h"

#include <fcntl.h>

#include "platform/linux/posix.h"
#include "support/sandbox.h"

namespace pelko::test {
namespace {

// No service folder is named, so the bus knows of no service that it could start on demand.
constexpr std::string_view kBusConfiguration = R"(<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/</listen>
  <policy context="default"><allow send_destination="*"/><allow receive_sender="*"/><allow own="*"/></policy>
</busconfig>)";

// `input` is the path of a file that becomes the child's standard input, not the text itself.
// Output and errors are discarded.
void start_in(std::optional<platform::Child>& child, const platform::Launch& launch,
              const std::string& input) {
  const auto reading = platform::open_descriptor(input, O_RDONLY);
  const auto null = platform::open_descriptor("/dev/null", O_WRONLY);
  child.emplace(launch, platform::Child::Streams{reading.number(), null.number(), null.number()});
}

// The exit code is ignored: a bus or service that does not answer yet gives no useful output,
// which the polling callers below read as "not yet".
std::string ask_bus(Texts arguments) {
  arguments.insert(arguments.begin(), "--print-reply");
  return platform::run_process({.program = "dbus-send", .arguments = arguments}).output;
}

bool bus_has(const std::string& name) {
  return contains(ask_bus({"--dest=org.freedesktop.DBus", "/", "org.freedesktop.DBus.ListNames"}), name);
}

bool store_is_unlocked() {
  return contains(ask_bus({"--dest=org.freedesktop.secrets", "/org/freedesktop/secrets/aliases/default",
                           "org.freedesktop.DBus.Properties.Get", "string:org.freedesktop.Secret.Collection",
                           "string:Locked"}),
                  "false");
}

}  // namespace

Keyring::Keyring(const std::string& folder) : folder_(folder) {
  write_file(folder + "/bus.conf", kBusConfiguration);
  // Serves as the password that the daemon reads from its standard input. `start` uses the same
  // file each time, so a restarted store can open the keyring made before.
  write_file(folder + "/unlock", "opens the keyring");
  const auto address = "unix:path=" + folder + "/bus";
  start_in(bus_,
           {.program = "dbus-daemon",
            .arguments = {"--nofork", "--config-file=" + folder + "/bus.conf", "--address=" + address}},
           "/dev/null");
  set_variable("DBUS_SESSION_BUS_ADDRESS", address);
  wait_until([] { return bus_has("org.freedesktop.DBus"); });
  start();
}

void Keyring::start() {
  start_in(store_,
           {.program = "gnome-keyring-daemon",
            .arguments = {"--foreground", "--unlock", "--components=secrets"},
            .environment = {{"XDG_RUNTIME_DIR", folder_}}},
           folder_ + "/unlock");
  // The service's name on the bus would not be enough, as the default collection may still be
  // missing or locked.
  wait_until(&store_is_unlocked);
}

void Keyring::stop() {
  store_.reset();
  // Waits for the name to go, so that a command run next does not still find the store.
  wait_until([] { return !bus_has("org.freedesktop.secrets"); });
}

void Keyring::lock() const {
  ask_bus({"--dest=org.freedesktop.secrets", "/org/freedesktop/secrets",
           "org.freedesktop.Secret.Service.Lock", "array:objpath:/org/freedesktop/secrets/aliases/default"});
}

std::optional<std::string> Keyring::secret_of(const std::string& name) const {
  const auto finished = platform::run_process(
      {.program = "secret-tool", .arguments = {"lookup", "service", "Pelko", "username", name}});
  // Checked before the exit code, so that a failing bus or store is not taken for a missing entry.
  if (!finished.errors.empty()) throw std::runtime_error(finished.errors);
  if (finished.exit_code != 0) return std::nullopt;
  return finished.output;
}

void Keyring::forget(const std::string& name) const {
  run("", {"secret-tool", "clear", "service", "Pelko", "username", name});
}

}  // namespace pelko::test
