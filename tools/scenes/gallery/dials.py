"""Dials: an eased text dial driven by a slider whose handle pops its value up, and a row of
gauges that buttons set. On a landscape screen the gauges stand beside the dial."""
from kit import (CLOUD, CORAL, DEEP, INK, MINT, MUTED, Node, PANEL, ROUND, SKY, SUN, VIOLET, button, column_box,
                  feature_scene, image, label, landscape, listener, rect, round_button, stretch, top_band)

RING = "pictures/dialRing.png"
GAUGES = [("CPU", CORAL), ("Memory", SKY), ("Disk", VIOLET)]
# Each button sets the three gauges at once.
LOADS = [("Idle", MINT, [0.12, 0.3, 0.45]), ("Busy", SUN, [0.6, 0.55, 0.5]), ("Peak", CORAL, [0.97, 0.85, 0.6])]


def ring(name, size, color, value):
    """A dim track ring with a radial fill ring over it."""
    track = Node(name, rect(size=(size, size)), [image(RING, CLOUD + "22")])
    fill = track.add(Node("Fill", stretch(), [image(RING, color, "Filled", fillMethod="Radial360", fillAmount=value,
                                                    fillOrigin=2, fillClockwise=True)]))
    return track, fill


def charge_dial():
    panel = landscape(Node("Charge", top_band(250, 820, inset=40), [image(PANEL, DEEP, "Sliced")]), column_box(0, 820))
    track, fill = ring("Dial", 520, MINT, 0.64)
    track.rect = rect((0.5, 1, 0.5, 1), (0, -330), (520, 520))
    panel.add(track)
    value = track.add(label("Value", rect(pos=(0, 20), size=(400, 140)), "64%", 112, CLOUD, bold=True))
    track.add(label("What", rect(pos=(0, -85), size=(400, 60)), "CHARGE", 38, MUTED, bold=True))
    track.components.append({"type": "TextDial", "image": fill.ref("Image"), "text": value.ref("Text"), "minValue": 0,
                             "maxValue": 100, "value": 64, "eased": True, "easing": "QuarticOut",
                             "animationLength": 0.35, "numbersBehindComma": 0, "append": "%"})
    bar = panel.add(slider(track))
    bubble = bar.children[2].children[0].children[0]  # HandleArea/Handle/PopUp
    bubble.components.append({"type": "SetAnimatorBool"})
    panel.add(round_button("Peek", rect((1, 1, 1, 1), (-90, -90), (110, 110)), "pictures/star.png", SUN,
                           [listener(bubble.ref("SetAnimatorBool"), "toggleBool", "show")]))
    panel.add(sound_toggle())
    return panel


def sound_toggle():
    """A toggle whose icon SpriteSwapToggle swaps between a note and a slashed note."""
    node = Node("Sound", rect((0, 1, 0, 1), (90, -90), (110, 110)), [image(ROUND, VIOLET, raycast=True)])
    icon = node.add(Node("Icon", stretch(24, 24, 24, 24), [image("pictures/iconMusicOn.png", INK, aspect=True)]))
    node.components += [{"type": "Toggle", "targetGraphic": node.ref("Image"), "isOn": True},
                        {"type": "SpriteSwapToggle", "toggle": node.ref("Toggle"), "toggleImage": icon.ref("Image"),
                         "OnSprite": "pictures/iconMusicOn.png", "OffSprite": "pictures/iconMusicOff.png"}]
    return node


def slider(dial):
    node = Node("Slider", rect((0.5, 0, 0.5, 0), (0, 120), (820, 64)))
    node.add(Node("Track", stretch(), [image("pictures/sliderTrack.png", "#FFFFFF", "Sliced")]))
    area = node.add(Node("FillArea", stretch(8, 8, 8, 8)))
    fill = area.add(Node("Fill", rect((0, 0, 0.64, 1), (0, 0), (0, 0), (0, 0.5)),
                         [image("pictures/sliderFill.png", MINT, "Sliced")]))
    slide = node.add(Node("HandleArea", stretch(left=36, right=36)))
    handle = slide.add(Node("Handle", rect((0.64, 0, 0.64, 1), (0, 0), (84, 30)),
                            [image("pictures/sliderHandle.png", "#FFFFFF", raycast=True)]))
    bubble = handle.add(Node("PopUp", rect((0.5, 1, 0.5, 1), (0, 40), (170, 96), (0.5, 0)), [
        image("pictures/button.png", VIOLET, "Sliced"),
        {"type": "CanvasGroup", "alpha": 0, "interactable": False, "blocksRaycasts": False},
        {"type": "Animator", "controller": "animations/Show.json"}]))
    bubble.add(label("Text", stretch(bottom=6), "64%", 46, "#1B1E3C", bold=True))
    node.components = [
        {"type": "Slider", "minValue": 0, "maxValue": 100, "wholeNumbers": True, "value": 64,
         "fillRect": fill.ref(), "handleRect": handle.ref(), "targetGraphic": handle.ref("Image"),
         "onValueChanged": [listener(dial.ref("TextDial"), "Value")]},
        {"type": "SliderPopUp", "m_popupAnimator": bubble.ref("Animator"), "numbersBehindComma": 0, "appendString": "%"},
    ]
    return node


def gauges():
    panel = landscape(Node("Gauges", top_band(1110, 580, inset=40), [image(PANEL, DEEP, "Sliced")]), column_box(1, 580))
    dials = []
    for i, (name, color) in enumerate(GAUGES):
        track, fill = ring(name, 240, color, 0.3)
        track.rect = rect((0.5, 1, 0.5, 1), ((i - 1) * 310, -170), (240, 240))
        track.components.append({"type": "Dial", "image": fill.ref("Image"), "value": 0.3, "eased": True,
                                 "easing": "BackOut", "animationLength": 0.6})
        panel.add(track)
        panel.add(label(name + "Name", rect((0.5, 1, 0.5, 1), ((i - 1) * 310, -330), (280, 60)), name, 40, CLOUD,
                        bold=True))
        dials.append(track)
    for i, (caption, color, values) in enumerate(LOADS):
        panel.add(button(caption, rect((0.5, 0, 0.5, 0), ((i - 1) * 310, 110), (270, 120)), caption, color,
                         [listener(d.ref("Dial"), "Value", v) for d, v in zip(dials, values)], size=48))
    return panel


def scene():
    return feature_scene("Dials", [charge_dial(), gauges()],
                         "Drag the slider (or tap the star): its value pops up and the dial eases after it. "
                         "The note swaps its icon; the buttons set the gauges.")
