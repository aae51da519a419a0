"""Inventory: apples move between two AppleInventories by drag and drop, each typing its stock;
an OrangeInventory's slots take oranges only and send apples back. On a landscape screen stall and
basket stand side by side over the crate."""
from kit import (CLOUD, CORAL, LANDSCAPE_CAPTION, MUTED, Node, SUN, column_band, example_scene, heading, image, label,
                 landscape, panel, rect, top_band)


SLOT, ITEM = 210, 180
STALL = [("Gala", 10), ("Fuji", 10), ("Crab", 5)]
# Landscape: the apple shelves a little lower, with the crate beneath them.
LANDSCAPE_SHELF, LANDSCAPE_CRATE = 500, 340
CRATE = [("Navel", 12), ("Blood", 15)]


def stock_message(apples):
    """What AppleInventory types for these apples, as the Typer's first message (___ breaks lines)."""
    total = sum(cost for _, cost in apples)
    average = total // len(apples) if apples else 0
    stock = ("Stock: " + "".join(name + ", " for name, _ in apples))[:-2]
    return f"{stock}___Total: {total}___Average: {average}"


def slot(name, x, top, eased=True):
    # Items glide onto an eased slot's pivot (its middle), and jump onto a plain one.
    kind = {"type": "EasedSlot", "easing": "BackOut", "animationLength": 0.3} if eased else {"type": "Slot"}
    return Node(name, rect((0, 1, 0, 1), (x + SLOT / 2, -top - SLOT / 2), (SLOT, SLOT)),
                [image("pictures/slot.png", "#FFFFFF", "Sliced", raycast=True), kind])


def fruit(name, picture, component, field, cost, accent):
    item = Node(name, rect(size=(ITEM, ITEM)), [
        image(None, "#00000000", raycast=True),
        {"type": "CanvasGroup"},
        # Crab is a plain item: it jumps back instead of gliding.
        {"type": "DraggableItem"} if name == "Crab" else
        {"type": "EasedDraggableItem", "easing": "CubicOut", "animationLength": 0.3},
        {"type": component, field: name, "cost": cost}])
    item.add(Node("Picture", rect((0.5, 1, 0.5, 1), (0, -8), (130, 130), (0.5, 1)), [image(picture, aspect=True)]))
    item.add(label("Tag", rect((0, 0, 1, 0), (0, 22), (24, 44)), f"{name} · {cost}", 32, accent, bold=True))
    return item


def shelf(name, title, slots_top, fruits, picture, component, field, accent, height, typer=True):
    box = panel(name, top_band(slots_top, height, inset=40))
    box.add(heading(title, 24))
    for i in range(3):
        place = box.add(slot(f"Slot{i + 1}", 40 + i * (SLOT + 24), 96, eased=typer))
        if i < len(fruits):
            place.add(fruit(fruits[i][0], picture, component, field, fruits[i][1], accent))
    if typer:
        stock = box.add(label("Stock", top_band(96 + SLOT + 18, 150, inset=44), "", 40, CLOUD, "UpperLeft",
                              lineSpacing=1.1))
        stock.components.append({"type": "Typer", "message": stock_message(fruits), "typeDelay": 0.02,
                                 "appendedText": "_"})
        box.components.append({"type": "AppleInventory", "typer": stock.ref("Typer")})
    else:
        box.components.append({"type": "OrangeInventory"})
    return box


def scene():
    # A shelf's three lines of stock end well inside its panel, clear of the rim.
    stall = landscape(shelf("Stall", "MARKET STALL  ·  AppleInventory", 250, STALL, "pictures/apple.png", "Apple",
                            "appleName", CORAL, 520), column_band(0, 5, LANDSCAPE_SHELF))
    basket = landscape(shelf("Basket", "YOUR BASKET  ·  AppleInventory", 790, [], "pictures/apple.png", "Apple",
                             "appleName", CORAL, 520), column_band(1, 5, LANDSCAPE_SHELF))
    crate = landscape(shelf("Crate", "ORANGE CRATE  ·  OrangeInventory", 1330, CRATE, "pictures/orange.png", "Orange",
                            "orangeName", SUN, 340, typer=False),
                      rect((0.5, 0, 0.5, 0), (0, LANDSCAPE_CAPTION + 12), (1000, LANDSCAPE_CRATE), (0.5, 0)))
    crate.add(label("Refusal", rect((1, 1, 1, 1), (-30, -96), (250, SLOT), (1, 1)),
                    "Drop an apple here: it goes back.", 36, MUTED, "MiddleLeft", lineSpacing=1.1))
    return example_scene("Inventory", [stall, basket, crate],
                         "Drag apples between stall and basket: each types its stock, total and average. "
                         "Crab jumps back; the crate takes oranges only.")
