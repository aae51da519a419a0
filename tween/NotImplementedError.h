// Raised by an operation that a toolkit class declares but does not carry out: a virtual one
// meant to be overridden, or one of an interface that a component leaves unsupported.
#pragma once

#include <stdexcept>

namespace DeziDUzadu {

class NotImplementedError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

}  // namespace DeziDUzadu
