/*
 * Turns the page's dialog and title commands from JSON into calls on Facilities, and the results
 * back into JSON replies. The title commands reply before call_facility returns. The dialogs reply
 * from their callbacks, which hold a copy of the reply function because the request may be gone by
 * then.
 */
#include "shell/facilities.h"

#include <fmt/format.h>

#include "shell/json.h"

namespace pelko::shell {
namespace {

Answer success(const OrderedJson& value) { return {true, write_json(value)}; }

// The toolkit would end the text at a NUL, and hide the rest of a question.
std::string shown_text(const Json& text) {
  // The length 1 is needed: a view made from "\0" alone would stop at the NUL and be empty.
  return replace_all(text.get<std::string>(), std::string_view("\0", 1), "\uFFFD");
}

MessageBox read_message_box(const Json& arguments) {
  // A missing "message" throws, but "buttons" may be left out. Anything other than "OkCancel"
  // gives a box with OK alone.
  return {shown_text(arguments.at("message")), arguments.value("buttons", "Ok") == "OkCancel"};
}

Picker read_picker(const Json& arguments, Picker::Mode mode) {
  const auto options = arguments.value("options", Json::object());
  // "directory" matters only for opening; a save request keeps its mode.
  if (mode == Picker::Mode::OpenFile && options.value("directory", false)) mode = Picker::Mode::OpenFolder;
  Picker picker{mode, shown_text(options.value("title", "")), shown_text(options.value("defaultPath", ""))};
  for (const auto& filter : options.value("filters", Json::array())) {
    picker.filters.push_back({shown_text(filter.at("name")), filter.at("extensions").get<Texts>()});
  }
  return picker;
}

Answer picked_answer(const std::optional<std::string>& path) {
  // Cancelling is a success with the value null, not an error.
  if (!path) return success(nullptr);
  // With its bytes replaced it would be the path of something else.
  if (!is_utf8(*path))
    return {false, fmt::format("Pelko cannot use {}: the name is not valid UTF-8.", to_text(*path))};
  return success(*path);
}

void carry_out(const Request& request, const Json& arguments, Facilities& facilities) {
  const auto& reply = request.reply;
  const auto pick = [&](Picker::Mode mode) {
    facilities.show_picker(read_picker(arguments, mode),
                           [reply](const auto& path) { reply(picked_answer(path)); });
  };

  if (request.command == "plugin:dialog|message") {
    facilities.show_message(read_message_box(arguments),
                            [reply](bool ok) { reply(success(ok ? "Ok" : "Cancel")); });
  } else if (request.command == "plugin:dialog|open") {
    pick(Picker::Mode::OpenFile);
  } else if (request.command == "plugin:dialog|save") {
    pick(Picker::Mode::Save);
  } else if (request.command == "plugin:window|title") {
    reply(success(facilities.title()));
  } else if (request.command == "plugin:window|set_title") {
    facilities.set_title(shown_text(arguments.at("value")));
    reply(success(nullptr));
  } else {
    reply({false, fmt::format("Command {} is not available", request.command)});
  }
}

}  // namespace

void call_facility(const Request& request, Facilities& facilities) {
  try {
    // Text that does not parse becomes null. A command that reads no arguments still works then,
    // while at() and value() throw on null and end in the handler below.
    carry_out(request, parse_json(request.arguments).value_or(nullptr), facilities);
  } catch (const Json::exception&) {
    request.reply({false, fmt::format("invalid args for command `{}`", request.command)});
  }
}

}  // namespace pelko::shell
