/*
 * Starts a server program on a port that is picked here. One socket is bound to hold the port, the
 * caller's function builds the command line around it, and the constructor then tries to connect
 * until the child answers.
 */
#include "support/server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <sys/socket.h>

#include "platform/linux/posix.h"
#include "support/sandbox.h"

namespace pelko::test {
namespace {

using platform::checked;
using platform::Descriptor;

Descriptor new_socket() {
  return Descriptor(checked([] { return ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0); }));
}

}  // namespace

Server::Server(const std::function<Texts(const std::string& port)>& command_line) {
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;

  // Bound but not listening: the server can take the port, and no test running beside this one is given it.
  const auto reservation = new_socket();
  const int yes = 1;
  checked([&] { return ::setsockopt(reservation.number(), SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes); });
  // The port in `address` is still zero, so the system picks a free one; `getsockname` writes it
  // back, and the connect below uses it.
  checked([&] { return ::bind(reservation.number(), generic, size); });
  checked([&] { return ::getsockname(reservation.number(), generic, &size); });
  port_ = std::to_string(ntohs(address.sin_port));

  const auto words = command_line(port_);
  const auto null = platform::open_descriptor("/dev/null", O_RDWR);
  child_.emplace(platform::Launch{.program = words.front(), .arguments = {words.begin() + 1, words.end()}},
                 platform::Child::Streams{null.number(), null.number(), null.number()});
  // The reservation does not listen, so a connection succeeds only once the child does. Each try
  // takes a fresh socket.
  wait_until([&] { return ::connect(new_socket().number(), generic, size) == 0; });
}

}  // namespace pelko::test
