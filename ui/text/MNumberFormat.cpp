/*
 * Turns a count of decimals into a composite format string, refusing negative counts, which the
 * cast to an unsigned size would turn into a huge length.
 */
#include "ui/text/MNumberFormat.h"

#include <stdexcept>

namespace DeziDUzadu {

std::string MNumberFormatImpl::formatNumbersBehindComma([[maybe_unused]] const MNumberFormat& mixinImplementer,
                                                        int amount) {
  if (amount < 0)
    throw std::invalid_argument("formatNumbersBehindComma: " + std::to_string(amount) + " decimals");
  if (amount == 0) return "{0:0}";
  return "{0:0." + std::string(static_cast<std::size_t>(amount), '0') + "}";
}

}  // namespace DeziDUzadu
