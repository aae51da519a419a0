"""The scene-writing kit of every generator under tools/scenes (the game's scene, the gallery's
feature scenes and the example scenes).

    Tree          objects that know their path, references written as paths once the tree is complete
    Pieces        rectangles, pictures, texts, buttons, chips
    Gallery       the canvas, the title bar with its way back, captions, the two scene frames
    Landscape     the rectangles that objects take on a screen wider than high
    Templates     panels, headings, input fields, the toast and dialog templates

    card = Node("Card", rect(size=(600, 300)), [image(PANEL, INDIGO, "Sliced")])
    label = card.add(Node("Label", stretch(), [text("Hello", 48)]))
    {"type": "Typer", "textComponent": label.ref("Text")}   # -> "/Canvas/Card/Label:Text"
"""
import json

CORAL, MINT, SKY, SUN, VIOLET = "#FF7A6B", "#4FE0B6", "#4FC3F7", "#FFD54F", "#9C7BFF"
NAVY, NIGHT, CLOUD, INK = "#1B1E3C", "#111330", "#EEF1FF", "#1B1E3C"
INDIGO, DEEP, MUTED, PAPER_INK = "#272B57", "#20234A", "#B4B9E6", "#2A2F4A"
# Quieter texts on white cards and fields (placeholders, notes): still 4.5:1 and more.
HINT, PAPER_MUTED = "#4E547A", "#4A4F73"
CLEAR = "#00000000"

# RegexValidator's E-Mail preset, written out where a scene chooses it.
EMAIL = r"^[_]*([a-z0-9]+(\.|_*)?)+@([a-z][a-z0-9-]+(\.|-*\.))+[a-z]{2,6}$"

PANEL, BUTTON, ROUND, CARD = "pictures/panel.png", "pictures/button.png", "pictures/buttonRound.png", "pictures/card.png"
REFERENCE = (1080, 1920)
TITLE_BAR_HEIGHT, CAPTION_HEIGHT = 220, 190


# ---- Tree ----------------------------------------------------------------------------------

class Ref:
    """A reference to a node (and one of its components), written as the node's path."""

    def __init__(self, node, component=None):
        self.node, self.component = node, component

    def __str__(self):
        return self.node.path + (":" + self.component if self.component else "")


def object_json(name, r=None, components=(), children=(), active=True, tag=None, **extra):
    """One object of a scene file, its children already written."""
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if not active:
        o["active"] = False
    if r is not None:
        o["rect"] = r
    o.update(extra)
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


class Node:
    def __init__(self, name, r=None, components=(), children=(), active=True, tag=None, **extra):
        self.name, self.rect, self.components, self.active, self.tag, self.extra = \
            name, r, list(components), active, tag, extra
        self.parent, self.template, self.children = None, False, []
        self.add(*children)

    def add(self, *nodes):
        for n in nodes:
            n.parent = self
            self.children.append(n)
        return nodes[0] if len(nodes) == 1 else nodes

    @property
    def path(self):
        if self.parent is None:
            return ("$" if self.template else "/") + self.name
        return self.parent.path + "/" + self.name

    def ref(self, component=None):
        return Ref(self, component)

    def as_json(self):
        return object_json(self.name, self.rect, self.components, [c.as_json() for c in self.children], self.active,
                           self.tag, **self.extra)



def mix(color, other, t):
    """`color` moved the fraction `t` of the way to `other` (both "#RRGGBB")."""
    a = [int(color[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(other[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join("%02X" % round(x + (y - x) * t) for x, y in zip(a, b))


def deep(accent, t=0.6):
    """An accent dark enough for text on white."""
    return mix(accent, INK, t)


def light(accent, t=0.45):
    """An accent light enough for text on its own faint tint over a dark panel."""
    return mix(accent, "#FFFFFF", t)


def under_ink(accent):
    """An accent as a fill beneath dark text: violet, the darkest, a little lighter."""
    return light(accent, 0.15) if accent == VIOLET else accent


def write(doc, path):
    with open(path, "w") as f:
        json.dump(doc, f, indent=1, default=str)
        f.write("\n")


# ---- Pieces --------------------------------------------------------------------------------

def template(node):
    node.template = True
    return node


def rect(anchors=(0.5, 0.5, 0.5, 0.5), pos=(0, 0), size=(100, 100), pivot=(0.5, 0.5)):
    return {"anchors": list(anchors), "anchoredPosition": list(pos), "sizeDelta": list(size), "pivot": list(pivot)}


def stretch(left=0, bottom=0, right=0, top=0):
    """Fills the parent, less the given insets."""
    return rect((0, 0, 1, 1), ((left - right) / 2, (bottom - top) / 2), (-(left + right), -(bottom + top)))


def padded(margin=0):
    """Fills the parent, less the same margin on every side."""
    return rect((0, 0, 1, 1), (0, 0), (-2 * margin, -2 * margin))


def top_band(top, height, inset=0):
    """A full-width band whose top edge lies `top` below the parent's top."""
    return rect((0, 1, 1, 1), (0, -top), (-2 * inset, height), (0.5, 1))


def image(sprite=None, color="#FFFFFF", kind=None, raycast=False, aspect=False, **extra):
    c = {"type": "Image"}
    if sprite:
        c["sprite"] = sprite
    c.update({"color": color, "raycastTarget": raycast})
    if kind:
        c["imageType"] = kind
    if aspect:
        c["preserveAspect"] = True
    c.update(extra)
    return c


def text(value, size, color=CLOUD, align="MiddleCenter", bold=False, **extra):
    c = {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align,
         "fontStyle": "Bold" if bold else "Normal", "raycastTarget": False}
    c.update(extra)
    return c


def listener(target, method, argument=None):
    entry = {"target": target, "method": method}
    if argument is not None:
        entry["argument"] = argument
    return entry


def label(name, r, value, size, color=CLOUD, align="MiddleCenter", bold=False, **extra):
    return Node(name, r, [text(value, size, color, align, bold, **extra)])


def button(name, r, caption, color=CORAL, on_click=(), icon=None, caption_color=INK, size=46, sprite=BUTTON):
    """A tinted pill with a caption (and an icon before it, centred together); `on_click` lists
    scene listeners."""
    node = Node(name, r)
    node.components = [image(sprite, color, "Sliced" if sprite == BUTTON else None, raycast=True),
                       {"type": "Button", "targetGraphic": node.ref("Image"), "onClick": list(on_click)}]
    if not caption:
        return node
    row = node.add(Node("Row", stretch(bottom=4), [
        {"type": "HorizontalLayoutGroup", "spacing": 16, "childAlignment": "MiddleCenter",
         "childControlWidth": True, "childControlHeight": False,
         "childForceExpandWidth": False, "childForceExpandHeight": False}]))
    if icon:
        row.add(Node("Icon", rect(size=(size + 8, size + 8)), [
            image(icon, caption_color, aspect=True), {"type": "LayoutElement", "preferredWidth": size + 8}]))
    row.add(label("Caption", rect(size=(10, size * 1.5)), caption, size, caption_color, bold=True,
                  horizontalOverflow="Overflow"))
    return node


def round_button(name, r, icon, color=SKY, on_click=(), icon_color=INK):
    node = button(name, r, None, color, on_click, sprite=ROUND)
    node.add(Node("Icon", stretch(28, 28, 28, 28), [image(icon, icon_color, aspect=True)]))
    return node


def chip(name, r, caption, color):
    """A small tinted tag naming the component a part of the scene shows."""
    return Node(name, r, [image(BUTTON, color + "33", "Sliced")],
                [label("Caption", stretch(bottom=4), caption, 32, light(color), bold=True)])


# ---- Landscape -----------------------------------------------------------------------------
# A screen wider than high shows a gallery scene two upright columns wide (at 16:9; a wider
# screen is as high and wider, a squarer one as wide and higher), under a lower title bar and
# over a lower caption. Objects placed
# otherwise there carry a LandscapeRect; what lies in them keeps its place within them.

LANDSCAPE_REFERENCE = (2 * REFERENCE[0], 2 * REFERENCE[0] * 9 // 16)
LANDSCAPE_TITLE_BAR, LANDSCAPE_CAPTION = 180, 150
# The room between them at 16:9 (as much or more on other shapes), and its middle from the
# canvas's middle.
LANDSCAPE_ROOM = LANDSCAPE_REFERENCE[1] - LANDSCAPE_TITLE_BAR - LANDSCAPE_CAPTION
LANDSCAPE_MIDDLE = (LANDSCAPE_CAPTION - LANDSCAPE_TITLE_BAR) / 2


def landscape(node, r, scale=None):
    """Gives `node` the rectangle `r` on a landscape screen (and a scale); returns the node."""
    placement = dict({"type": "LandscapeRect"}, **r)
    if scale is not None:
        placement["scale"] = scale
    node.components.append(placement)
    return node


def column(index, inset=40, top=0, bottom=0):
    """Column `index` (0 left, 1 right) between the landscape title bar and caption, less insets."""
    return rect((index * 0.5, 0, index * 0.5 + 0.5, 1),
                (0, (LANDSCAPE_CAPTION + bottom - LANDSCAPE_TITLE_BAR - top) / 2),
                (-2 * inset, -(LANDSCAPE_TITLE_BAR + top + LANDSCAPE_CAPTION + bottom)))


def column_band(index, top, height, inset=40):
    """A band across column `index` whose top edge lies `top` below the landscape title bar."""
    return rect((index * 0.5, 1, index * 0.5 + 0.5, 1), (0, -LANDSCAPE_TITLE_BAR - top), (-2 * inset, height),
                (0.5, 1))


def column_box(index, height, inset=40):
    """A band across column `index`, `height` high, halfway between the landscape title bar and
    caption."""
    return rect((index * 0.5, 0.5, index * 0.5 + 0.5, 0.5), (0, LANDSCAPE_MIDDLE), (-2 * inset, height))


def column_middle(index, size, pos=(0, 0), pivot=(0.5, 0.5), x=None):
    """Of `size`, at `pos` from the middle of column `index` (or of the anchor fraction `x`
    across the screen), halfway between the landscape title bar and caption."""
    across = index * 0.5 + 0.25 if x is None else x
    return rect((across, 0.5, across, 0.5), (pos[0], pos[1] + LANDSCAPE_MIDDLE), size, pivot)


def halo_left(size):
    """A card's round halo behind its picture, `size` across, at the card's left."""
    return rect((0, 0.5, 0, 0.5), (270, 0), (size, size))


def beside_halo(y, height, anchor=0.5):
    """A text on a card, right of `halo_left` to 40 from the card's right edge, `y` from the
    card's middle (or, with `anchor` 0, from its foot)."""
    return rect((0, anchor, 1, anchor), (240, y), (-560, height))


# ---- Gallery -------------------------------------------------------------------------------

BACK = "/Canvas/TitleBar/Back"
ESCAPE = 27


def go_back():
    """A listener that takes the title bar's way back to the menu."""
    return listener(BACK + ":LevelChangeButton", "requestLevel")


def back_button(r):
    """The Back pill that takes a finger back to the gallery's menu."""
    back = button("Back", r, "Back", SKY, icon="pictures/iconBack.png", size=44)
    back.components.append({"type": "LevelChangeButton", "levelname": "MainMenue"})
    return back


def title_bar(title, escape=True):
    """The scene's title and its way back to the menu, which Escape takes too unless the scene
    gives Escape its own meaning first (`escape` false)."""
    bar = landscape(Node("TitleBar", top_band(0, TITLE_BAR_HEIGHT), [image(None, NIGHT + "F0")]),
                    top_band(0, LANDSCAPE_TITLE_BAR))
    back = bar.add(back_button(rect((0, 0.5, 0, 0.5), (40 + 115, 0), (230, 104))))
    if escape:
        back.components.append({"type": "KeyCodeEvent", "keys": [ESCAPE], "keyPressEvent": [go_back()]})
    bar.add(label("Title", rect((0, 0, 1, 1), (150, 0), (-340, 0)), title, 80, CLOUD, "MiddleLeft", True,
                  horizontalOverflow="Overflow"))
    bar.add(Node("Accent", rect((0, 0, 1, 0), (0, 0), (0, 6), (0.5, 0)), [image(None, VIOLET + "AA")]))
    return bar


def caption(value):
    """What to try, at the foot of the scene: two lines or three upright, two across a landscape
    screen."""
    foot = Node("Caption", rect((0, 0, 1, 0), (0, 0), (0, CAPTION_HEIGHT), (0.5, 0)), [image(None, NIGHT + "D0")],
                [label("Text", stretch(60, 20, 60, 20), value, 40, CLOUD + "DD", lineSpacing=1.1)])
    return landscape(foot, rect((0, 0, 1, 0), (0, 0), (0, LANDSCAPE_CAPTION), (0.5, 0)))


def managers(*types):
    """Scene singletons placed in the scene (they are found there rather than made on first use)."""
    return Node("Managers", components=[{"type": t} for t in types])


def background():
    return Node("Background", stretch(), [image("pictures/gradientBackground.png", "#FFFFFF")])


def canvas(children, turns=True):
    """The scene's canvas, grown to the screen's shape; one that `turns` takes the scene's
    landscape layout on a screen wider than high."""
    scaler = {"type": "CanvasScaler", "referenceResolution": list(REFERENCE), "screenMatchMode": "Expand"}
    if turns:
        scaler["landscapeReferenceResolution"] = list(LANDSCAPE_REFERENCE)
    return Node("Canvas", components=[
        {"type": "Canvas"},
        scaler,
        # Level buttons below ask up the hierarchy for the change; this fades out and loads.
        {"type": "FadingLevelChanger", "animationLength": 0.45},
    ], children=children)


def feature_scene(title, body, try_it, templates=(), roots=(), with_background=True, escape=True):
    """A gallery scene: background, the scene's content, the title bar with its way back and a
    caption of what to try. `roots` (a camera, an event system) come before the canvas."""
    children = ([background()] if with_background else []) + list(body) + [title_bar(title, escape),
                                                                             caption(try_it)]
    roots = list(roots) + [canvas(children)]
    for t in templates:
        template(t)
    doc = {"objects": [n.as_json() for n in roots]}
    if templates:
        doc["templates"] = [t.as_json() for t in templates]
    return doc


def upright(node):
    """`node` and what lies in it without their landscape rectangles."""
    node.components = [c for c in node.components if c["type"] != "LandscapeRect"]
    for child in node.children:
        upright(child)
    return node


def example_scene(title, body, try_it, overlays=(), templates=(), escape=True, turns=True):
    """A gallery scene whose `overlays` (dialogs, notifications) lie above the title bar. One that
    does not `turn` keeps its upright layout on every screen."""
    bar = title_bar(title, escape)
    if len(title) > 12:  # a long scene name in smaller type, so that it fits beside the way back
        next(n for n in bar.children if n.name == "Title").components[0]["fontSize"] = 66
    children = [background()] + list(body) + [bar, caption(try_it)] + list(overlays)
    root = canvas(children, turns)
    doc = {"objects": [(root if turns else upright(root)).as_json()]}
    if templates:
        doc["templates"] = [template(t).as_json() for t in templates]
    return doc


# ---- Templates -----------------------------------------------------------------------------

TOAST_HEIGHT = 230

# assets/animations/ToastShow.json, for a taller toast with the gallery's larger type.
TOAST_ANIMATION = {
    "parameters": [{"name": "show", "type": "bool", "default": False}],
    "entry": "Hidden",
    "states": [
        {"name": "Hidden", "clip": {"curves": [
            {"property": "alpha", "keys": [[0, 0]]}, {"property": "sizeDelta.y", "keys": [[0, 0]]},
            {"property": "localScale.x", "keys": [[0, 0.9]]}, {"property": "localScale.y", "keys": [[0, 0.9]]}]},
         "transitions": [{"to": "Shown", "duration": 0.3, "conditions": [{"parameter": "show", "mode": "true"}]}]},
        {"name": "Shown", "clip": {"curves": [
            {"property": "alpha", "keys": [[0, 1]]}, {"property": "sizeDelta.y", "keys": [[0, TOAST_HEIGHT]]},
            {"property": "localScale.x", "keys": [[0, 1]]}, {"property": "localScale.y", "keys": [[0, 1]]}]},
         "transitions": [{"to": "Hidden", "duration": 0.3, "conditions": [{"parameter": "show", "mode": "false"}]}]},
    ],
}


def panel(name, r, color=DEEP):
    return Node(name, r, [image(PANEL, color, "Sliced")])


def heading(text, top, inset=50, color=MUTED):
    """A small capitalised section title inside a panel."""
    return label("Heading", top_band(top, 60, inset), text, 36, color, "MiddleLeft", True)


def toast_template(name, icon):
    """A notification card (header, text, picture) that AnimatorToast shows and hides."""
    toast = Node(name, rect((0.5, 1, 0.5, 1), (0, 0), (980, 0), (0.5, 1)))
    # The card takes the pointer while the toast shows: a tap dismisses it, not what lies beneath.
    card = toast.add(Node("Card", rect((0, 1, 1, 1), (0, -10), (0, TOAST_HEIGHT - 20), (0.5, 1)),
                          [image("pictures/toast.png", "#FFFFFF", "Sliced", raycast=True)]))
    picture = card.add(Node("Icon", rect((0, 0.5, 0, 0.5), (36, 4), (120, 120), (0, 0.5)), [image(icon, aspect=True)]))
    header = card.add(label("Header", rect((0, 1, 1, 1), (180, -24), (-216, 56), (0, 1)), "", 44, INK, "MiddleLeft",
                            True))
    body = card.add(label("Body", rect((0, 0, 1, 1), (180, 22), (-216, -104), (0, 0)), "", 36, PAPER_INK,
                          "UpperLeft", lineSpacing=1.05))
    toast.components = [
        {"type": "CanvasGroup", "alpha": 0, "interactable": False, "blocksRaycasts": False},
        {"type": "Animator", "controller": TOAST_ANIMATION},
        {"type": "AnimatorToast", "anim": toast.ref("Animator"), "modaltext": body.ref("Text"),
         "headertext": header.ref("Text"), "toastImage": picture.ref("Image")},
    ]
    return toast


def notifications(toasts):
    """The notification manager just below the title bar, clear of its way back: its copies stack
    downwards. The gap between two is inside each toast (its card's margins), so a hidden one, of
    no height, takes no space."""
    return landscape(Node("Notifications", top_band(TITLE_BAR_HEIGHT, 900), [
        {"type": "NotificationManager", "toasts": [{"toastname": n, "toastTemplate": t.ref()} for n, t in toasts]},
        {"type": "VerticalLayoutGroup", "childAlignment": "UpperCenter", "spacing": 0, "childControlWidth": False,
         "childControlHeight": False, "childForceExpandWidth": False, "childForceExpandHeight": False},
    ]), top_band(LANDSCAPE_TITLE_BAR, 900))


def dialog_template(name, header_text, refuse="No", accept="Yes"):
    """A modal dialog over a dimmed screen, with a close cross and two answers; AnimatorModal
    shows and hides it with assets/animations/DialogShow.json."""
    dialog = Node(name, stretch())
    content = dialog.add(Node("Content", stretch(), active=False))
    content.add(Node("Backdrop", stretch(), [image(None, "#0A0E24B0", raycast=True)]))
    window = content.add(Node("Window", rect(size=(920, 760)), [image("pictures/dialog.png", "#FFFFFF", "Sliced")]))
    # The picture's coloured band is a thin strip: the header sits below it.
    header = window.add(label("Header", rect((0, 1, 1, 1), (0, -80), (-160, 80), (0.5, 1)), header_text, 56, INK,
                              bold=True))
    body = window.add(label("Body", rect((0, 0, 1, 1), (0, 40), (-130, -390)), "", 42, PAPER_INK, lineSpacing=1.12))

    def answer(node_name, caption, color, x):
        button = window.add(Node(node_name, rect((0.5, 0, 0.5, 0), (x, 60), (360, 128), (0.5, 0))))
        button.components = [image("pictures/button.png", color, "Sliced", raycast=True),
                             {"type": "Button", "targetGraphic": button.ref("Image")}]
        button.add(label("Label", stretch(bottom=6), caption, 48, INK, bold=True))
        return button

    cancel = window.add(Node("Cancel", rect((1, 1, 1, 1), (-36, -84), (64, 64), (1, 1))))
    cancel.components = [image("pictures/iconClose.png", PAPER_MUTED, raycast=True, aspect=True),
                         {"type": "Button", "targetGraphic": cancel.ref("Image")}]
    refuse_button = answer("Refuse", refuse, CORAL, -200)
    accept_button = answer("Accept", accept, "#3FBF8F", 200)
    dialog.components = [
        {"type": "CanvasGroup", "alpha": 0},
        {"type": "Animator", "controller": "animations/DialogShow.json"},
        {"type": "AnimatorModal", "anim": dialog.ref("Animator"), "modaltext": body.ref("Text"),
         "headertext": header.ref("Text"), "acceptButton": accept_button.ref("Button"),
         "refuseButton": refuse_button.ref("Button"), "cancelButton": cancel.ref("Button")},
    ]
    return dialog


def input_field(name, r, value, hint, **field):
    """A white field with its text, a placeholder and clipping."""
    node = Node(name, r, [image("pictures/inputField.png", "#FFFFFF", "Sliced", raycast=True)])
    shown = node.add(label("Text", stretch(left=36, right=36), "", 46, INK, "MiddleLeft", horizontalOverflow="Overflow"))
    placeholder = node.add(label("Placeholder", stretch(left=36, right=36), hint, 46, HINT, "MiddleLeft",
                                 fontStyle="Italic"))
    node.components += [dict({"type": "InputField", "textComponent": shown.ref("Text"),
                              "placeholder": placeholder.ref("Text"), "targetGraphic": node.ref("Image"),
                              "text": value, "caretColor": INK}, **field),
                        {"type": "RectMask2D"}]
    return node


def field_label(name, r, value):
    return label(name, r, value, 40, CLOUD, "MiddleLeft", True)
