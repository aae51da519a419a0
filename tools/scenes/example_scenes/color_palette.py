"""ColorPalette: the gallery's palette as swatches, each a ColorTest holding its named colour: two
columns of four, or on a landscape screen four columns of two."""
from kit import CARD, INK, LANDSCAPE_MIDDLE, PAPER_MUTED, Node, example_scene, image, label, landscape, rect


PALETTE = [
    ("Navy", "#1B1E3C", "background"), ("Midnight", "#111330", "deep background"),
    ("Coral", "#FF7A6B", "warm accent"), ("Mint", "#4FE0B6", "success, go"),
    ("Sky", "#4FC3F7", "links, info"), ("Sun", "#FFD54F", "highlights"),
    ("Violet", "#9C7BFF", "secondary accent"), ("Cloud", "#EEF1FF", "text"),
]
SWATCH, GAP = (470, 320), 30


def grid_place(index, columns):
    """The middle of swatch `index` in a grid of `columns`, from the grid's middle."""
    column, row = index % columns, index // columns
    rows = len(PALETTE) // columns
    return (column - (columns - 1) / 2) * (SWATCH[0] + GAP), ((rows - 1) / 2 - row) * (SWATCH[1] + GAP)


def swatch(index, name, color, use):
    x, y = grid_place(index, 2)
    card = landscape(Node(name, rect(pos=(x, y + 10), size=SWATCH), [
        image(CARD, "#FFFFFF", "Sliced"),
        {"type": "ColorTest", "PaletteColor": {"colorname": name, "color": color}}]),
        rect(pos=grid_place(index, 4), size=SWATCH))
    card.add(Node("Colour", rect((0, 1, 1, 1), (0, -14), (-28, 160), (0.5, 1)), [image("pictures/panel.png", color,
                                                                                      "Sliced")]))
    card.add(label("Name", rect((0, 0, 1, 0), (26, 100), (-52, 56), (0, 0.5)), name, 46, INK, "MiddleLeft", True))
    card.add(label("Hex", rect((0, 0, 1, 0), (-26, 100), (-52, 56), (1, 0.5)), color, 36, PAPER_MUTED, "MiddleRight"))
    card.add(label("Use", rect((0, 0, 1, 0), (26, 48), (-52, 44), (0, 0.5)), use, 34, PAPER_MUTED, "MiddleLeft"))
    return card


def scene():
    grid = landscape(Node("Palette", rect(pos=(0, 20), size=(1000, 1370)),
                          children=[swatch(i, *p) for i, p in enumerate(PALETTE)]),
                     rect(pos=(0, LANDSCAPE_MIDDLE), size=(4 * SWATCH[0] + 3 * GAP, 2 * SWATCH[1] + GAP)))
    return example_scene("ColorPalette", [grid],
                         "Every swatch carries a ColorTest with a DisplayablePaletteColor: a name and four "
                         "bytes of colour, ready for any graphic.")
