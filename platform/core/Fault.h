// How a function that can fail on its input says so: a Fault is the one line saying what is wrong
// (a default Fault, with no line, is success), and a Result<T> is a value or the Fault that kept
// it from being made. Both must be looked at, so that no fault is dropped unseen.
//
//   Fault loadSettings(const std::string& file);
//   if (Fault fault = loadSettings("settings/ads.json")) log(fault.message());
//
//   Result<Bitmap> picture = loadBitmap(path);
//   if (!picture) return picture.fault();
//   draw(*picture);
#pragma once

#include <concepts>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace engine {

class [[nodiscard]] Fault {
 public:
  Fault() = default;
  // An empty message is no fault: a fault always says what is wrong.
  explicit Fault(std::string message) : message_(std::move(message)) {}

  // True when something failed, as a pointer or an error code reads.
  explicit operator bool() const { return !message_.empty(); }
  const std::string& message() const { return message_; }

 private:
  std::string message_;
};

template <class T>
class [[nodiscard]] Result {
 public:
  template <class U = T>
    requires std::constructible_from<T, U&&> && (!std::same_as<std::remove_cvref_t<U>, Fault>) &&
             (!std::same_as<std::remove_cvref_t<U>, Result>)
  Result(U&& value) : value_(std::forward<U>(value)) {}
  Result(Fault fault) : fault_(std::move(fault)) {
    if (!fault_) throw std::logic_error("a result without a value must say why");
  }

  // True when it holds a value.
  explicit operator bool() const { return value_.has_value(); }
  const Fault& fault() const { return fault_; }

  // The value. Reading it from a failed result is a fault of the program, not of the input: it
  // throws, as std::optional::value does, with the line that was not looked at.
  T& operator*() & { return *checked(); }
  const T& operator*() const& { return *checked(); }
  T&& operator*() && { return std::move(*checked()); }
  T* operator->() { return &*checked(); }
  const T* operator->() const { return &*checked(); }

 private:
  [[nodiscard]] std::optional<T>& checked() {
    if (!value_) throw std::logic_error("the value of a failed result was read: " + fault_.message());
    return value_;
  }
  [[nodiscard]] const std::optional<T>& checked() const {
    if (!value_) throw std::logic_error("the value of a failed result was read: " + fault_.message());
    return value_;
  }

  std::optional<T> value_;
  Fault fault_;
};

}  // namespace engine
