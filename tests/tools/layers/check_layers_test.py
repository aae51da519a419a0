"""The layer checker on small fixture trees: a planted wrong include or link is named."""
import importlib.machinery
import importlib.util
import os
import sys
import tempfile
import unittest

CHECKER = sys.argv.pop(1)
loader = importlib.machinery.SourceFileLoader("check_layers", CHECKER)
module_spec = importlib.util.spec_from_loader("check_layers", loader)
check_layers = importlib.util.module_from_spec(module_spec)
loader.exec_module(check_layers)


def tree(files):
    """A temporary project holding `files` ({path: text}); every include names one of them."""
    root = tempfile.TemporaryDirectory()
    for path, text in files.items():
        full = os.path.join(root.name, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w") as f:
            f.write(text)
    return root


HEADERS = {p: "#pragma once\n" for p in [
    "platform/core/Object.h", "platform/core/detail/Queue.h", "platform/scene/Loader.h", "platform/ui/Image.h",
    "platform/render/Painter.h", "tween/Tween.h", "ui/foundation/Menu.h", "ui/lists/List.h", "ui/pages/Page.h",
    "ui/toolkit/Toolkit.h", "game/Craft.h", "examples/Apple.h", "apps/All.h", "tests/support/Fixture.h"]}

# name, folder, links: as the configure step writes them (outside libraries such as SQLite included).
LINKS = """platform_core platform/core SQLite::SQLite3
platform_scene platform/scene platform_core nlohmann_json::nlohmann_json
platform_ui platform/ui platform_core platform_scene
platform_render platform/render platform_ui
tween tween platform_ui
ui_foundation ui/foundation tween
ui_lists ui/lists ui_foundation
ui_pages ui/pages ui_foundation
ui_toolkit ui/toolkit ui_lists ui_pages
game game platform_render
examples examples ui_toolkit
test_support tests/support platform_core""".splitlines()


def faults(path, include, links=LINKS):
    files = dict(HEADERS)
    files[path] = '#include <vector>\n\n#include "%s"\n' % include
    with tree(files) as root:
        return check_layers.check(root, check_layers.Libraries(links))


class CheckLayers(unittest.TestCase):
    def test_includes_of_the_own_library_and_of_what_it_links_pass(self):
        for path, include in [
            ("platform/ui/Text.cpp", "platform/core/Object.h"),
            ("platform/render/Painter.cpp", "platform/scene/Loader.h"),  # through platform/ui
            ("platform/core/Object.cpp", "platform/core/detail/Queue.h"),
            ("platform/core/detail/Pool.h", "platform/core/detail/Queue.h"),
            ("platform/core/detail/Pool.h", "platform/core/Object.h"),
            ("ui/lists/List.cpp", "ui/lists/List.h"),
            ("ui/pages/Page.cpp", "ui/foundation/Menu.h"),
            ("examples/Demo.cpp", "ui/pages/Page.h"),
            ("ui/toolkit/Toolkit.cpp", "ui/lists/List.h"),
            ("examples/Demo.cpp", "ui/toolkit/Toolkit.h"),
            ("apps/main.cpp", "game/Craft.h"),
            ("tests/ui/ListTest.cpp", "apps/All.h"),
            ("tests/platform/core/QueueTest.cpp", "platform/core/detail/Queue.h"),
            ("bench/ListBench.cpp", "ui/lists/List.h"),
            ("platform/ui/Text.cpp", "stb_truetype.h"),  # not one of ours
        ]:
            with self.subTest(path=path, include=include):
                self.assertEqual(faults(path, include), [])

    def test_a_planted_wrong_include_is_named_by_file_and_line(self):
        for path, include, why in [
            ("platform/core/Object.cpp", "platform/ui/Image.h", "platform/ui is not below platform/core"),
            ("platform/scene/Loader.cpp", "platform/render/Painter.h", "platform/render is not below platform/scene"),
            ("tween/Tween.cpp", "ui/foundation/Menu.h", "ui/foundation is not below tween"),
            ("ui/foundation/Menu.cpp", "ui/lists/List.h", "ui/lists is not below ui/foundation"),
            ("ui/pages/Page.cpp", "ui/lists/List.h", "ui/lists is not below ui/pages"),
            ("ui/lists/List.cpp", "ui/toolkit/Toolkit.h", "ui/toolkit is not below ui/lists"),
            ("game/Craft.cpp", "ui/toolkit/Toolkit.h", "the game stands on platform/ only"),
            ("game/Craft.cpp", "tween/Tween.h", "the game stands on platform/ only"),
            ("game/Craft.cpp", "examples/Apple.h", "the game stands on platform/ only"),
            ("examples/Apple.cpp", "apps/All.h", "apps is not below examples"),
            ("bench/ListBench.cpp", "tests/support/Fixture.h", "benchmarks take no headers from tests/"),
            ("ui/lists/List.cpp", "platform/core/detail/Queue.h", "a private header of platform/core"),
            ("apps/main.cpp", "platform/core/detail/Queue.h", "a private header of platform/core"),
            ("tests/ui/lists/ListTest.cpp", "platform/core/detail/Queue.h", "a private header of platform/core"),
            ("platform/core/Object2.h", "platform/core/detail/Queue.h", "a public header includes a private one"),
            ("platform/core/store/Store.h", "platform/core/detail/Queue.h", "a public header includes a private one"),
            ("ui/lists/List2.h", "platform/core/detail/Queue.h", "a private header of platform/core"),
        ]:
            with self.subTest(path=path, include=include):
                self.assertEqual(faults(path, include), ['%s:3: includes "%s": %s' % (path, include, why)])

    def test_a_planted_wrong_link_is_named_by_folder(self):
        for link, why in [
            ("game game platform_core tween", "game links tween: the game stands on platform/ only"),
            ("platform_core platform/core ui_foundation", "platform/core links ui/foundation: ui/foundation is not below platform"),
            ("platform_core platform/core platform_render", "platform/core: its links lead back to itself"),
        ]:
            name = link.split()[0]
            links = [line for line in LINKS if line.split()[0] != name] + [link]
            with self.subTest(link=link):
                self.assertIn(why, faults("platform/ui/Text.cpp", "platform/core/Object.h", links))


if __name__ == "__main__":
    unittest.main()
