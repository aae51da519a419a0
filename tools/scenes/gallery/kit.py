"""Building blocks of the gallery's scenes: objects that know their path, references that are
written as paths once the tree is complete, and the pieces every scene shares (the canvas, the
title bar with its way back, captions, buttons, cards).

    card = Node("Card", rect(size=(600, 300)), [image(PANEL, INDIGO, "Sliced")])
    label = card.add(Node("Label", stretch(), [text("Hello", 48)]))
    {"type": "Typer", "textComponent": label.ref("Text")}   # -> "/Canvas/Card/Label:Text"
"""
import json

CORAL, MINT, SKY, SUN, VIOLET = "#FF7A6B", "#4FE0B6", "#4FC3F7", "#FFD54F", "#9C7BFF"
NAVY, NIGHT, CLOUD, INK = "#1B1E3C", "#111330", "#EEF1FF", "#1B1E3C"
INDIGO, DEEP, MUTED, PAPER_INK = "#272B57", "#20234A", "#B4B9E6", "#2A2F4A"
CLEAR = "#00000000"

PANEL, BUTTON, ROUND, CARD = "pictures/panel.png", "pictures/button.png", "pictures/buttonRound.png", "pictures/card.png"
REFERENCE = (1080, 1920)
TITLE_BAR_HEIGHT = 220


class Ref:
    """A reference to a node (and one of its components), written as the node's path."""

    def __init__(self, node, component=None):
        self.node, self.component = node, component

    def __str__(self):
        return self.node.path + (":" + self.component if self.component else "")


class Node:
    def __init__(self, name, r=None, components=(), children=(), active=True, **extra):
        self.name, self.rect, self.components, self.active, self.extra = name, r, list(components), active, extra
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
        o = {"name": self.name}
        if not self.active:
            o["active"] = False
        if self.rect is not None:
            o["rect"] = self.rect
        o.update(self.extra)
        if self.components:
            o["components"] = self.components
        if self.children:
            o["children"] = [c.as_json() for c in self.children]
        return o


def template(node):
    node.template = True
    return node


def rect(anchors=(0.5, 0.5, 0.5, 0.5), pos=(0, 0), size=(100, 100), pivot=(0.5, 0.5)):
    return {"anchors": list(anchors), "anchoredPosition": list(pos), "sizeDelta": list(size), "pivot": list(pivot)}


def stretch(left=0, bottom=0, right=0, top=0):
    """Fills the parent, less the given insets."""
    return rect((0, 0, 1, 1), ((left - right) / 2, (bottom - top) / 2), (-(left + right), -(bottom + top)))


def top_band(top, height, inset=0):
    """A full-width band whose top edge lies `top` below the parent's top."""
    return rect((0, 1, 1, 1), (0, -top), (-2 * inset, height), (0.5, 1))


def image(sprite=None, color="#FFFFFF", kind=None, raycast=False, aspect=False, **extra):
    c = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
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
                [label("Caption", stretch(bottom=4), caption, 32, color, bold=True)])


def title_bar(title):
    bar = Node("TitleBar", top_band(0, TITLE_BAR_HEIGHT), [image(None, NIGHT + "F0")])
    back = bar.add(button("Back", rect((0, 0.5, 0, 0.5), (40 + 115, 0), (230, 104)), "Back", SKY,
                          icon="pictures/iconBack.png", size=44))
    back.components.append({"type": "LevelChangeButton", "levelname": "MainMenue"})
    bar.add(label("Title", rect((0, 0, 1, 1), (150, 0), (-340, 0)), title, 80, CLOUD, "MiddleLeft", True,
                  horizontalOverflow="Overflow"))
    bar.add(Node("Accent", rect((0, 0, 1, 0), (0, 0), (0, 6), (0.5, 0)), [image(None, VIOLET + "AA")]))
    return bar


def caption(value, height=190):
    """What to try, at the foot of the scene."""
    return Node("Caption", rect((0, 0, 1, 0), (0, 0), (0, height), (0.5, 0)), [image(None, NIGHT + "D0")],
                [label("Text", stretch(60, 20, 60, 20), value, 40, CLOUD + "DD", lineSpacing=1.1)])


def background():
    return Node("Background", stretch(), [image("pictures/gradientBackground.png", "#FFFFFF")])


def canvas(children):
    return Node("Canvas", components=[
        {"type": "Canvas"},
        {"type": "CanvasScaler", "referenceResolution": list(REFERENCE), "matchWidthOrHeight": 0.5},
        # Level buttons below ask up the hierarchy for the change; this fades out and loads.
        {"type": "FadingLevelChanger", "animationLength": 0.45},
    ], children=children)


def feature_scene(title, body, try_it, templates=(), roots=(), with_background=True):
    """A gallery scene: background, the scene's content, the title bar with its way back and a
    caption of what to try. `roots` (a camera, an event system) come before the canvas."""
    children = ([background()] if with_background else []) + list(body) + [title_bar(title), caption(try_it)]
    roots = list(roots) + [canvas(children)]
    for t in templates:
        template(t)
    doc = {"objects": [n.as_json() for n in roots]}
    if templates:
        doc["templates"] = [t.as_json() for t in templates]
    return doc


def write(doc, path):
    with open(path, "w") as f:
        json.dump(doc, f, indent=1, default=str)
        f.write("\n")
