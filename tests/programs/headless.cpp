// The dispatcher without a window, for tests and benchmarks. One request a line on standard input,
//   {"id":1,"cmd":"repos","args":{}}
// and one answer a line, {"id":1,"ok":VALUE} or {"id":1,"error":"TEXT"}, in the order in which they end.

#include <iostream>
#include <mutex>

#include "lib/dispatcher.h"
#include "shell/json.h"

namespace {

using namespace pelko;

void print_answer(const std::string& id, const shell::Answer& answer) {
  static std::mutex mutex;
  const std::lock_guard lock(mutex);
  std::cout << R"({"id":)" << id << (answer.ok ? R"(,"ok":)" : R"(,"error":)")
            << (answer.ok ? answer.text : shell::write_json(answer.text)) << "}" << std::endl;
}

void handle_line(const std::string& line, Dispatcher& dispatcher) {
  auto request = shell::parse_json(line).value_or(nullptr);
  if (!request.is_object()) request = shell::Json::object();
  const auto id = request["id"].dump();
  if (!request["cmd"].is_string()) return print_answer(id, {false, "Not a request."});

  shell::deliver({request["cmd"], request.value("args", shell::Json::object()).dump(),
                  [id](const shell::Answer& answer) { print_answer(id, answer); }},
                 std::bind_front(&Dispatcher::dispatch_command, &dispatcher));
}

}  // namespace

int main(int argc, char** argv) {
  std::cin.tie(nullptr);  // Or reading would flush the output from under another thread.
  // With no window to close, the program ends when its input does.
  Application application{.arguments = {argv, argv + argc}, .request_exit = [] {}};
  Dispatcher dispatcher(application);
  for (std::string line; std::getline(std::cin, line);) handle_line(line, dispatcher);
}
