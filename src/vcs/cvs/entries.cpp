/*
 * Reads the entry list of a CVS folder into values, writes a value back as a line, and interprets
 * the timestamps and ignore patterns that go with it. The parsers take fields off the front of a
 * view that shrinks as they go, so the order of the calls is the order of the fields. The list is
 * parsed first, then the log is replayed over it by name, so that its later lines win.
 */
#include "vcs/cvs/entries.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <unordered_map>

#include <fmt/format.h>

#include "base/text.h"

namespace pelko::cvs {
namespace {

// Takes the next field off the text. Unlike `split` it needs no memory, which counts with 100,000 entries.
std::string_view take_field(std::string_view& text, char separator) {
  const auto field = text.substr(0, text.find(separator));
  // Without a separator the whole text is the field, so the skip is capped and leaves the text
  // empty.
  text.remove_prefix(std::min(field.size() + 1, text.size()));
  return field;
}

std::string_view take_word(std::string_view& text) {
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  return take_field(text, ' ');
}

std::optional<Entry> parse_entry(std::string_view line) {
  const bool is_folder = line.starts_with("D/");
  if (!is_folder && (!line.starts_with('/') || std::ranges::count(line, '/') < 3)) return std::nullopt;
  take_field(line, '/');
  const auto next = [&] { return std::string(take_field(line, '/')); };
  // Braces evaluate their items from left to right, which `next` relies on: the name is taken
  // first, then the revision.
  Entry entry{next(), is_folder, next(), next(), next(), next()};
  // These name nothing inside the folder, and would lead a walk in circles.
  if (entry.name.empty() || entry.name == "." || entry.name == "..") return std::nullopt;
  return entry;
}

void apply_log(std::vector<Entry>& entries, std::string_view log) {
  // A removed entry is only blanked until the end, which keeps these positions valid: after "R
  // /a/1.2///", the line "A /a/1.3///" fills the same slot again. Removing an unknown name adds a
  // blank, which is erased too.
  std::unordered_map<std::string, std::size_t> places;
  for (std::size_t place = 0; place < entries.size(); ++place) places[entries[place].name] = place;
  for (const auto line : lines(log)) {
    const bool is_set = line.starts_with("A ");
    auto entry = is_set || line.starts_with("R ") ? parse_entry(line.substr(2)) : std::nullopt;
    if (!entry) continue;
    const auto [found, is_new] = places.try_emplace(entry->name, entries.size());
    if (is_new) entries.emplace_back();
    entries[found->second] = is_set ? *std::move(entry) : Entry();
  }
  std::erase_if(entries, [](const Entry& entry) { return entry.name.empty(); });
}

}  // namespace

std::string Entry::base_revision() const {
  return is_added() ? "" : std::string(without_leading(revision, "-"));
}

std::string Entry::line() const {
  return fmt::format("{}/{}/{}/{}/{}/{}", is_folder ? "D" : "", name, revision, timestamp, options, sticky);
}

std::vector<Entry> parse_entries(std::string_view entries, std::string_view log) {
  const auto listed = lines(entries);
  std::vector<Entry> parsed;
  parsed.reserve(listed.size());
  for (const auto line : listed) {
    if (auto entry = parse_entry(line)) parsed.push_back(*std::move(entry));
  }
  if (!log.empty()) apply_log(parsed, log);
  return parsed;
}

std::optional<std::int64_t> parse_timestamp(std::string_view timestamp) {
  using namespace std::chrono;
  static constexpr auto kMonths = std::to_array<std::string_view>(
      {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"});

  take_word(timestamp);
  const auto month_index = std::ranges::find(kMonths, take_word(timestamp)) - kMonths.begin();
  const auto day_number = parse_integer<std::int16_t>(take_word(timestamp));
  auto time = take_word(timestamp);
  const auto year_number = parse_integer<std::int16_t>(take_word(timestamp));
  // An unknown month leaves the index at 12. "Result of merge" ends here, since "of" is no month.
  if (month_index == std::ssize(kMonths) || !day_number || !year_number || !timestamp.empty()) {
    return std::nullopt;
  }

  std::int64_t time_of_day = 0;
  for (int part = 0; part < 3; ++part) {
    const auto number = parse_integer<int>(take_field(time, ':'));
    if (!number) return std::nullopt;
    // 17:49:42 gives 17, then 17 * 60 + 49 = 1069, then 1069 * 60 + 42 = 64182.
    time_of_day = time_of_day * 60 + *number;
  }
  if (!time.empty()) return std::nullopt;
  const sys_days first_of_month = year(*year_number) / month(static_cast<unsigned>(month_index) + 1) / 1;
  return seconds(first_of_month.time_since_epoch() + days(*day_number - 1)).count() + time_of_day;
}

bool cvs_ignore_match(std::string_view pattern, std::string_view name) {
  if (!contains(pattern, "*")) return pattern == name;
  auto rest = after_prefix(name, take_field(pattern, '*'));
  while (rest && contains(pattern, "*")) {
    const auto piece = take_field(pattern, '*');
    // The earliest match leaves the most text for the pieces that follow.
    const auto place = rest->find(piece);
    if (place == std::string_view::npos) return false;
    rest->remove_prefix(place + piece.size());
  }
  // Matched text is used up, so "a*a" refuses "a", whose one letter went to the first piece.
  return rest && rest->ends_with(pattern);
}

}  // namespace pelko::cvs
