"""Element3D: a 3D cube fitted by CanvasElement3D into a rectangle that a handle resizes. On a
landscape screen the notes stand beside the rectangle."""
from kit import (LANDSCAPE_ROOM, LANDSCAPE_TITLE_BAR, MINT, MUTED, NIGHT, Node, ROUND, SKY, SUN,
                  VIOLET, column_middle, feature_scene, image, label, landscape, rect, stretch, top_band)

# The panel fills the screen below the notes; the handle shrinks it, or stretches it taller.
PANEL_TOP_LEFT = (110, -470)
PANEL_SIZE = (860, 1000)
LANDSCAPE_MARGIN = 40  # of the panel, in the right half
ROTATION = [-30, -40, 10]  # three faces towards the camera


def camera():
    # CanvasCamera keeps it where the cube is drawn over its rectangle, on any shape of screen.
    return Node("Main Camera", tag="MainCamera",
                components=[{"type": "Camera", "fieldOfView": 60, "background": NIGHT, "farClip": 5000},
                            {"type": "CanvasCamera"}])


def frame_edges(color):
    """The rectangle's outline: four thin bars (a filled panel would hide the cube behind it)."""
    return [Node("Top", rect((0, 1, 1, 1), (0, 0), (0, 6), (0.5, 1)), [image(None, color)]),
            Node("Bottom", rect((0, 0, 1, 0), (0, 0), (0, 6), (0.5, 0)), [image(None, color)]),
            Node("Left", rect((0, 0, 0, 1), (0, 0), (6, 0), (0, 0.5)), [image(None, color)]),
            Node("Right", rect((1, 0, 1, 1), (0, 0), (6, 0), (1, 0.5)), [image(None, color)])]


def panel():
    box = landscape(Node("Panel", rect((0, 1, 0, 1), PANEL_TOP_LEFT, PANEL_SIZE, (0, 1)), [image(None, SKY + "14")]),
                    rect((0.5, 1, 0.5, 1), (PANEL_TOP_LEFT[0], -LANDSCAPE_TITLE_BAR - LANDSCAPE_MARGIN),
                         (PANEL_SIZE[0], LANDSCAPE_ROOM - 2 * LANDSCAPE_MARGIN), (0, 1)))
    box.add(*frame_edges(SKY + "CC"))
    stage = box.add(Node("Stage", stretch(30, 30, 30, 30), [
        {"type": "CanvasElement3D", "fitHeightOrWidth": "best", "easing": "QuarticOut", "animationLength": 0.6}]))
    stage.add(Node("Cube", rotation=ROTATION, components=[
        {"type": "MeshRenderer", "shape": "Cube", "size": [1, 1, 1], "color": VIOLET}]))
    handle = box.add(Node("Handle", rect((1, 0, 1, 0), (0, 0), (110, 110)), [image(ROUND, SUN, raycast=True),
                     {"type": "ResizePanel", "minSize": [300, 300], "maxSize": [860, 1200]}]))
    handle.add(Node("Icon", stretch(30, 30, 30, 30), [image("pictures/chevronDown.png", "#1B1E3C", aspect=True)],
                    rotation=[0, 0, 45]))
    return box


def scene():
    lead = landscape(label("Lead", top_band(250, 60, inset=60), "CanvasElement3D  ·  fit: best", 38, MINT, bold=True),
                     column_middle(0, (960, 60), (0, 80)))
    notes = landscape(label("Notes", top_band(330, 120, inset=60),
                            "The cube is a mesh drawn in the world; its\nrectangle is a user-interface object.",
                            40, MUTED, lineSpacing=1.1), column_middle(0, (960, 120), (0, -30)))
    return feature_scene("Element3D", [lead, panel(), notes],
                         "Drag the yellow handle to resize the rectangle: the cube eases to fit it again, "
                         "keeping its proportions.", roots=[camera()], with_background=False)
