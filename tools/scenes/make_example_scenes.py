#!/usr/bin/env python3
"""Writes the scenes of the toolkit's example components, one file per example under
assets/scenes/, with the shared scene-writing kit (tools/scenes/kit.py).

Scenes are data; these scripts spare their author the repetition of hand-written JSON. Commit
the script and the JSON files together. The gallery's build list is written by
make_gallery_scenes.py, which lists these scenes once their files exist.

    tools/scenes/make_example_scenes.py            every example scene
    tools/scenes/make_example_scenes.py Map Toasts only the scenes named
"""
import importlib
import os
import sys

from gallery import catalogue
from kit import write

MODULES = {
    "AnimationExample": "animation_example", "Inventory": "inventory", "ColorPalette": "color_palette",
    "EasingTween": "easing_tween", "Map": "map", "Loading": "loading", "Modals": "modals", "Rotator": "rotator",
    "Toasts": "toasts", "Validation": "validation",
}

if __name__ == "__main__":
    for name in sys.argv[1:] or MODULES:
        module = importlib.import_module("example_scenes." + MODULES[name])
        write(module.scene(), os.path.join(catalogue.SCENES_DIR, name + ".json"))
