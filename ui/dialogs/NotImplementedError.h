// Signalled by an operation that a component declares through its interface but does not carry
// out (a dialog without a picture asked to show one).
#pragma once

#include <stdexcept>

namespace DeziDUzadu {

class NotImplementedError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

}  // namespace DeziDUzadu
