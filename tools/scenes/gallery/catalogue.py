"""The gallery's scenes in build-list order, with the one line that the main menu shows for each."""
import os

SCENES_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "assets", "scenes")

FEATURES = [
    ("Menus", "Three transitions, chained menus"),
    ("Pager", "Eased pages, markers and memory"),
    ("SwipeCards", "Swipe away or spring back"),
    ("Lists", "Expanding list, keyboard form"),
    ("Tooltips", "One panel serving many targets"),
    ("Dials", "Dials, gauges, a slider pop-up"),
    ("TextEffects", "Typewriter and reveal texts"),
    ("Element3D", "A 3D cube fitted to a panel"),
    ("EasingCurves", "All 31 curves side by side"),
]

EXAMPLES = [
    ("AnimationExample", "Animator triggers and a mask"),
    ("Inventory", "Drag fruit between inventories"),
    ("ColorPalette", "A palette of named colours"),
    ("EasingTween", "Keys A and B tween two ways"),
    ("Map", "Missions, a map and toasts"),
    ("Loading", "A mock loading screen"),
    ("Modals", "Dialogs: accept, refuse, cancel"),
    ("Rotator", "An object turning every frame"),
    ("Toasts", "Timed toast notifications"),
    ("Validation", "Fields checked as you type"),
]


def exists(name):
    return os.path.exists(os.path.join(SCENES_DIR, name + ".json"))


def build_list():
    """Game, the menu, the feature scenes, then the example scenes whose files exist so far."""
    return ["Game", "MainMenue"] + [n for n, _ in FEATURES] + [n for n, _ in EXAMPLES if exists(n)]


def menu_entries():
    """(name, description, build index) of every scene that the main menu lists."""
    index = {name: i for i, name in enumerate(build_list())}
    return [(n, d, index[n]) for n, d in FEATURES + EXAMPLES if n in index]
