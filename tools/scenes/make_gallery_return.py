#!/usr/bin/env python3
"""Writes assets/scenes/templates/GalleryReturn.json: the way back to the menu that the gallery lays
over the game's scene when it opens the game (the game itself knows nothing of the gallery). It is
the Back pill of the gallery's title bars, in the top right corner, which the game leaves free (its
pause button has the top left), above the game's screens and below its advertisements; Escape takes
the same way (apps/gallery.cpp).

    tools/scenes/make_gallery_return.py
"""
import os

from gallery import catalogue
from kit import REFERENCE, TITLE_BAR_HEIGHT, Node, back_button, rect, write

# Above the game's canvases (0), below the advertisement's overlay.
SORTING_ORDER = 100


def document():
    back = back_button(rect((1, 1, 1, 1), (-40 - 115, -TITLE_BAR_HEIGHT / 2), (230, 104)))
    overlay = Node("GalleryReturn", components=[
        {"type": "Canvas", "sortingOrder": SORTING_ORDER},
        {"type": "CanvasScaler", "referenceResolution": list(REFERENCE), "screenMatchMode": "Expand"},
        {"type": "FadingLevelChanger", "animationLength": 0.45},
    ], children=[back])
    return {"objects": [overlay.as_json()]}


if __name__ == "__main__":
    write(document(), os.path.join(catalogue.SCENES_DIR, "templates", "GalleryReturn.json"))
