"""MainMenue: the level selection menu of every demonstration scene, and the way to the game. On
a landscape screen the header lies lower and the entries take two columns."""
from .catalogue import menu_entries
from kit import (CLEAR, CLOUD, CORAL, DEEP, INK, MINT, MUTED, Node, PANEL, ROUND, SKY, SUN, VIOLET,
                  background, button, canvas, image, label, landscape, light, managers, rect, stretch, top_band,
                  under_ink)

ACCENTS = [CORAL, MINT, SKY, SUN, VIOLET]
CARD_WIDTH, CARD_HEIGHT, CARD_SPACING, COLUMN_SPACING = 980, 176, 22, 40
HEADER, LANDSCAPE_HEADER = 600, 370


def level_card(number, name, description, build_index):
    accent = ACCENTS[(number - 1) % len(ACCENTS)]
    card = Node(name, None, [image(PANEL, DEEP, "Sliced", raycast=True)])
    badge = card.add(Node("Badge", rect((0, 0.5, 0, 0.5), (100, 0), (112, 112)), [image(ROUND, under_ink(accent))]))
    number_label = badge.add(label("Number", stretch(bottom=8), f"{number:02d}", 44, INK, bold=True))
    name_label = card.add(label("Name", rect((0, 0.5, 1, 0.5), (40, 30), (-300, 64)), name, 52, CLOUD,
                                "MiddleLeft", True))
    card.add(label("Description", rect((0, 0.5, 1, 0.5), (40, -34), (-300, 52)), description, 36, MUTED,
                   "MiddleLeft", horizontalOverflow="Overflow"))
    card.add(Node("Go", rect((1, 0.5, 1, 0.5), (-70, 0), (56, 56)), [image("pictures/arrowRight.png", accent,
                                                                           aspect=True)]))
    card.components += [
        {"type": "Button", "targetGraphic": card.ref("Image"),
         "colors": {"normalColor": "#FFFFFF", "highlightedColor": "#E6E9FF", "pressedColor": "#B8BEF0",
                    "selectedColor": "#FFFFFF", "disabledColor": "#FFFFFF80", "colorMultiplier": 1,
                    "fadeDuration": 0.1}},
        {"type": "LevelItem", "levelname": name, "levelID": build_index, "button": card.ref("Button"),
         "LevelNameText": name_label.ref("Text"), "NumberText": number_label.ref("Text")},
    ]
    return card


def level_list():
    below = lambda top: rect((0, 0, 1, 1), (0, 0), (0, -top), (0.5, 0))
    scroll = landscape(Node("Levels", below(HEADER), [image(None, CLEAR, raycast=True)]), below(LANDSCAPE_HEADER))
    viewport = scroll.add(Node("Viewport", stretch(), [{"type": "RectMask2D"}]))
    # One column of entries upright, two side by side where the screen is wide enough.
    content = viewport.add(Node("Content", top_band(0, 0), [
        {"type": "GridLayoutGroup", "padding": {"left": 50, "right": 50, "top": 10, "bottom": 60},
         "cellSize": [CARD_WIDTH, CARD_HEIGHT], "spacing": [COLUMN_SPACING, CARD_SPACING],
         "childAlignment": "UpperCenter"},
        {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"},
        {"type": "LevelItemMenu"},
    ]))
    for number, (name, description, index) in enumerate(menu_entries(), start=1):
        content.add(level_card(number, name, description, index))
    # A notch of the wheel moves the list by one row of entries.
    scroll.components.append({"type": "ScrollRect", "content": content.ref(), "viewport": viewport.ref(),
                              "horizontal": False, "vertical": True, "movementType": "Elastic",
                              "scrollSensitivity": CARD_HEIGHT + CARD_SPACING})
    # Back from a scene finds the list where it was left.
    scroll.components.append({"type": "ScrollMemory", "key": "GalleryMenu"})
    return scroll


def header():
    """Title and tagline above the way to the game; on a landscape screen, side by side."""
    head = landscape(Node("Header", top_band(0, HEADER)), top_band(0, LANDSCAPE_HEADER))
    left, right = (0, 1, 0.6, 1), (0.8, 1, 0.8, 1)
    head.add(landscape(label("Title", top_band(70, 130), "DeziDUzadu toolkit", 88, CLOUD, bold=True),
                       rect(left, (0, -30), (-100, 130), (0.5, 1))))
    head.add(landscape(label("Tagline", top_band(200, 120),
                             "Tweens, menus, pagers, lists, dialogs and widgets:\nevery scene below shows one at work.",
                             40, light(SKY, 0.3), lineSpacing=1.1), rect(left, (0, -150), (-100, 120), (0.5, 1))))
    play = head.add(landscape(button("PlayGame", rect((0.5, 1, 0.5, 1), (0, -380), (640, 132)), "Play Rebound", CORAL,
                                     icon="pictures/iconPlay.png", size=54), rect(right, (0, -115), (640, 132))))
    head.add(landscape(label("PlayHint", rect((0.5, 1, 0.5, 1), (0, -478), (900, 50)),
                             "Escape in the game comes back here", 32, MUTED), rect(right, (0, -215), (700, 50))))
    play.components.append({"type": "LevelChangeButton", "levelname": "Game"})
    section = (0, 1, 1, 1)
    head.add(landscape(label("Section", rect(section, (0, -545), (-100, 60)), "DEMONSTRATION SCENES  ·  drag to scroll",
                             36, MUTED, "MiddleLeft", True), rect(section, (0, -325), (-100, 60))))
    return head


def scene():
    names = [name for name, _, _ in menu_entries()]
    # The entries are written out above; LevelMenuHelper keeps the same list for a scene's own code.
    helper = Node("LevelMenu", components=[{"type": "LevelMenuHelper", "scenes": names}])
    return {"objects": [managers("SimpleFader").as_json(),
                        canvas([background(), header(), level_list(), helper]).as_json()]}
