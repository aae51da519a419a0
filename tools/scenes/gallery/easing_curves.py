"""EasingCurves: the thirty-one easing curves as small plots, one row per family."""
from kit import (CLOUD, CORAL, DEEP, MINT, MUTED, Node, PANEL, SKY, SUN, VIOLET, feature_scene, image, label, light, rect)

FAMILIES = ["Quadratic", "Cubic", "Quartic", "Quintic", "Exponential", "Circular", "Sinusoidal", "Elastic", "Bounce",
            "Back"]
VARIANTS = ["In", "Out", "InOut"]
ACCENTS = [CORAL, SUN, MINT, SKY, VIOLET]
LEFT, NAME_WIDTH, CELL, GAP = 30, 262, (250, 112), 10
HEADER_TOP, FIRST_ROW, ROW_PITCH = 245, 300, 124


def cell(name, column, row, easing, color):
    x = LEFT + NAME_WIDTH + column * (CELL[0] + GAP)
    y = FIRST_ROW + row * ROW_PITCH
    box = Node(name, rect((0, 1, 0, 1), (x, -y), CELL, (0, 1)), [image(PANEL, DEEP, "Sliced")])
    box.add(Node("Plot", rect((0, 0, 1, 1), (0, 0), (-36, -28)), [
        {"type": "CurvePlot", "easing": easing, "color": color, "lineWidth": 5, "raycastTarget": False}]))
    return box


def row_name(name, row, color):
    y = FIRST_ROW + row * ROW_PITCH + CELL[1] / 2
    return label(name + "Name", rect((0, 1, 0, 1), (LEFT, -y), (NAME_WIDTH - 12, 60), (0, 0.5)), name, 34, light(color, 0.3),
                 "MiddleLeft", True, horizontalOverflow="Overflow")


def scene():
    body = [label(v + "Heading", rect((0, 1, 0, 1), (LEFT + NAME_WIDTH + i * (CELL[0] + GAP), -HEADER_TOP),
                                      (CELL[0], 50), (0, 1)), v, 38, MUTED, bold=True) for i, v in enumerate(VARIANTS)]
    body += [row_name("Linear", 0, CLOUD), cell("Linear", 0, 0, "Linear", CLOUD)]
    for row, family in enumerate(FAMILIES, start=1):
        color = ACCENTS[(row - 1) % len(ACCENTS)]
        body.append(row_name(family, row, color))
        body += [cell(family + v, i, row, family + v, color) for i, v in enumerate(VARIANTS)]
    return feature_scene("EasingCurves", body,
                         "Time runs to the right, the value upwards; the faint lines mark the start "
                         "and the end value. Elastic and back curves overshoot them.")
