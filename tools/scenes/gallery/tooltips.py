"""Tooltips: two tooltip panels, each shared by many targets that fill it with their own texts:
an animated item card over a grid of items, and a fading hint over a toolbar. On a landscape
screen the toolbar stands beside the items."""
from kit import (CLOUD, CORAL, DEEP, INK, LANDSCAPE_TITLE_BAR, MINT, Node, PANEL, PAPER_INK, SKY, SUN, VIOLET,
                  column_band, feature_scene, managers, image, label, landscape, rect, round_button, stretch, top_band)

ITEMS = [
    ("Apple", "pictures/apple.png", "Crunchy and sweet. Worth\n10 coins at the market."),
    ("Orange", "pictures/orange.png", "Full of sunshine. Goes\ninto the orange slots only."),
    ("Gem", "pictures/gem.png", "Rare and shiny. Three of\nthem open the next level."),
    ("Heart", "pictures/heart.png", "One extra life, kept for\nthe hardest moment."),
    ("Shield", "pictures/shield.png", "Blocks one hit from an\nenemy, then breaks."),
    ("Potion", "pictures/potion.png", "Doubles your speed for\nten seconds. Fizzy."),
]
TOOLS = [
    ("pictures/iconHome.png", SKY, "Home: back to the first screen"),
    ("pictures/iconMusicOn.png", MINT, "Music: switch the soundtrack on or off"),
    ("pictures/iconRestart.png", SUN, "Restart: play the level again"),
    ("pictures/iconAd.png", VIOLET, "Watch a video for a reward"),
    ("pictures/iconClose.png", CORAL, "Close: leave without saving"),
]
TILE, GRID_TOP, ROW_PITCH = 250, 560, 380
# Every tooltip opens up and to the right of its anchor; the panel itself turns to the other
# side, or moves in, where that would leave the screen.
TIP_PIVOT = (0.1, 0)
TOOLBAR_TOP, TOOLBAR_HEIGHT, TOOL = 1480, 170, 124
# The hint's tail hangs this far below the bubble, reaching 6 into it, and stops 10 above a tool.
TAIL_SIZE, TAIL_OVERLAP = (40, 30), 6
TAIL_GAP = TAIL_SIZE[1] - TAIL_OVERLAP + 10
# Landscape: the grid in the left half, with room above its first row for the item card; the
# toolbar in the right half, with room above it for the hint.
LANDSCAPE_GRID_TOP, LANDSCAPE_ROW_PITCH, LANDSCAPE_TOOLBAR_TOP = 480, 290, 700


def item_tile(index, name, picture, message):
    column, row = index % 3, index // 3
    x = (column - 1) * 320
    tile = landscape(Node(name, rect((0.5, 1, 0.5, 1), (x, -(GRID_TOP + row * ROW_PITCH)), (TILE, TILE), (0.5, 1)),
                          [image("pictures/slot.png", "#FFFFFF", "Sliced", raycast=True)]),
                     rect((0.25, 1, 0.25, 1), (x, -(LANDSCAPE_GRID_TOP + row * LANDSCAPE_ROW_PITCH)), (TILE, TILE),
                          (0.5, 1)))
    tile.add(Node("Picture", stretch(50, 74, 50, 22), [image(picture, aspect=True)]))
    tile.add(label("Name", rect((0, 0, 1, 0), (0, 42), (-20, 56)), name, 40, CLOUD, bold=True))
    anchor = tile.add(Node("TipAnchor", rect((0.5, 1, 0.5, 1), (0, 16), (10, 10), TIP_PIVOT)))
    tile.components.append({"type": "ToolTipTarget", "ToolTipName": "Item", "ToolTipHeader": name,
                            "ToolTipMessage": message, "ToolTipImage": picture, "tooltipPosition": anchor.ref()})
    return tile


def item_card():
    card = Node("ItemCard", rect((0.5, 1, 0.5, 1), (0, -GRID_TOP), (760, 250), (0.5, 0)), [
        image(PANEL, "#FFFFFF", "Sliced"),
        {"type": "CanvasGroup", "alpha": 0, "interactable": False, "blocksRaycasts": False},
        {"type": "Animator", "controller": "animations/ToolTipShow.json"}])
    picture = card.add(Node("Picture", rect((0, 0.5, 0, 0.5), (110, 0), (150, 150)), [image(None, aspect=True)]))
    header = card.add(label("Header", rect((0, 1, 1, 1), (95, -70), (-250, 70)), "", 50, INK, "MiddleLeft", True))
    body = card.add(label("Body", rect((0, 0, 1, 1), (95, -25), (-250, -120)), "", 36, PAPER_INK, "MiddleLeft",
                          lineSpacing=1.1))
    card.components.append({"type": "AnimatorToolTip", "toolTipName": "Item", "toolTipText": body.ref("Text"),
                            "toolTipHeader": header.ref("Text"), "toolTipImage": picture.ref("Image"),
                            "animatorBoolAlias": "show"})
    return card


def toolbar():
    bar = landscape(Node("Toolbar", top_band(TOOLBAR_TOP, TOOLBAR_HEIGHT, inset=40), [image(PANEL, DEEP, "Sliced")]),
                    column_band(1, LANDSCAPE_TOOLBAR_TOP - LANDSCAPE_TITLE_BAR, TOOLBAR_HEIGHT))
    for i, (icon, color, hint) in enumerate(TOOLS):
        tool = bar.add(round_button("Tool" + str(i + 1), rect(pos=((i - 2) * 190, 0), size=(TOOL, TOOL)), icon, color))
        anchor = tool.add(Node("TipAnchor", rect((0.5, 1, 0.5, 1), (0, TAIL_GAP), (10, 10), TIP_PIVOT)))
        tool.components.append({"type": "ToolTipTarget", "ToolTipName": "Hint", "ToolTipMessage": hint,
                                "tooltipPosition": anchor.ref()})
    return bar


def hint():
    """A plain tooltip: shown by its canvas group's alpha. It starts visible with a first hint,
    pointing at the first tool; its tail follows the tool it speaks of."""
    above_first_tool = lambda toolbar_top: -(toolbar_top + (TOOLBAR_HEIGHT - TOOL) / 2 - TAIL_GAP)
    panel = landscape(Node("Hint", rect((0.5, 1, 0.5, 1), (-380, above_first_tool(TOOLBAR_TOP)), (660, 170), TIP_PIVOT), [
        image("pictures/tooltip.png", "#FFFFFF", "Sliced"),
        {"type": "CanvasGroup", "alpha": 1, "interactable": False, "blocksRaycasts": False}]),
        rect((0.75, 1, 0.75, 1), (-380, above_first_tool(LANDSCAPE_TOOLBAR_TOP)), (660, 170), TIP_PIVOT))
    tail = panel.add(Node("Tail", rect((TIP_PIVOT[0], 0, TIP_PIVOT[0], 0), (0, TAIL_OVERLAP), TAIL_SIZE, (0.5, 1)),
                          [image("pictures/tooltipTail.png")]))
    body = panel.add(label("Text", stretch(40, 30, 40, 30), "Point at a button for its hint", 38, CLOUD, "MiddleLeft",
                           lineSpacing=1.05))
    panel.components.append({"type": "ToolTip", "toolTipName": "Hint", "toolTipText": body.ref("Text"),
                             "toolTipTail": tail.ref()})
    return panel


def scene():
    section = landscape(label("Lead", top_band(250, 120, inset=60),
                              "One card serves all six items; one hint\nbubble serves the whole toolbar.", 42, SKY,
                              lineSpacing=1.1), column_band(1, 60, 120, 60))
    tiles = [item_tile(i, *item) for i, item in enumerate(ITEMS)]
    return feature_scene("Tooltips", [section] + tiles + [toolbar(), item_card(), hint()],
                         "Point at an item or a toolbar button (or press on it): its tooltip appears "
                         "beside it with its own text, and hides when the pointer leaves.",
                         roots=[managers("ToolTipManager")])
