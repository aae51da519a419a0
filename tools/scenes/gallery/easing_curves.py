"""EasingCurves: the thirty-one easing curves as small plots, one row per family, the variants'
names above and below. On a landscape screen the rows stand in two tables side by side, each
under its own variants' names."""
from kit import (CLOUD, CORAL, DEEP, LANDSCAPE_TITLE_BAR, MINT, MUTED, Node, PANEL, SKY, SUN, VIOLET, feature_scene,
                  image, label, landscape, light, rect)

FAMILIES = ["Quadratic", "Cubic", "Quartic", "Quintic", "Exponential", "Circular", "Sinusoidal", "Elastic", "Bounce",
            "Back"]
VARIANTS = ["In", "Out", "InOut"]
ACCENTS = [CORAL, SUN, MINT, SKY, VIOLET]
LEFT, NAME_WIDTH, CELL, GAP = 30, 262, (250, 112), 10
HEADER_TOP, FIRST_ROW, ROW_PITCH = 245, 300, 124
ROWS = 1 + len(FAMILIES)
# Landscape: the first six rows on the left, the rest on the right, each table under its names.
LANDSCAPE_ROWS, LANDSCAPE_HEADER_TOP = 6, LANDSCAPE_TITLE_BAR + 20
LANDSCAPE_FIRST_ROW = LANDSCAPE_HEADER_TOP + FIRST_ROW - HEADER_TOP


def placed(node, x, row, height, pivot, upright_top=None):
    """`node` at `x` in row `row` of the table (its top `upright_top` when given), and in the left
    or the right table on a landscape screen; `height` from the row's top to the node's pivot."""
    table, landscape_row = divmod(row, LANDSCAPE_ROWS)
    top = FIRST_ROW + row * ROW_PITCH if upright_top is None else upright_top
    node.rect = rect((0, 1, 0, 1), (x, -top - height), node.rect["sizeDelta"], pivot)
    landscape_top = LANDSCAPE_FIRST_ROW + landscape_row * ROW_PITCH
    if upright_top is not None:  # a heading, above its table
        landscape_top = LANDSCAPE_HEADER_TOP
    return landscape(node, rect((table * 0.5, 1, table * 0.5, 1), (x, -landscape_top - height), node.rect["sizeDelta"],
                                pivot))


def cell(name, column, row, easing, color):
    box = Node(name, rect(size=CELL), [image(PANEL, DEEP, "Sliced")])
    box.add(Node("Plot", rect((0, 0, 1, 1), (0, 0), (-36, -28)), [
        {"type": "CurvePlot", "easing": easing, "color": color, "lineWidth": 5, "raycastTarget": False}]))
    return placed(box, LEFT + NAME_WIDTH + column * (CELL[0] + GAP), row, 0, (0, 1))


def row_name(name, row, color):
    name_label = label(name + "Name", rect(size=(NAME_WIDTH - 12, 60)), name, 34, light(color, 0.3), "MiddleLeft", True,
                       horizontalOverflow="Overflow")
    return placed(name_label, LEFT, row, CELL[1] / 2, (0, 0.5))


def headings(suffix, upright_top, landscape_row):
    """The variants' names over their columns: above the table, or below it (`suffix` "Foot")."""
    return [placed(label(v + suffix, rect(size=(CELL[0], 50)), v, 38, MUTED, bold=True),
                   LEFT + NAME_WIDTH + i * (CELL[0] + GAP), landscape_row, 0, (0, 1), upright_top)
            for i, v in enumerate(VARIANTS)]


def scene():
    body = headings("Heading", HEADER_TOP, 0) + headings("Foot", FIRST_ROW + ROWS * ROW_PITCH - 6, LANDSCAPE_ROWS)
    body += [row_name("Linear", 0, CLOUD), cell("Linear", 0, 0, "Linear", CLOUD)]
    for row, family in enumerate(FAMILIES, start=1):
        color = ACCENTS[(row - 1) % len(ACCENTS)]
        body.append(row_name(family, row, color))
        body += [cell(family + v, i, row, family + v, color) for i, v in enumerate(VARIANTS)]
    return feature_scene("EasingCurves", body,
                         "Time runs to the right, the value upwards; the faint lines mark the start "
                         "and the end value. Elastic and back curves overshoot them.")
