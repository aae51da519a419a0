"""Pieces that several example scenes share: the scene document with overlays above the title
bar (dialogs, notifications), the toast and dialog templates, panels and input fields."""
from gallery.kit import (CLOUD, DEEP, INK, MUTED, Node, PANEL, PAPER_INK, background, canvas, caption, image, label,
                         rect, stretch, template, title_bar, top_band)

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


def example_scene(title, body, try_it, overlays=(), templates=()):
    """A gallery scene whose `overlays` (dialogs, notifications) lie above the title bar."""
    bar = title_bar(title)
    if len(title) > 12:  # a long scene name in smaller type, so that it fits beside the way back
        next(n for n in bar.children if n.name == "Title").components[0]["fontSize"] = 66
    children = [background()] + list(body) + [bar, caption(try_it)] + list(overlays)
    doc = {"objects": [canvas(children).as_json()]}
    if templates:
        doc["templates"] = [template(t).as_json() for t in templates]
    return doc


def panel(name, r, color=DEEP):
    return Node(name, r, [image(PANEL, color, "Sliced")])


def heading(text, top, inset=50, color=MUTED):
    """A small capitalised section title inside a panel."""
    return label("Heading", top_band(top, 60, inset), text, 36, color, "MiddleLeft", True)


def toast_template(name, icon):
    """A notification card (header, text, picture) that AnimatorToast shows and hides."""
    toast = Node(name, rect((0.5, 1, 0.5, 1), (0, 0), (980, 0), (0.5, 1)))
    card = toast.add(Node("Card", rect((0, 1, 1, 1), (0, -10), (0, TOAST_HEIGHT - 20), (0.5, 1)),
                          [image("pictures/toast.png", "#FFFFFF", "Sliced")]))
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
    """The notification manager at the top of the screen: its copies stack downwards."""
    return Node("Notifications", top_band(30, 900), [
        {"type": "NotificationManager", "toasts": [{"toastname": n, "toastTemplate": t.ref()} for n, t in toasts]},
        {"type": "VerticalLayoutGroup", "childAlignment": "UpperCenter", "spacing": 6, "childControlWidth": False,
         "childControlHeight": False, "childForceExpandWidth": False, "childForceExpandHeight": False},
    ])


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
        button.add(label("Label", stretch(bottom=6), caption, 48, "#FFFFFF", bold=True))
        return button

    cancel = window.add(Node("Cancel", rect((1, 1, 1, 1), (-36, -84), (64, 64), (1, 1))))
    cancel.components = [image("pictures/iconClose.png", "#9AA0C8", raycast=True, aspect=True),
                         {"type": "Button", "targetGraphic": cancel.ref("Image")}]
    refuse_button = answer("Refuse", refuse, "#F06A6A", -200)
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
    placeholder = node.add(label("Placeholder", stretch(left=36, right=36), hint, 46, "#8A90B8", "MiddleLeft",
                                 fontStyle="Italic"))
    node.components += [dict({"type": "InputField", "textComponent": shown.ref("Text"),
                              "placeholder": placeholder.ref("Text"), "targetGraphic": node.ref("Image"),
                              "text": value, "caretColor": INK}, **field),
                        {"type": "RectMask2D"}]
    return node


def field_label(name, r, value):
    return label(name, r, value, 40, CLOUD, "MiddleLeft", True)
