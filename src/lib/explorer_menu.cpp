#include "lib/explorer_menu.h"

#include <array>

#include <fmt/format.h>

#include "base/text.h"
#include "platform/process.h"

namespace pelko {
namespace {

struct Target {
  std::string_view class_name;
  std::string_view clicked_path;  // Explorer's placeholder for it.
};

constexpr std::array kTargets = {Target{"*", "%1"}, Target{"Directory", "%1"},
                                 Target{R"(Directory\Background)", "%V"}};

void run_reg(const Texts& arguments) {
  const auto finished = platform::run_process({.program = "reg", .arguments = arguments});
  if (finished.exit_code == 0) return;
  const auto said = to_text(is_blank(finished.errors) ? finished.output : finished.errors);
  throw CommandError(is_blank(said) ? "The registry could not be changed." : std::string(trim(said)));
}

}  // namespace

void add_explorer_entry(const std::string& label, const std::string& program, const std::string& option) {
  for (const auto& target : kTargets) {
    const auto key = fmt::format(R"(HKCU\Software\Classes\{}\shell\Pelko)", target.class_name);
    const auto command = fmt::format(R"("{}" {} "{}")", program, option, target.clicked_path);
    run_reg({"add", key, "/ve", "/d", label, "/f"});
    run_reg({"add", key, "/v", "Icon", "/d", program, "/f"});
    run_reg({"add", key + R"(\command)", "/ve", "/d", command, "/f"});
  }
}

}  // namespace pelko
