"""AnimationExample: one button steps through animation triggers, first those of a card's own
animator, then those of the mask around it, which clips the card while its animations play. On a
landscape screen the names of the triggers, the one playing and the button stand beside the stage."""
from kit import (CARD, CORAL, INK, MINT, NIGHT, Node, SKY, SUN, button, chip, column, column_middle, example_scene, image,
                 label, landscape, listener, panel, rect, top_band)


WINDOW = 620
RECT_TRIGGERS = ["Bounce", "Spin", "Pulse"]
MASK_TRIGGERS = ["Wipe", "Iris"]


def triggered(idle, moves):
    """A controller with one trigger per move: any state goes to the move, which returns to Idle."""
    states = [{"name": "Idle", "clip": {"curves": idle}}]
    for name, length, curves in moves:
        states.append({"name": name, "clip": {"length": length, "curves": curves},
                       "transitions": [{"to": "Idle", "exitTime": 1}]})
    return {
        "parameters": [{"name": name, "type": "trigger"} for name, _, _ in moves],
        "entry": "Idle",
        "states": states,
        "anyState": [{"to": name, "conditions": [{"parameter": name}]} for name, _, _ in moves],
    }


def both(prefix, keys):
    return [{"property": prefix + ".x", "keys": keys}, {"property": prefix + ".y", "keys": keys}]


CARD_ANIMATION = triggered(
    [{"property": "anchoredPosition.y", "keys": [[0, 0]]}, {"property": "localEulerAngles.z", "keys": [[0, 0]]}]
    + both("localScale", [[0, 1]]),
    [("Bounce", 1.0, [{"property": "anchoredPosition.y",
                       "keys": [[0, 0], [0.25, 300, 0, 0], [0.5, 0], [0.7, 110, 0, 0], [0.85, 0], [0.93, 30, 0, 0],
                                [1, 0]]}]),
     ("Spin", 0.9, [{"property": "localEulerAngles.z", "keys": [[0, 0, 0, 0], [0.9, 360, 0, 0]]}]),
     ("Pulse", 0.8, both("localScale", [[0, 1], [0.2, 1.45, 0, 0], [0.45, 0.85, 0, 0], [0.65, 1.12, 0, 0],
                                        [0.8, 1]]))])

MASK_ANIMATION = triggered(
    both("sizeDelta", [[0, WINDOW]]),
    [("Wipe", 1.4, [{"property": "sizeDelta.x", "keys": [[0, WINDOW, 0, 0], [0.6, 0, 0, 0], [0.8, 0], [1.4, WINDOW, 0, 0]]},
                    {"property": "sizeDelta.y", "keys": [[0, WINDOW]]}]),
     ("Iris", 1.4, both("sizeDelta", [[0, WINDOW, 0, 0], [0.6, 90, 0, 0], [0.8, 90], [1.4, WINDOW, 0, 0]]))])


def scene():
    stage = landscape(panel("Stage", top_band(290, 980, inset=50)), column(0, inset=50, top=10, bottom=10))
    # The names of the triggers at the top of the stage, above the window.
    chips = [landscape(chip("RectChip", rect((0.5, 1, 0.5, 1), (0, -360), (600, 72)),
                            "Card: " + " · ".join(RECT_TRIGGERS), CORAL), column_middle(1, (600, 72), (0, 260))),
             landscape(chip("MaskChip", rect((0.5, 1, 0.5, 1), (0, -446), (600, 72)),
                            "Mask: " + " · ".join(MASK_TRIGGERS), SKY), column_middle(1, (600, 72), (0, 174)))]
    window = stage.add(landscape(Node("Window", rect(pos=(0, -90), size=(WINDOW, WINDOW)),
                                      [image("pictures/panel.png", NIGHT, "Sliced"), {"type": "Mask"}]),
                                 # Low enough that the card's bounce stays below the title bar.
                                 rect(pos=(0, -95), size=(WINDOW, WINDOW))))
    card = window.add(Node("Card", rect(size=(340, 430)), [image(CARD, CORAL, "Sliced")]))
    card.add(Node("Icon", rect((0.5, 1, 0.5, 1), (0, -160), (210, 210)), [image("pictures/star.png", aspect=True)]))
    card.add(label("Name", rect((0, 0, 1, 0), (0, 90), (-40, 80)), "Card", 56, INK, bold=True))
    card.components.append({"type": "Animator", "controller": CARD_ANIMATION})
    window.components.append({"type": "Animator", "controller": MASK_ANIMATION})

    playing = landscape(label("Playing", top_band(1300, 110, inset=60), "Tap Next to begin", 72, SUN, bold=True),
                        column_middle(1, (960, 110), (0, 20)))
    example = Node("Example", rect(size=(0, 0)), [{
        "type": "AnimationExample", "rectAnimator": card.ref("Animator"), "maskAnimator": window.ref("Animator"),
        "maskImage": window.ref("Image"), "mask": window.ref("Mask"), "currentAnimationText": playing.ref("Text"),
        "rectTriggerAliases": RECT_TRIGGERS, "maskTriggerAliases": MASK_TRIGGERS}])
    next_button = landscape(button("Next", rect((0.5, 0, 0.5, 0), (0, 250), (620, 150), (0.5, 0)), "Next animation",
                                   MINT, [listener(example.ref("AnimationExample"), "showNextAnimation")],
                                   icon="pictures/iconPlay.png", size=52), column_middle(1, (620, 150), (0, -220)))
    return example_scene("AnimationExample", [stage] + chips + [playing, next_button, example],
                         "Each tap fires the next trigger: the card's own three, then the mask's two, which "
                         "switch the mask on so that it clips the card.")
