#include "vcs/cvs/login.h"

#include <array>

#include <fmt/format.h>

#include "platform/environment.h"
#include "vcs/cvs/admin_files.h"

namespace pelko::cvs {
namespace {

// The table of the pserver protocol, from the blank on. The control characters stand for themselves.
constexpr std::array<unsigned char, 256 - ' '> kScrambled = {
    114, 120, 53,  79,  96,  109, 72,  108, 70,  64,  76,  67,  116, 74,  68,  87,  111, 52,  75,  119, 49,
    34,  82,  81,  95,  65,  112, 86,  118, 110, 122, 105, 41,  57,  83,  43,  46,  102, 40,  89,  38,  103,
    45,  50,  42,  123, 91,  35,  125, 55,  54,  66,  124, 126, 59,  47,  92,  71,  115, 78,  88,  107, 106,
    56,  36,  121, 117, 104, 101, 100, 69,  73,  99,  63,  94,  93,  39,  37,  61,  48,  58,  113, 32,  90,
    44,  98,  60,  51,  33,  97,  62,  77,  84,  80,  85,  223, 225, 216, 187, 166, 229, 189, 222, 188, 141,
    249, 148, 200, 184, 136, 248, 190, 199, 170, 181, 204, 138, 232, 218, 183, 255, 234, 220, 247, 213, 203,
    226, 193, 174, 172, 228, 252, 217, 201, 131, 230, 197, 211, 145, 238, 161, 179, 160, 212, 207, 221, 254,
    173, 202, 146, 224, 151, 140, 196, 205, 130, 135, 133, 143, 246, 192, 159, 244, 239, 185, 168, 215, 144,
    139, 165, 180, 157, 147, 186, 214, 176, 227, 231, 219, 169, 175, 156, 206, 198, 129, 164, 150, 210, 154,
    177, 134, 127, 182, 128, 158, 208, 162, 132, 167, 209, 149, 241, 153, 251, 237, 236, 171, 195, 243, 233,
    253, 240, 194, 250, 191, 155, 142, 137, 245, 235, 163, 242, 178, 152};

// ":pserver:ann@host:2401/path"
struct PserverRoot {
  std::string user;  // May be empty, as may the port.
  std::string host;
  std::string port;
  std::string path;
};

std::optional<PserverRoot> parse_pserver_root(std::string_view root) {
  const auto halves = split_first(after_prefix(root, ":pserver:").value_or(""), ":");
  const auto place = split_first(halves ? halves->second : "", "/");
  if (!place) return std::nullopt;
  const auto [user, host] = split_last(halves->first, "@").value_or(Halves{"", halves->first});
  return PserverRoot{std::string(user), lower_case(host), std::string(place->first),
                     "/" + std::string(without_trailing(place->second, "/"))};
}

// The value of the "-d" before the command, if there is one. After the command, "-d" means other things.
std::string* root_argument(Texts& arguments) {
  for (std::size_t i = 0; i + 1 < arguments.size() && arguments[i].starts_with('-'); ++i) {
    if (arguments[i] == "-d") return &arguments[i + 1];
  }
  return nullptr;
}

// Any other name would change what the root says, or add a line to the pass file.
bool fits_in_root(const std::string& user) {
  return !user.empty() && user.find_first_of(":@/\r\n") == std::string::npos;
}

}  // namespace

std::string scramble(std::string_view password) {
  std::string scrambled = "A";
  for (const char letter : password) {
    const auto byte = static_cast<unsigned char>(letter);
    scrambled += byte < ' ' ? letter : static_cast<char>(kScrambled[byte - ' ']);
  }
  return scrambled;
}

void hand_over_login(ClientRun& run, const Credential& login) {
  if (login.password.empty() || contains(login.password, "\n") || !fits_in_root(login.user)) return;
  std::string* given = root_argument(run.launch.arguments);
  auto root = parse_pserver_root(given != nullptr ? *given : read_cvs_root(run.launch.folder).value_or(""));
  if (!root || root->host != login.host) return;

  // CVS looks the password up under the root in this form: the port written out, no "/" at the end.
  if (root->port.empty()) root->port = platform::environment_variable("CVS_CLIENT_PORT").value_or("2401");
  const auto own_root = fmt::format(":pserver:{}@{}:{}{}", login.user, root->host, root->port, root->path);
  const auto line = fmt::format("/1 {} {}\n", own_root, scramble(login.password));
  if (!attempt([&] { run.login_file.emplace("pelko-cvspass-", line); })) return;
  run.launch.environment["CVS_PASSFILE"] = run.login_file->path();

  // It also logs in as the user in the root, and would never find the password of another.
  if (root->user == login.user) return;
  if (given != nullptr) {
    *given = own_root;
  } else {
    run.add_options({"-d", own_root});
  }
}

}  // namespace pelko::cvs
