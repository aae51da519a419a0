// Raised by a virtual operation that a derived class was meant to override and did not.
#pragma once

#include <stdexcept>

namespace DeziDUzadu {

class NotImplementedError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

}  // namespace DeziDUzadu
