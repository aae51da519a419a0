"""Pager: eased draggable pages with index markers, page buttons and keys, and a remembered page.
On a landscape screen the pages are wide, their picture beside their text, between the buttons."""
from kit import (CARD, CLOUD, CORAL, INK, LANDSCAPE_CAPTION, LANDSCAPE_REFERENCE, LANDSCAPE_TITLE_BAR, MINT, Node, deep,
                 PAPER_INK, ROUND, SKY, VIOLET, beside_halo, feature_scene, halo_left, image, landscape, managers,
                 label, listener, rect, round_button, stretch, template)

PAGE_SIZE = (840, 1120)
PAGER_SIZE = (1080, 1180)  # a page turns once a corner leaves this rectangle
# Pages wait this far to either side, off any screen up to 21:9 on its side, whichever shape the
# screen turns to while they wait.
SIDE = 2400
# Landscape: the pager from below the title bar to above the markers, and its wider pages (the
# same margins in the pager as upright).
LANDSCAPE_TOP, LANDSCAPE_BOTTOM = LANDSCAPE_TITLE_BAR + 20, LANDSCAPE_CAPTION + 120
LANDSCAPE_PAGER = (1640, LANDSCAPE_REFERENCE[1] - LANDSCAPE_TOP - LANDSCAPE_BOTTOM)
MARGIN = ((PAGER_SIZE[0] - PAGE_SIZE[0]) / 2, (PAGER_SIZE[1] - PAGE_SIZE[1]) / 2)

PAGES = [
    ("Drag me", "pictures/star.png", CORAL, "Drag this page sideways and let\ngo past the edge to turn it."),
    ("Jump", "pictures/gem.png", SKY, "The dots follow the page.\nTap a dot to jump straight to it."),
    ("Keys", "pictures/heart.png", MINT, "The arrow keys turn pages too,\nand so do the round buttons."),
    ("Remember", "pictures/shield.png", VIOLET, "Leave the scene and come back:\nthe pager reopens this page."),
]

# Markers: dim dots, the current one bright and larger.
MARKER_ANIMATION = {
    "parameters": [{"name": "highlight", "type": "bool", "default": False}],
    "entry": "Normal",
    "states": [
        {"name": "Normal", "clip": {"curves": [
            {"property": "color.a", "keys": [[0, 0.35]]},
            {"property": "localScale.x", "keys": [[0, 1]]}, {"property": "localScale.y", "keys": [[0, 1]]}]},
         "transitions": [{"to": "Highlighted", "duration": 0.2, "conditions": [{"parameter": "highlight", "mode": "true"}]}]},
        {"name": "Highlighted", "clip": {"curves": [
            {"property": "color.a", "keys": [[0, 1]]},
            {"property": "localScale.x", "keys": [[0, 1.5]]}, {"property": "localScale.y", "keys": [[0, 1.5]]}]},
         "transitions": [{"to": "Normal", "duration": 0.2, "conditions": [{"parameter": "highlight", "mode": "false"}]}]},
    ],
}

# A press of a page button: a short squeeze.
PULSE_ANIMATION = {
    "parameters": [{"name": "clicked", "type": "trigger"}],
    "entry": "Idle",
    "states": [
        {"name": "Idle", "clip": {"curves": [
            {"property": "localScale.x", "keys": [[0, 1]]}, {"property": "localScale.y", "keys": [[0, 1]]}]},
         "transitions": [{"to": "Pulse", "conditions": [{"parameter": "clicked", "mode": "true"}]}]},
        {"name": "Pulse", "clip": {"length": 0.3, "curves": [
            {"property": "localScale.x", "keys": [[0, 1], [0.1, 0.82], [0.3, 1]]},
            {"property": "localScale.y", "keys": [[0, 1], [0.1, 0.82], [0.3, 1]]}]},
         "transitions": [{"to": "Idle", "exitTime": 1}]},
    ],
}


def page(number, title, icon, accent, body, controller):
    # In the pager's rectangle, so that it is as wide as the pager allows on either shape.
    node = Node("Page" + str(number), stretch(MARGIN[0], MARGIN[1], MARGIN[0], MARGIN[1]),
                [image(CARD, "#FFFFFF", "Sliced", raycast=True)])
    node.components.append({"type": "CanvasGroup"})
    if number == 2:  # eased, but turned only by the buttons, dots and keys
        node.components.append({"type": "EasedPage", "controller": controller.ref("PageController"),
                                "easing": "CubicOut", "animationLength": 0.45})
    elif number == 1:  # dragged, and jumps into place
        node.components.append({"type": "DraggablePage", "controller": controller.ref("PageController")})
    else:
        node.components.append({"type": "EasedDraggablePage", "controller": controller.ref("PageController"),
                                "cgroup": node.ref("CanvasGroup"), "easing": "CubicOut", "animationLength": 0.45})
    # Landscape: the picture on the left, the texts in the 840 to its right.
    halo = node.add(landscape(Node("Halo", rect((0.5, 1, 0.5, 1), (0, -300), (360, 360)), [image(ROUND, accent + "40")]),
                              halo_left(360)))
    halo.add(Node("Icon", rect(size=(220, 220)), [image(icon, aspect=True)]))
    node.add(landscape(label("Title", rect((0, 1, 1, 1), (0, -610), (-80, 110)), title, 84, INK, bold=True),
                       beside_halo(150, 110)))
    node.add(landscape(label("Body", rect((0, 1, 1, 1), (0, -770), (-100, 160)), body, 44, PAPER_INK, lineSpacing=1.15),
                       beside_halo(-10, 160)))
    node.add(landscape(label("Number", rect((0, 0, 1, 0), (0, 110), (0, 60)), f"Page {number} of {len(PAGES)}", 38,
                             deep(accent), bold=True), beside_halo(90, 60, 0)))
    return node


def marker():
    dot = Node("Marker", rect(size=(56, 56)), [image("pictures/markerDotActive.png", CLOUD, raycast=True)])
    dot.components += [{"type": "Button", "targetGraphic": dot.ref("Image"), "transition": "None"},
                       {"type": "Animator", "controller": MARKER_ANIMATION}]
    return template(dot)


def page_button(name, side, icon, controller, operation):
    """A round button below the page, or beside it on a landscape screen."""
    node = landscape(round_button(name, rect((0.5, 0, 0.5, 0), (side * 400, 330), (140, 140)), icon, SKY),
                     rect((0.5, 0.5, 0.5, 0.5), (side * (LANDSCAPE_PAGER[0] / 2), (LANDSCAPE_BOTTOM - LANDSCAPE_TOP) / 2),
                          (140, 140)))
    node.components += [{"type": "Animator", "controller": PULSE_ANIMATION},
                        {"type": "Pagination", "controller": controller.ref("PageController"),
                         "clickedTriggerAlias": "clicked"}]
    node.components[1]["onClick"] = [listener(node.ref("Pagination"), operation)]
    return node


def scene():
    dot = marker()
    area = landscape(Node("PagerArea", rect((0.5, 1, 0.5, 1), (0, -250 - PAGER_SIZE[1] / 2), PAGER_SIZE)),
                     stretch(0, LANDSCAPE_BOTTOM, 0, LANDSCAPE_TOP))
    left = area.add(Node("LeftPosition", rect(pos=(-SIDE, 0), size=PAGE_SIZE)))
    right = area.add(Node("RightPosition", rect(pos=(SIDE, 0), size=PAGE_SIZE)))
    middle = area.add(Node("ActivePosition", rect(size=PAGE_SIZE)))
    pager = area.add(landscape(Node("Pager", rect(size=PAGER_SIZE)), rect(size=LANDSCAPE_PAGER)))
    markers = landscape(Node("Markers", rect((0.5, 0, 0.5, 0), (0, 330), (600, 100)), [
        {"type": "HorizontalLayoutGroup", "spacing": 36, "childAlignment": "MiddleCenter",
         "childControlWidth": False, "childControlHeight": False,
         "childForceExpandWidth": False, "childForceExpandHeight": False}]),
        rect((0.5, 0, 0.5, 0), (0, (LANDSCAPE_CAPTION + LANDSCAPE_BOTTOM) / 2), (600, 100)))
    pager.components += [
        {"type": "PageController", "leftOrDownPosition": left.ref(), "rightOrUpPosition": right.ref(),
         "activePositon": middle.ref()},
        {"type": "AnimatorPageIndexDisplay", "indexContainer": markers.ref(), "indexTemplate": dot.ref(),
         "animatorBoolAlias": "highlight"},
        {"type": "PageSwitcher"},
        {"type": "RememberPage", "PrefKey": "GalleryPagerPage"},
    ]
    for i, (title, icon, accent, body) in enumerate(PAGES, start=1):
        pager.add(page(i, title, icon, accent, body, pager))
    controls = [markers, page_button("Previous", -1, "pictures/arrowLeft.png", pager, "changeDown"),
                page_button("Next", 1, "pictures/arrowRight.png", pager, "changeUp")]
    return feature_scene("Pager", [area] + controls,
                         "Drag a page past the edge (page 1 jumps; page 2 turns only by buttons), tap a dot or "
                         "press the arrows. It reopens where you left.",
                         templates=[dot], roots=[managers("TweenManager")])
