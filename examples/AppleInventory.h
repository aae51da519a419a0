// An inventory of apples that types its stock whenever an apple comes in or goes out: the
// apples' names, their total cost and their average cost (whole numbers).
//
//   Stock: Gala, Fuji
//   Total: 20
//   Average: 10
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "examples/Apple.h"
#include "platform/core/Ref.h"
#include "platform/scene/Describe.h"
#include "ui/items/BaseInventory.h"
#include "ui/text/Typer.h"

namespace DeziDUzadu {

class AppleInventory : public BaseInventory<Apple> {
 public:
  static void describe(engine::scene::TypeBuilder<AppleInventory>& t);
  engine::Ref<Typer> typer;
  std::int32_t total = 0;
  std::int32_t average = 0;
  std::vector<engine::Ref<Apple>> fruits;  // the stock as last typed, in registration order

  // The hook below would hide the base's lostItem(IDroppableItem&) otherwise.
  using BaseInventory<Apple>::lostItem;

 protected:
  void addedNewItem(Apple& newItem) override;
  void lostItem() override;

 private:
  void typeStock();
  std::string stockLine() const;
};

}  // namespace DeziDUzadu
