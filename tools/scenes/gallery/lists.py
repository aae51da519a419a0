"""Lists: list elements of every kind in a scroll view that keeps the selected one in sight (eased,
plain and animated expandable elements, and a plain element that centres itself and holds its
selection while its button has the focus), and a small form whose fields Tab and the arrow keys
move between, checked before it says it saved. On a landscape screen the form stands beside the
list."""
from kit import (CLOUD, CORAL, DEEP, EMAIL, HINT, INK, LANDSCAPE_TITLE_BAR, MINT, MUTED, Node, PANEL, SKY, SUN, VIOLET,
                  button, column, column_band, image, landscape, mix, feature_scene, label, listener, rect, stretch,
                  top_band, under_ink)

CONTRACTED, EXPANDED = 140, 300
LIST_TOP, LIST_HEIGHT = 320, 780
FORM_TOP = LIST_TOP + LIST_HEIGHT + 40
# Landscape: both sections begin this far below the title bar, the list under its heading.
SECTION_TOP = 20
LANDSCAPE_LIST_TOP = SECTION_TOP + LIST_TOP - (LIST_TOP - 75)

QUESTS = [
    ("Collect ten stars", "pictures/star.png", SUN, "50 coins", "Stars drift through every run.\nTouch ten of them before you fall."),
    ("Find the lost gem", "pictures/gem.png", SKY, "1 gem", "It rolled off the map's edge.\nThe map scene knows where."),
    ("Brew a potion", "pictures/potion.png", VIOLET, "2 keys", "Mix three drops of starlight\nwith a pinch of thunder."),
    ("Guard the gate", "pictures/shield.png", SKY, "Shield", "Stand firm for sixty seconds\nwhile enemies cross the screen."),
    ("Keep a full heart", "pictures/heart.png", CORAL, "1 life", "Finish a level without a scratch:\nno enemy may touch you."),
    ("Pick ripe apples", "pictures/apple.png", MINT, "30 coins", "Drag five apples into the basket\nin the inventory scene."),
    ("Squeeze oranges", "pictures/orange.png", SUN, "Juice", "Oranges go into their own slots;\napples are sent back."),
    ("Beat your best", "pictures/pickupScore.png", CORAL, "Badge", "Score one point more than\nyour stored best in Rebound."),
]


# The quests in order: how each one shows that it is selected.
KINDS = ["eased"] * 3 + ["plain"] * 2 + ["animated"] * 2 + ["element"]
ITEM_COLOR = "#30356A"


def channels(color):
    return [int(color[i:i + 2], 16) / 255 for i in (1, 3, 5)]


def glow_animation(accent):
    """The animated element's state machine: its card glows in its accent while expanded."""
    def state(name, color, to, when):
        return {"name": name, "clip": {"curves": [{"property": "color." + c, "keys": [[0, v]]}
                                                    for c, v in zip("rgb", channels(color))]},
                "transitions": [{"to": to, "duration": 0.25, "conditions": [{"parameter": "expanded", "mode": when}]}]}
    return {"parameters": [{"name": "expanded", "type": "bool", "default": False}], "entry": "Resting",
            "states": [state("Resting", ITEM_COLOR, "Glowing", "true"),
                       # Deep enough for the white title and the muted details on it.
                       state("Glowing", mix(ITEM_COLOR, accent, 0.25), "Resting", "false")]}


def selection_kind(element, kind, accent):
    sizes = {"contractedSize": [0, CONTRACTED], "expandedSize": [0, EXPANDED]}
    if kind == "eased":
        return [dict({"type": "EasedExpandableListElement", "easing": "QuadraticOut", "animationLength": 0.3}, **sizes)]
    if kind == "plain":
        return [dict({"type": "ExpandableListElement"}, **sizes)]
    if kind == "animated":
        return [{"type": "Animator", "controller": glow_animation(accent)},
                {"type": "AnimatorExpandableListElement", "anim": element.ref("Animator"), "AnimatorBoolAlias": "expanded"}]
    return [{"type": "ListElement"}, {"type": "CenterOnClick"}]


def quest(number, title, icon, accent, reward, details):
    kind = KINDS[number - 1]
    element = Node("Quest" + str(number), None, [
        image("pictures/listItem.png", ITEM_COLOR, "Sliced", raycast=True),
        {"type": "LayoutElement", "minHeight": CONTRACTED},
        # The details below the title show only while the element is expanded.
        {"type": "RectMask2D"},
    ])
    element.components += selection_kind(element, kind, accent)
    element.add(Node("Icon", rect((0, 1, 0, 1), (80, -CONTRACTED / 2), (92, 92)), [image(icon, aspect=True)]))
    element.add(label("Title", rect((0, 1, 1, 1), (-10, -CONTRACTED / 2), (-360, 70)), title, 46, CLOUD,
                      "MiddleLeft", True))
    if kind == "element":
        # Pressing the button keeps the element selected: the focus stays within it.
        claim = element.add(button("Claim", rect((1, 1, 1, 1), (-120, -CONTRACTED / 2), (190, 80)), "Claim", accent,
                                   size=34))
        caption_text = claim.children[0].children[-1]
        claim.components[1]["onClick"] = [listener(caption_text.ref("Text"), "setText", "Claimed")]
        claim.components.append({"type": "ListElementFocusHolder"})
    else:
        element.add(Node("Reward", rect((1, 1, 1, 1), (-120, -CONTRACTED / 2), (190, 64)),
                         [image("pictures/button.png", under_ink(accent), "Sliced")],
                         [label("Caption", stretch(bottom=4), reward, 32, INK, bold=True)]))
    element.add(label("Details", rect((0, 1, 1, 1), (40, -CONTRACTED - 70), (-240, 140)), details, 40, MUTED,
                      "MiddleLeft", lineSpacing=1.1))
    return element


def quest_list():
    scroll = landscape(Node("Quests", top_band(LIST_TOP, LIST_HEIGHT, inset=40), [image(PANEL, DEEP, "Sliced",
                                                                                        raycast=True)]),
                       column(0, top=LANDSCAPE_LIST_TOP, bottom=20))
    viewport = scroll.add(Node("Viewport", stretch(16, 16, 16, 16), [{"type": "RectMask2D"}]))
    content = viewport.add(Node("Content", top_band(0, 0)))
    content.add(*[quest(i + 1, *q) for i, q in enumerate(QUESTS)])
    scroll.components += [
        # A notch of the wheel moves the list by one closed quest.
        {"type": "ScrollRect", "content": content.ref(), "viewport": viewport.ref(), "horizontal": False,
         "vertical": True, "movementType": "Clamped", "scrollSensitivity": CONTRACTED + 14},
        {"type": "ScrollRectController", "easing": "CubicOut", "animationLength": 0.5,
         "blockUserInputDuringScroll": False},
    ]
    content.components = [
        {"type": "VerticalLayoutGroup", "padding": {"left": 16, "right": 16, "top": 16, "bottom": 16}, "spacing": 14,
         "childControlWidth": True, "childControlHeight": True,
         "childForceExpandWidth": True, "childForceExpandHeight": False},
        {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"},
        {"type": "ScrollListController", "scrollController": scroll.ref("ScrollRectController")},
    ]
    return scroll


# The field's picture turns a light coral while its text fails its check (light, so that the
# placeholder and the text on it stay readable).
MARKED = mix("#FFFFFF", CORAL, 0.25)
MARK_ANIMATION = {
    "parameters": [{"name": "valid", "type": "bool", "default": True}], "entry": "Valid",
    "states": [
        {"name": "Valid", "clip": {"curves": [{"property": "color." + c, "keys": [[0, 1]]} for c in "gb"]},
         "transitions": [{"to": "Marked", "duration": 0.2, "conditions": [{"parameter": "valid", "mode": "false"}]}]},
        {"name": "Marked", "clip": {"curves": [{"property": "color." + c, "keys": [[0, v]]}
                                               for c, v in zip("gb", channels(MARKED)[1:])]},
         "transitions": [{"to": "Valid", "duration": 0.2, "conditions": [{"parameter": "valid", "mode": "true"}]}]},
    ],
}


def validated(node, validator, animated=True):
    """The field's check when editing ends: marked by an animation, or only logged (plain)."""
    node.components.append(validator)
    if animated:
        node.components += [{"type": "Animator", "controller": MARK_ANIMATION},
                            {"type": "AnimatorInputValidation", "anim": node.ref("Animator"), "AnimatorBoolAlias": "valid"}]
    else:
        node.components.append({"type": "InputValidation"})
    return node


def field(name, index, placeholder):
    node = landscape(Node(name, top_band(FORM_TOP + 70 + index * 120, 104, inset=40),
                          [image("pictures/inputField.png", "#FFFFFF", "Sliced", raycast=True)]),
                     column_band(1, SECTION_TOP + 70 + index * 120, 104))
    shown = node.add(label("Text", stretch(left=36, right=36), "", 44, INK, "MiddleLeft", horizontalOverflow="Overflow"))
    hint = node.add(label("Placeholder", stretch(left=36, right=36), placeholder, 44, HINT, "MiddleLeft", fontStyle="Italic"))
    node.components += [{"type": "InputField", "textComponent": shown.ref("Text"), "placeholder": hint.ref("Text"),
                         "targetGraphic": node.ref("Image"), "caretColor": INK},
                        {"type": "RectMask2D"}, {"type": "InputNavigation"}]
    return node


def link(upper, lower, upper_type, lower_type):
    """Explicit neighbours, so that down and up follow the form's order."""
    for node, kind in ((upper, upper_type), (lower, lower_type)):
        for c in node.components:
            if c["type"] == kind:
                c.setdefault("navigation", {"mode": "Explicit"})
    next(c for c in upper.components if c["type"] == upper_type)["navigation"]["selectOnDown"] = lower.ref(lower_type)
    next(c for c in lower.components if c["type"] == lower_type)["navigation"]["selectOnUp"] = upper.ref(upper_type)


def form():
    fields = [validated(field("Name", 0, "Your name"),
                        {"type": "LengthValidator", "min": 0, "max": 31, "failurmessage": "1 to 30 letters"}),
              validated(field("Email", 1, "E-mail address"),
                        {"type": "RegexValidator", "regexToMatch": {"choice": EMAIL},
                         "failurmessage": "Not an e-mail address"}),
              validated(field("City", 2, "City"),
                        {"type": "LengthValidator", "min": -1, "max": 41, "failurmessage": "At most 40 letters"},
                        animated=False)]
    # Save and its answer below the fields, in the right half on a landscape screen.
    row, landscape_row = -(FORM_TOP + 480), -(LANDSCAPE_TITLE_BAR + SECTION_TOP + 480)
    status = landscape(label("Status", rect((0, 1, 1, 1), (200, row), (-520, 90)), "", 42, MINT, "MiddleLeft", True),
                       rect((0.5, 1, 1, 1), (200, landscape_row), (-520, 90)))
    checker = Node("SignUp", rect(size=(0, 0)), [
        {"type": "SignUpForm", "fields": [fields[0].ref("AnimatorInputValidation"),
                                          fields[1].ref("AnimatorInputValidation"), fields[2].ref("InputValidation")],
         "status": status.ref("Text"), "savedColor": MINT, "checkColor": CORAL}])
    save = landscape(button("Save", rect((0, 1, 0, 1), (40 + 160, row), (320, 110)), "Save", MINT,
                            [listener(checker.ref("SignUpForm"), "save")], size=48),
                     rect((0.5, 1, 0.5, 1), (40 + 160, landscape_row), (320, 110)))
    save.components.append({"type": "InputNavigation"})
    for upper, lower in zip(fields, fields[1:]):
        link(upper, lower, "InputField", "InputField")
    link(fields[-1], save, "InputField", "Button")
    section = landscape(label("FormTitle", top_band(FORM_TOP, 60, inset=50), "SIGN UP  ·  Tab moves between the fields",
                              36, MUTED, "MiddleLeft", True), column_band(1, SECTION_TOP, 60, 50))
    return [section] + fields + [save, status, checker]


def scene():
    quests = quest_list()
    section = landscape(label("ListTitle", top_band(LIST_TOP - 75, 60, inset=50), "QUESTS  ·  tap one to expand it", 36,
                              MUTED, "MiddleLeft", True), column_band(0, SECTION_TOP, 60, 50))
    return feature_scene("Lists", [section, quests] + form(),
                         "Tap a quest: 1-3 grow, 4-5 jump open, 6-7 glow, the last centres itself (Claim "
                         "keeps it). Tab walks the form; Save checks it.")
