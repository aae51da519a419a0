/*
 * Builds a toast from what the two input fields hold at the moment showToast is called. The
 * seconds pass through wholeNumber, and the result serves both the message text and the display
 * time, so the two agree.
 */
#include "examples/ToastTest.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "platform/scene/Registry.h"
#include "ui/dialogs/NotificationManager.h"

namespace DeziDUzadu {

namespace {

constexpr int kDefaultSeconds = 2;

// The text as a decimal integer, surrounding spaces allowed; none when it is anything else.
std::optional<int> wholeNumber(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
  // from_chars takes a minus sign but no plus, so a plus is dropped first: "+5" gives 5. "+-5"
  // keeps its plus and is refused, instead of passing as -5.
  if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses trailing characters: "3.5" parses as 3 but stops at the point. A number
  // too large for int comes back as an error.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

void ToastTest::describe(engine::scene::TypeBuilder<ToastTest>& t) {
  t.field("toastname", &ToastTest::toastname);
  t.field("TitleInput", &ToastTest::TitleInput);
  t.field("TimeInput", &ToastTest::TimeInput);
  t.method("showToast", &ToastTest::showToast);
}

void ToastTest::showToast() {
  const int seconds = (TimeInput ? wholeNumber(TimeInput->text()) : std::nullopt).value_or(kDefaultSeconds);
  // Stays without a value when there is no title field, which differs from a field left empty.
  std::optional<std::string> title;
  if (TitleInput) title = TitleInput->text();
  NotificationManager::instance().displayOrAddToast(
      toastname, "This Notification will disappear in " + std::to_string(seconds) + " seconds.",
      static_cast<float>(seconds), false, title);
}

}  // namespace DeziDUzadu
