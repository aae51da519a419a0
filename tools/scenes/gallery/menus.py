"""Menus: three menus chained by openNext, each with another transition; Escape returns. On a
landscape screen each menu's panel shows what it is on its left and what it offers on its right."""
from .catalogue import menu_entries
from kit import (CLOUD, CORAL, DEEP, INK, MINT, MUTED, Node, PANEL, ROUND, SKY, SUN, VIOLET, button, chip, go_back,
                  feature_scene, image, label, landscape, listener, rect, stretch, under_ink)

# The menus share one place below the title bar.
AREA = dict(left=60, bottom=250, right=60, top=260)
# Everything in a menu lies this much lower to leave room for its breadcrumb.
CRUMB = 70
# The account menu waits off the right edge of any screen up to 21:9 on its side. The same offset
# serves both shapes, so that a menu keeps its place whichever shape the screen turns to.
HIDDEN_OFFSET = 3000
# Landscape: the menus' place grows by this much up and down (under a lower title bar and over a
# lower caption), and the halves of a panel.
LANDSCAPE_AREA = dict(top=-50, bottom=-70)
LEFT, RIGHT = (0, 1, 0.5, 1), (0.5, 1, 1, 1)

# The menu animation of assets/animations/Menu.json, starting open: the home menu is on screen first.
OPEN_FIRST = {
    "parameters": [{"name": "open", "type": "bool", "default": True}],
    "entry": "Open",
    "states": [
        {"name": "Closed", "clip": {"curves": [
            {"property": "alpha", "keys": [[0, 0]]},
            {"property": "localScale.x", "keys": [[0, 0.92]]}, {"property": "localScale.y", "keys": [[0, 0.92]]}]},
         "transitions": [{"to": "Open", "duration": 0.3, "conditions": [{"parameter": "open", "mode": "true"}]}]},
        {"name": "Open", "clip": {"curves": [
            {"property": "alpha", "keys": [[0, 1]]},
            {"property": "localScale.x", "keys": [[0, 1]]}, {"property": "localScale.y", "keys": [[0, 1]]}]},
         "transitions": [{"to": "Closed", "duration": 0.3, "conditions": [{"parameter": "open", "mode": "false"}]}]},
    ],
}


def menu_panel(name, transition, accent, icon, heading, body, crumb):
    """A menu's panel. Its breadcrumb is a part of it, so that it comes and goes with the menu and
    never names one whose panel is not there."""
    menu = Node(name, stretch(**AREA), [image(PANEL, DEEP, "Sliced", raycast=True)])
    middle, left_middle = (0.5, 1, 0.5, 1), (0.25, 1, 0.25, 1)
    menu.add(landscape(label("Breadcrumb", rect((0, 1, 1, 1), (0, -60), (-100, 70)), crumb, 44, SKY, "MiddleLeft", True),
                       rect(LEFT, (0, -60), (-100, 70))))
    menu.add(landscape(chip("Transition", rect(middle, (0, -70 - CRUMB), (560, 72)), transition, accent),
                       rect(left_middle, (0, -160), (560, 72))))
    badge = menu.add(landscape(Node("Badge", rect(middle, (0, -230 - CRUMB), (180, 180)), [image(ROUND, accent)]),
                               rect(left_middle, (0, -330), (180, 180))))
    badge.add(Node("Icon", stretch(44, 44, 44, 44), [image(icon, INK, aspect=True)]))
    menu.add(landscape(label("Heading", rect((0, 1, 1, 1), (0, -390 - CRUMB), (-80, 90)), heading, 64, CLOUD, bold=True),
                       rect(LEFT, (0, -500), (-80, 90))))
    menu.add(landscape(label("Body", rect((0, 1, 1, 1), (0, -520 - CRUMB), (-120, 170)), body, 42, MUTED,
                             lineSpacing=1.15), rect(LEFT, (0, -640), (-120, 170))))
    return menu


def bottom_button(node, x):
    """A button at the foot of a panel, anchored at `x` across it on a landscape screen (under the
    panel's right half)."""
    r = node.rect
    return landscape(node, rect((x, 0, x, 0), r["anchoredPosition"], r["sizeDelta"], r["pivot"]))


def setting_row(name, index, caption, on):
    row = landscape(Node(name, rect((0, 1, 1, 1), (0, -640 - CRUMB - index * 140), (-100, 120)),
                         [image("pictures/listItem.png", "#343A72", "Sliced")]),
                    rect(RIGHT, (0, -150 - index * 140), (-100, 120)))
    row.add(label("Caption", stretch(left=40, right=160), caption, 46, CLOUD, "MiddleLeft", True))
    toggle = row.add(Node("Toggle", rect((1, 0.5, 1, 0.5), (-80, 0), (84, 84))))
    check = toggle.add(Node("Check", stretch(10, 10, 10, 10), [image("pictures/toggleCheck.png", INK, aspect=True)]))
    toggle.components = [image("pictures/toggleBox.png", MINT, raycast=True),
                         {"type": "Toggle", "isOn": on, "targetGraphic": toggle.ref("Image"), "graphic": check.ref("Image")}]
    return row


def home(menu, settings_menu):
    menu.components += [
        {"type": "CanvasGroup"},
        {"type": "Animator", "controller": OPEN_FIRST},
        {"type": "AnimatorTransition", "anim": menu.ref("Animator"), "animationLength": 0.35},
        # Takes the menu out of the pointer's way while it is closed; no fade of its own.
        {"type": "CanvasGroupTransition", "onlyInteractableAndRayCast": True, "animationLength": 0},
        {"type": "UIMenu", "sequential": True},
    ]
    steps = [("1", "Home: an animator's bool", CORAL), ("2", "Settings: a canvas-group fade", MINT),
             ("3", "Account: a sliding transform", VIOLET)]
    for i, (number, what, color) in enumerate(steps):
        row = menu.add(landscape(Node("Step" + number, rect((0, 1, 1, 1), (0, -680 - CRUMB - i * 135), (-100, 115)),
                                      [image("pictures/listItem.png", "#343A72", "Sliced")]),
                                 rect(RIGHT, (0, -150 - i * 135), (-100, 115))))
        dot = row.add(Node("Dot", rect((0, 0.5, 0, 0.5), (70, 0), (76, 76)), [image(ROUND, under_ink(color))]))
        dot.add(label("Number", stretch(bottom=6), number, 40, INK, bold=True))
        row.add(label("What", stretch(left=140, right=30), what, 42, CLOUD, "MiddleLeft"))
    menu.add(bottom_button(button("Next", rect((0.5, 0, 0.5, 0), (0, 150), (560, 130)), "Settings", CORAL,
                                  [listener(menu.ref("UIMenu"), "openNext", settings_menu.ref("UIMenu"))],
                                  icon="pictures/arrowRight.png", size=50), 0.75))


def settings(menu, home_menu, account_menu):
    menu.components += [
        {"type": "CanvasGroup", "alpha": 0, "interactable": False, "blocksRaycasts": False},
        {"type": "CanvasGroupTransition", "animationLength": 0.4, "easing": "QuadraticOut"},
        {"type": "UIMenu", "sequential": False, "higerMenu": home_menu.ref("UIMenu")},
    ]
    for i, (name, on) in enumerate([("Music", True), ("Vibration", False), ("Notifications", True)]):
        menu.add(setting_row(name, i, name, on))
    menu.add(bottom_button(button("Return", rect((0, 0, 0, 0), (50 + 200, 150), (400, 130)), "Home", SKY,
                                  [listener(menu.ref("UIMenu"), "returnToHigherMenuInstanceMethod")],
                                  icon="pictures/arrowLeft.png", size=50), 0.5))
    menu.add(bottom_button(button("Next", rect((1, 0, 1, 0), (-50 - 200, 150), (400, 130)), "Account", MINT,
                                  [listener(menu.ref("UIMenu"), "openNext", account_menu.ref("UIMenu"))],
                                  icon="pictures/arrowRight.png", size=50), 1))


def account(menu, settings_menu, shown, hidden):
    menu.rect["anchoredPosition"][0] += HIDDEN_OFFSET
    menu.components += [
        {"type": "TransformTransition", "openTarget": shown.ref(), "closeTarget": hidden.ref(),
         "propertyToAnimate": "Position", "easing": "BackOut", "animationLength": 0.6},
        {"type": "UIMenu", "sequential": True, "higerMenu": settings_menu.ref("UIMenu")},
    ]
    stats = [(str(len(menu_entries())), "scenes", CORAL), ("31", "curves", SUN), ("3", "menus", SKY)]
    for i, (value, what, color) in enumerate(stats):
        tile = menu.add(landscape(Node("Stat" + str(i + 1), rect((0.5, 1, 0.5, 1), ((i - 1) * 300, -760 - CRUMB),
                                                                 (270, 220)),
                                       [image("pictures/listItem.png", "#343A72", "Sliced")]),
                                  rect((0.75, 1, 0.75, 1), ((i - 1) * 300, -280), (270, 220))))
        tile.add(label("Value", rect((0, 1, 1, 1), (0, -80), (0, 100)), value, 80, color, bold=True))
        tile.add(label("What", rect((0, 0, 1, 0), (0, 50), (0, 60)), what, 40, MUTED))
    menu.add(bottom_button(button("Return", rect((0.5, 0, 0.5, 0), (0, 150), (560, 130)), "Settings", VIOLET,
                                  [listener(menu.ref("UIMenu"), "returnToHigherMenuInstanceMethod")],
                                  icon="pictures/arrowLeft.png", size=50), 0.75))


def scene():
    shown = Node("AccountShown", stretch(**AREA))
    hidden = Node("AccountHidden", stretch(**AREA))
    hidden.rect["anchoredPosition"][0] += HIDDEN_OFFSET
    home_menu = menu_panel("Home", "AnimatorTransition", CORAL, "pictures/iconHome.png", "Welcome home",
                           "Three menus, chained: each opens\nthe next, and Escape climbs back.", "Home")
    settings_menu = menu_panel("Settings", "CanvasGroupTransition", MINT, "pictures/iconMusicOn.png", "Settings",
                               "A canvas group fades it in and out.", "Home  ›  Settings")
    account_menu = menu_panel("Account", "TransformTransition", VIOLET, "pictures/star.png", "Alex Rivera",
                              "Slides in and out: a transform\ntransition between two placeholders.",
                              "Home  ›  Settings  ›  Account")
    home(home_menu, settings_menu)
    settings(settings_menu, home_menu, account_menu)
    account(account_menu, settings_menu, shown, hidden)
    # Escape climbs from the current menu to its higher one, and from the first leaves the scene.
    area = Node("Menus", stretch(), [{"type": "ReturnController", "OnNothingToReturnTo": [go_back()]}],
                [shown, hidden, home_menu, settings_menu, account_menu])
    # The panels and their places keep their own rectangles in the area, which grows instead.
    landscape(area, stretch(**LANDSCAPE_AREA))
    return feature_scene("Menus", [area],
                         "Tap Settings, then Account: each menu closes and opens the next one. "
                         "Escape or the back buttons return to the menu above.", escape=False)
