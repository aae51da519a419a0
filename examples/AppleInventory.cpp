/*
 * Rebuilds the whole stock from the registered items on each arrival or loss, instead of adjusting
 * the old figures, so list, total and average always come from the same pass.
 */
#include "examples/AppleInventory.h"

#include "platform/scene/Registry.h"

namespace DeziDUzadu {

void AppleInventory::describe(engine::scene::TypeBuilder<AppleInventory>& t) {
  t.field("typer", &AppleInventory::typer);
  t.field("total", &AppleInventory::total);
  t.field("average", &AppleInventory::average);
  t.field("fruits", &AppleInventory::fruits);
}

void AppleInventory::addedNewItem([[maybe_unused]] Apple& newItem) { typeStock(); }

void AppleInventory::lostItem() { typeStock(); }

void AppleInventory::typeStock() {
  fruits.clear();
  total = 0;
  for (const RegisteredItem& entry : items) {
    // An entry whose reference yields no apple counts neither in the list nor in the total.
    if (Apple* apple = entry.item.get()) {
      fruits.emplace_back(apple);
      total += apple->cost;
    }
  }
  // Integer division drops the fraction: costs of 10 and 15 give 25 / 2 = 12. No apples give 0.
  average = fruits.empty() ? 0 : total / static_cast<std::int32_t>(fruits.size());
  if (typer)
    typer->ReplaceText(stockLine() + "\nTotal: " + std::to_string(total) + "\nAverage: " + std::to_string(average));
}

// Every name followed by a separator, and the last separator cut off again: with no apples
// that leaves "Stock".
std::string AppleInventory::stockLine() const {
  std::string line = "Stock: ";
  for (const engine::Ref<Apple>& apple : fruits) line += apple->appleName + ", ";
  line.resize(line.size() - 2);
  return line;
}

}  // namespace DeziDUzadu
