#!/usr/bin/env python3
"""Writes the gallery's scenes (assets/scenes/MainMenue.json and one file per toolkit feature)
and the build list assets/scenes/build.json.

Scenes are data; these scripts spare their author the repetition of hand-written JSON (paths
of references, title bars, cards). The menu lists the example scenes whose files exist, so run
this again after one is added, and commit the script and the JSON files together.

    tools/scenes/make_gallery_scenes.py            every scene and the build list
    tools/scenes/make_gallery_scenes.py Pager      only the scenes named (and the build list)
"""
import importlib
import json
import os
import sys

from gallery import catalogue
from kit import write

MODULES = {
    "MainMenue": "main_menu", "Menus": "menus", "Pager": "pager", "SwipeCards": "swipe_cards", "Lists": "lists",
    "Tooltips": "tooltips", "Dials": "dials", "TextEffects": "text_effects", "Element3D": "element3d",
    "EasingCurves": "easing_curves",
}

if __name__ == "__main__":
    for name in sys.argv[1:] or MODULES:
        module = importlib.import_module("gallery." + MODULES[name])
        write(module.scene(), os.path.join(catalogue.SCENES_DIR, name + ".json"))
    with open(os.path.join(catalogue.SCENES_DIR, "build.json"), "w") as f:
        json.dump({"scenes": catalogue.build_list()}, f)
        f.write("\n")
