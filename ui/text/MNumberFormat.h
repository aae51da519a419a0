// A mixin for components that show a number with a fixed count of decimals: the marker
// interface, and the stateless helper that implementers call with themselves first. The format
// strings it makes are applied with formatComposite (CompositeFormat.h).
//
//   class TextDial : public Dial, public MNumberFormat { ... };
//   format = MNumberFormatImpl::formatNumbersBehindComma(*this, 3);  // "{0:0.000}"
#pragma once

#include <string>

namespace DeziDUzadu {

class MNumberFormat {
 public:
  virtual ~MNumberFormat() = default;
};

class MNumberFormatImpl {
 public:
  MNumberFormatImpl() = delete;

  // "{0:0}" for 0 decimals, else "{0:0." + `amount` zeros + "}". A negative `amount` throws
  // std::invalid_argument.
  [[nodiscard]] static std::string formatNumbersBehindComma(const MNumberFormat& mixinImplementer, int amount);
};

}  // namespace DeziDUzadu
