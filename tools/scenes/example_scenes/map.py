"""Map: missions in a list beside a scrollable map. Selecting a mission (MapMission) expands it,
types its description, scrolls the map to its place and shows the place's notification
(MapLocation); the pins show theirs when tapped. On a landscape screen the missions stand beside
the map."""
from kit import (CLOUD, DEEP, MUTED, Node, SUN, column, example_scene, heading, image, label, landscape, listener,
                 notifications, rect, stretch, toast_template, top_band)


MAP_SIZE = 1800
PICTURE = 512  # the map picture's own size: places are given in its pixels
VIEW_TOP, VIEW_HEIGHT = 250, 700
LIST_TOP = VIEW_TOP + VIEW_HEIGHT + 24
CONTRACTED, EXPANDED = 120, 300

# (name, picture x, picture y from the top, description, mission or None)
PLACES = [
    ("Oakridge", 140, 150, "A village of carpenters at the end of the north road.", None),
    ("Crossroads", 260, 262, "Four roads meet at the old well. Travellers swap news here.",
     ("Find the lost compass", "Someone dropped a brass compass near the old well. Search the crossroads "
                               "before the rain washes the tracks away.")),
    ("Mirror Lake", 272, 182, "Still water that mirrors the peaks. Best fishing at dawn.",
     ("Catch the silver carp", "The innkeeper wants a silver carp for the feast. Wait at the lake shore "
                               "with a steady hand.")),
    ("Frost Peaks", 420, 196, "Snowy summits, cold wind and a view of the whole island.",
     ("Climb the Frost Peaks", "Reach the highest summit and light the beacon, so the ships find "
                               "their way home.")),
    ("Meadow Camp", 150, 372, "Tents among wild flowers; shepherds rest here at night.", None),
    ("Turtle Isle", 458, 436, "A small island off the coast, home of the old turtles.",
     ("Visit Turtle Isle", "Row across the bay and count the turtles on the beach for the island's "
                           "naturalist.")),
]


def place_position(x, y):
    scale = MAP_SIZE / PICTURE
    return round((x - PICTURE / 2) * scale), round((PICTURE / 2 - y) * scale)


def pin(name, x, y, description, mission):
    pin_node = Node(name.replace(" ", ""), rect(pos=place_position(x, y), size=(110, 138), pivot=(0.5, 0.1)))
    pin_node.components = [
        image("pictures/mapPinMission.png" if mission else "pictures/mapPin.png", raycast=True, aspect=True),
        {"type": "Button", "targetGraphic": pin_node.ref("Image"),
         "onClick": [listener(pin_node.ref("MapLocation"), "showLocationInfo")]},
        {"type": "MapLocation", "toastName": "Place", "locationName": name, "locationDescription": description}]
    tag = pin_node.add(Node("Tag", rect((0.5, 0, 0.5, 0), (0, -36), (300, 60)),
                            [image("pictures/button.png", "#111330CC", "Sliced")]))
    tag.add(label("Name", stretch(bottom=4), name, 34, CLOUD, bold=True))
    return pin_node


def map_view():
    view = landscape(Node("MapView", top_band(VIEW_TOP, VIEW_HEIGHT, inset=40),
                          [image("pictures/panel.png", DEEP, "Sliced", raycast=True)]), column(0, top=10, bottom=10))
    viewport = view.add(Node("Viewport", stretch(14, 14, 14, 14), [{"type": "RectMask2D"}]))
    content = viewport.add(Node("Content", rect(size=(MAP_SIZE, MAP_SIZE)),
                                [image("pictures/mapBackground.png", raycast=True)]))
    pins = {name: content.add(pin(name, x, y, description, mission)) for name, x, y, description, mission in PLACES}
    view.components += [
        # A notch of the wheel moves the map by about a pin's height.
        {"type": "ScrollRect", "content": content.ref(), "viewport": viewport.ref(), "horizontal": True,
         "vertical": True, "movementType": "Clamped", "scrollSensitivity": 140},
        {"type": "ScrollRectController", "easing": "CubicInOut", "animationLength": 0.8,
         "blockUserInputDuringScroll": True},
    ]
    return view, pins


def mission_element(number, title, description, place, view):
    element = Node("Mission" + str(number), None, [
        image("pictures/listItem.png", "#30356A", "Sliced", raycast=True),
        {"type": "LayoutElement", "minHeight": CONTRACTED},
        # The description below the title shows only while the element is expanded.
        {"type": "RectMask2D"},
        {"type": "EasedExpandableListElement", "contractedSize": [0, CONTRACTED], "expandedSize": [0, EXPANDED],
         "easing": "CubicOut", "animationLength": 0.35},
    ])
    element.add(Node("Flag", rect((0, 1, 0, 1), (70, -CONTRACTED / 2), (64, 80)),
                     [image("pictures/mapPinMission.png", aspect=True)]))
    element.add(label("Title", rect((0, 1, 1, 1), (-20, -CONTRACTED / 2), (-300, 64)), title, 44, CLOUD,
                      "MiddleLeft", True))
    element.add(label("Place", rect((1, 1, 1, 1), (-40, -CONTRACTED / 2), (280, 56), (1, 0.5)), place, 34, SUN,
                      "MiddleRight", True))
    typed = element.add(label("Description", rect((0, 1, 1, 1), (0, -CONTRACTED - 4), (-80, EXPANDED - CONTRACTED - 20),
                                                  (0.5, 1)), "", 38, MUTED, "UpperLeft", lineSpacing=1.1))
    typed.components.append({"type": "Typer", "message": "", "typeDelay": 0.015, "appendedText": "_"})
    element.components.append({"type": "MapMission", "MissionTyper": typed.ref("Typer"),
                               "missionDescription": description, "missionLocation": None,
                               "mapController": view.ref("ScrollRectController")})
    return element


def missions(view, pins):
    box = landscape(Node("Missions", rect((0, 1, 1, 1), (0, -LIST_TOP), (-80, 1920 - LIST_TOP - 200), (0.5, 1))),
                    column(1, top=20, bottom=10))
    box.add(heading("MISSIONS  ·  tap one", 0, inset=10))
    listing = box.add(Node("List", stretch(top=64), [
        {"type": "VerticalLayoutGroup", "spacing": 14, "childAlignment": "UpperCenter", "childControlWidth": True,
         "childControlHeight": True, "childForceExpandWidth": True, "childForceExpandHeight": False},
        {"type": "ListController"}]))
    number = 0
    for name, _, _, _, mission in PLACES:
        if mission:
            number += 1
            element = listing.add(mission_element(number, mission[0], mission[1], name, view))
            element.components[-1]["missionLocation"] = pins[name].ref("MapLocation")
    return box


def scene():
    toast = toast_template("PlaceInfo", "pictures/mapPin.png")
    view, pins = map_view()
    return example_scene("Map", [view, missions(view, pins)],
                         "Tap a mission: it opens, types its story and the map glides to its place. "
                         "Drag the map around and tap any pin.",
                         overlays=[notifications([("Place", toast)])], templates=[toast])
