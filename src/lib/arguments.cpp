#include "lib/arguments.h"

#include <fmt/format.h>

#include "base/command_error.h"

namespace pelko {

using shell::Json;

Arguments::Arguments(std::string_view command, std::string_view json)
    : command_(command), object_(shell::parse_json(json)) {}

void Arguments::read(std::string_view key, std::string& value) const { value = text_of(key, require(key)); }

void Arguments::read(std::string_view key, Texts& value) const {
  const Json& given = require(key);
  if (!given.is_array()) refuse_type(key, given, "a list of strings");
  for (const Json& element : given) value.push_back(text_of(key, element));
}

void Arguments::read(std::string_view key, bool& value) const {
  const Json& given = require(key);
  if (!given.is_boolean()) refuse_type(key, given, "a boolean");
  given.get_to(value);
}

void Arguments::read(std::string_view key, std::uint64_t& value) const {
  const Json& given = require(key);
  if (!given.is_number_unsigned()) refuse_type(key, given, "a whole number of zero or more");
  given.get_to(value);
}

const Json* Arguments::find(std::string_view key) const {
  if (!object_ || !object_->is_object()) {
    refuse(key, fmt::format("command {} expected a value for key {} but the IPC call used a bytes payload",
                            command_, key));
  }
  const auto member = object_->find(key);
  return member == object_->end() ? nullptr : &*member;
}

const Json& Arguments::require(std::string_view key) const {
  const Json* given = find(key);
  if (given == nullptr) refuse(key, fmt::format("command {} missing required key {}", command_, key));
  return *given;
}

std::string Arguments::text_of(std::string_view key, const Json& given) const {
  if (!given.is_string()) refuse_type(key, given, "a string");
  auto text = given.get<std::string>();
  // No path, client argument or secret can hold one; refused here, no command stops half-way over it.
  if (text.find('\0') != std::string::npos) refuse(key, "the text holds the character U+0000");
  return text;
}

// Names the type alone: the value may be a secret.
void Arguments::refuse_type(std::string_view key, const Json& given, std::string_view type) const {
  refuse(key, fmt::format("invalid type: {}, expected {}", given.type_name(), type));
}

void Arguments::refuse(std::string_view key, std::string_view reason) const {
  throw CommandError(fmt::format("invalid args `{}` for command `{}`: {}", key, command_, reason));
}

}  // namespace pelko
