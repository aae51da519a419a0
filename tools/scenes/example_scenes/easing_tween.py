"""EasingTween: EasingTest eases a float along the quartic-in curve over and over (shown by a
gauge), and moves its puck with the MoveTo shortcut (key A, or its tile) or with a hand-built tween
(key B, or its tile)."""
from kit import (CLOUD, CORAL, INK, MINT, MUTED, PANEL, DEEP, Node, REFERENCE, SKY, SUN, VIOLET, button,
                 example_scene, heading, image, label, listener, panel, rect, stretch, top_band)


TRACK_TOP, TRACK_HEIGHT = 280, 500
PUCK_Y = REFERENCE[1] / 2 - (TRACK_TOP + 300)  # from the canvas's middle
PUCK_X = 360


def key_tile(name, x, key, what, detail, color, on_click):
    """A tile that a finger taps for what its key does."""
    tile = Node(name, rect((0.5, 1, 0.5, 1), (x, -(TRACK_TOP + TRACK_HEIGHT + 40)), (470, 300), (0.5, 1)))
    tile.components = [image(PANEL, DEEP, "Sliced", raycast=True),
                       {"type": "Button", "targetGraphic": tile.ref("Image"), "onClick": [on_click]}]
    cap = tile.add(Node("Key", rect((0.5, 1, 0.5, 1), (0, -40), (120, 120), (0.5, 1)),
                        [image("pictures/panel.png", color, "Sliced")]))
    cap.add(label("Letter", stretch(bottom=8), key, 72, INK, bold=True))
    tile.add(label("What", rect((0, 0, 1, 0), (0, 100), (-30, 60)), what, 44, CLOUD, bold=True))
    tile.add(label("Detail", rect((0, 0, 1, 0), (0, 46), (-30, 50)), detail, 34, MUTED))
    return tile


def scene():
    track = panel("Track", top_band(TRACK_TOP, TRACK_HEIGHT, inset=50))
    track.add(heading("THE PUCK  ·  BounceOut in 2 seconds", 36))
    track.add(Node("Line", rect(pos=(0, -40), size=(2 * PUCK_X, 16)), [image("pictures/sliderTrack.png", "#FFFFFF",
                                                                              "Sliced")]))
    track.add(Node("Start", rect(pos=(-PUCK_X, -40), size=(60, 60)), [image("pictures/markerDot.png", MUTED)]))
    track.add(label("StartCaption", rect(pos=(-PUCK_X, -150), size=(300, 60)), "start", 36, MUTED))
    track.add(label("GoalCaption", rect(pos=(PUCK_X, -150), size=(300, 60)), "destination", 36, MINT))
    goal = Node("Goal", rect(pos=(PUCK_X, PUCK_Y), size=(190, 190)), [image("pictures/dialRing.png", MINT + "CC")])

    # The destination is the goal's world position, in the stage below.
    destination = [REFERENCE[0] / 2 + PUCK_X, REFERENCE[1] / 2 + PUCK_Y, 0]
    puck = Node("Puck", rect(pos=(-PUCK_X, PUCK_Y), size=(150, 150)), [image("pictures/buttonRound.png", SUN)])
    puck.add(Node("Icon", stretch(34, 34, 34, 34), [image("pictures/star.png", "#FFFFFF", aspect=True)]))
    puck.components.append({"type": "EasingTest", "destinationPosition": destination, "easing": "BounceOut"})

    mover = puck.ref("EasingTest")
    keys = [key_tile("KeyA", -255, "A", "MoveTo shortcut", "one call", SKY, listener(mover, "moveWithShortcut")),
            key_tile("KeyB", 255, "B", "Tween record", "built by hand", VIOLET, listener(mover, "moveWithTween"))]

    meter = panel("Meter", top_band(TRACK_TOP + TRACK_HEIGHT + 380, 330, inset=50))
    meter.add(heading("MyEasedFloat  ·  QuarticIn from 0 to 2", 36))
    bar = meter.add(Node("Bar", top_band(140, 70, inset=60), [image("pictures/sliderTrack.png", "#FFFFFF", "Sliced")]))
    fill = bar.add(Node("Fill", stretch(6, 6, 6, 6), [image("pictures/sliderFill.png", CORAL, "Filled",
                                                            fillMethod="Horizontal", fillAmount=0)]))
    meter.add(label("Zero", rect((0, 0, 0, 0), (60, 60), (100, 50), (0, 0.5)), "0", 36, MUTED, "MiddleLeft"))
    meter.add(label("Two", rect((1, 0, 1, 0), (-60, 60), (100, 50), (1, 0.5)), "2", 36, MUTED, "MiddleRight"))
    meter.components.append({"type": "EasedFloatGauge", "source": puck.ref("EasingTest"), "gauge": fill.ref("Image")})

    reset = button("Reset", rect((0.5, 0, 0.5, 0), (0, 230), (460, 120), (0.5, 0)), "Reset", CORAL,
                   icon="pictures/iconRestart.png", size=46)
    reset.components.append({"type": "LevelChangeButton", "levelname": "EasingTween"})
    # The puck's destination is a world position: the stage keeps the reference screen's box at the
    # canvas's bottom-left corner, the world's origin, so the ring is there on a screen of any shape.
    stage = Node("Stage", rect((0, 0, 0, 0), (0, 0), REFERENCE, (0, 0)), children=[track, goal, puck] + keys + [meter])
    return example_scene("EasingTween", [stage, reset],
                         "Tap A or B (or press the key): the puck bounces into the ring, once by a shortcut "
                         "and once by a tween built by hand. Reset brings it back.", turns=False)
