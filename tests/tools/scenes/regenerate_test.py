#!/usr/bin/env python3
"""regenerate_test.py ROOT: runs the scene scripts of ROOT/tools/scenes on a copy that writes into a
temporary folder, and fails, naming the first differing scene, when what they write is not what
ROOT/assets/scenes holds (a scene edited by hand, or a script changed without its scenes)."""
import filecmp
import os
import shutil
import subprocess
import sys
import tempfile

# Examples first: the menu lists them.
SCRIPTS = ["make_example_scenes.py", "make_gallery_scenes.py", "make_game_scene.py", "make_gallery_return.py"]


def first_difference(a, b):
    with open(a) as fa, open(b) as fb:
        for number, (la, lb) in enumerate(zip(fa, fb), 1):
            if la != lb:
                return number
    return min(sum(1 for _ in open(a)), sum(1 for _ in open(b))) + 1


def main(root):
    committed = os.path.join(root, "assets", "scenes")
    with tempfile.TemporaryDirectory() as copy:
        shutil.copytree(os.path.join(root, "tools", "scenes"), os.path.join(copy, "tools", "scenes"),
                        ignore=shutil.ignore_patterns("__pycache__"))
        written = os.path.join(copy, "assets", "scenes")
        templates = os.path.join(written, "templates")
        os.makedirs(templates)
        for script in SCRIPTS:
            subprocess.run([sys.executable, script], cwd=os.path.join(copy, "tools", "scenes"), check=True)
        produced = sorted(f for f in os.listdir(written) if f.endswith(".json"))
        kept = sorted(f for f in os.listdir(committed) if f.endswith(".json"))
        for name in sorted(set(produced) | set(kept)):
            if name not in kept:
                return "assets/scenes/%s is written by tools/scenes but not committed" % name
            if name not in produced:
                return "assets/scenes/%s is committed but no script of tools/scenes writes it" % name
            a, b = os.path.join(committed, name), os.path.join(written, name)
            if not filecmp.cmp(a, b, shallow=False):
                return differs(name, a, b)
        # Some templates are written by hand; those a script writes must be what it writes.
        for name in sorted(os.listdir(templates)):
            a, b = os.path.join(committed, "templates", name), os.path.join(templates, name)
            if not os.path.exists(a):
                return "assets/scenes/templates/%s is written by tools/scenes but not committed" % name
            if not filecmp.cmp(a, b, shallow=False):
                return differs("templates/" + name, a, b)
    return None


def differs(name, committed, written):
    return ("assets/scenes/%s differs from what tools/scenes writes (from line %d): run the scripts and commit "
            "their output" % (name, first_difference(committed, written)))


if __name__ == "__main__":
    fault = main(os.path.abspath(sys.argv[1]))
    if fault:
        print(fault)
        sys.exit(1)
    print("every scene of assets/scenes is what tools/scenes writes")
