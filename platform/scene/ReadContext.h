// State of one scene-file read: where in the JSON document we are, the first fault found, and
// the references that are resolved once every object exists.
#pragma once

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Fault.h"
#include "platform/scene/CodecDeclarations.h"

namespace engine {
class Object;
class Scene;
}

namespace engine::scene {

// What a value of the document is, for messages: a number, "fast", an object, ...
[[nodiscard]] std::string describeJson(const Json& value);

// The largest JSON document parsed (a scene, a build list, settings): the largest scene of the
// game is some 110 KB, and parsing takes up to 25 bytes of memory for each byte of a document.
constexpr std::size_t kLargestDocument = std::size_t{4} << 20;

// Parses a JSON document; a syntax fault is one printable line "label: parse error at line L,
// column C: ..."; a document above kLargestDocument is refused unparsed.
Result<Json> parseDocument(std::string_view text, const std::string& label);

class ReadContext {
 public:
  explicit ReadContext(Scene* scene) : scene_(scene) {}

  Scene* scene() const { return scene_; }
  const std::string& pointer() const { return pointer_; }
  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }
  // The first fault as the line of the document `label`: "label: /json/pointer: what is wrong".
  Fault fault(const std::string& label) const { return Fault(label + ": " + error_); }

  // Records the first fault at the current place; later ones are ignored. Returns false.
  bool fail(std::string message);
  bool expected(std::string_view what, const Json& got);

  // Numbers whose magnitude is above `largest` are out of range; without a limit only those that
  // the value's type cannot hold are (settings files check their own ranges).
  void limitNumbers(double largest) { largestNumber_ = largest; }
  bool withinLimit(double value) const { return !(std::fabs(value) > largestNumber_); }
  // Records that `number` lies outside what its type holds (from `lowest` to `highest`) or the
  // limit, naming the range when there is a limit. Returns false.
  bool outOfRange(const Json& number, double lowest, double highest);

  // Enters a member or an element for the lifetime of the returned guard.
  class Step {
   public:
    Step(ReadContext& ctx, std::string_view key);
    Step(ReadContext& ctx, std::size_t index);
    ~Step() { ctx_.pointer_.resize(length_); }
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;

   private:
    ReadContext& ctx_;
    std::size_t length_;
  };

  // A reference, resolved after every object of the scene exists.
  using Resolver = std::function<bool(ReadContext&)>;
  void defer(Resolver resolve) { deferred_.push_back({pointer_, std::move(resolve)}); }
  bool resolveDeferred();

 private:
  struct Deferred {
    std::string pointer;
    Resolver resolve;
  };
  Scene* scene_;
  double largestNumber_ = std::numeric_limits<double>::infinity();
  std::string pointer_;
  std::string error_;
  std::vector<Deferred> deferred_;
};

}  // namespace engine::scene
