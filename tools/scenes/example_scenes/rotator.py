"""Rotator: objects that SimpleRotator turns by a fixed angle every frame, about different axes: two
beside two, or on a landscape screen four in a row."""
from kit import (CLOUD, CORAL, DEEP, LANDSCAPE_MIDDLE, MUTED, Node, PANEL, SKY, SUN, VIOLET, example_scene, image,
                 label, landscape, rect)


# (name, picture, tint, halo, degrees per frame or None for the defaults, axis, what it shows)
ROTATORS = [
    ("Spinner", "pictures/spinner.png", SKY, SKY, -4, [0, 0, 1], "Z axis · 4° a frame"),
    ("Coin", "pictures/pickupScore.png", "#FFFFFF", SUN, 2.5, [0, 1, 0], "Y axis · 2.5° a frame"),
    ("Gem", "pictures/gem.png", "#FFFFFF", VIOLET, 2, [1, 0, 0], "X axis · 2° a frame"),
    ("Star", "pictures/star.png", "#FFFFFF", CORAL, None, None, "Defaults · 0.5° on Y"),
]
TILE, GAP = (470, 600), 40


def tile(index, name, picture, tint, halo, degrees, axis, caption):
    column, row = index % 2, index // 2
    x = (column - 0.5) * (TILE[0] + GAP)
    y = (0.5 - row) * (TILE[1] + GAP)
    node = landscape(Node(name, rect(pos=(x, y), size=TILE), [image(PANEL, DEEP, "Sliced")]),
                     rect(pos=((index - 1.5) * (TILE[0] + GAP), 0), size=TILE))
    rotator = {"type": "SimpleRotator"}
    if degrees is not None:
        rotator.update({"RotationModifier": degrees, "RotationAxis": axis})
    node.add(Node("Halo", rect((0.5, 1, 0.5, 1), (0, -230), (320, 320)), [image("pictures/buttonRound.png",
                                                                               halo + "26")]))
    node.add(Node("Turning", rect((0.5, 1, 0.5, 1), (0, -230), (250, 250)), [image(picture, tint, aspect=True),
                                                                            rotator]))
    node.add(label("Name", rect((0, 0, 1, 0), (0, 150), (-40, 70)), name, 56, CLOUD, bold=True))
    node.add(label("Axis", rect((0, 0, 1, 0), (0, 78), (-40, 56)), caption, 38, MUTED))
    return node


def scene():
    body = [landscape(Node("Tiles", rect(pos=(0, -15), size=(1000, 1240)),
                           children=[tile(i, *r) for i, r in enumerate(ROTATORS)]),
                      rect(pos=(0, LANDSCAPE_MIDDLE), size=(4 * TILE[0] + 3 * GAP, TILE[1])))]
    return example_scene("Rotator", body,
                         "Each picture carries a SimpleRotator: a fixed angle every frame about an axis "
                         "through itself. About Y or X, a flat picture flips like a coin.")
