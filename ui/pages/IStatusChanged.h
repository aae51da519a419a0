// A companion on the pager's object, told of every page index requested or opened.
#pragma once

namespace DeziDUzadu {

class IStatusChanged {
 public:
  virtual ~IStatusChanged() = default;

  virtual void statusChanged(int newStatus) = 0;
  // The pager has built its page list; called again on every rebuild.
  virtual void initialize() = 0;
};

}  // namespace DeziDUzadu
