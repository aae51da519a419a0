"""The layer checker on small fixture trees: a planted wrong include is named by file and line."""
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
    "platform/core/Object.h", "platform/ui/Image.h", "tween/Tween.h", "ui/foundation/Menu.h",
    "ui/lists/List.h", "ui/pages/Page.h", "ui/toolkit/Toolkit.h", "game/Craft.h", "examples/Apple.h", "apps/All.h",
    "tests/support/Fixture.h"]}


class CheckLayers(unittest.TestCase):
    def faults(self, path, include):
        files = dict(HEADERS)
        files[path] = '#include <vector>\n\n#include "%s"\n' % include
        with tree(files) as root:
            return check_layers.check(root)

    def test_includes_of_the_own_folder_and_lower_layers_pass(self):
        for path, include in [
            ("platform/ui/Text.cpp", "platform/core/Object.h"),
            ("platform/render/Painter.cpp", "platform/ui/Image.h"),
            ("ui/lists/List.cpp", "ui/lists/List.h"),
            ("ui/pages/Page.cpp", "ui/foundation/Menu.h"),
            ("examples/Demo.cpp", "ui/pages/Page.h"),
            ("ui/toolkit/Toolkit.cpp", "ui/lists/List.h"),
            ("examples/Demo.cpp", "ui/toolkit/Toolkit.h"),
            ("apps/main.cpp", "game/Craft.h"),
            ("tests/ui/ListTest.cpp", "apps/All.h"),
            ("bench/ListBench.cpp", "ui/lists/List.h"),
            ("platform/ui/Text.cpp", "stb_truetype.h"),  # not one of ours
        ]:
            with self.subTest(path=path, include=include):
                self.assertEqual(self.faults(path, include), [])

    def test_a_planted_wrong_include_is_named_by_file_and_line(self):
        for path, include, why in [
            ("platform/core/Object.cpp", "platform/ui/Image.h", "platform is not below platform/core"),
            ("tween/Tween.cpp", "ui/foundation/Menu.h", "ui/foundation is not below tween"),
            ("ui/foundation/Menu.cpp", "ui/lists/List.h", "ui/lists is not below ui/foundation"),
            ("ui/pages/Page.cpp", "ui/lists/List.h", "ui/lists is not below ui/pages"),
            ("ui/lists/List.cpp", "ui/toolkit/Toolkit.h", "ui/toolkit is not below ui/lists"),
            ("game/Craft.cpp", "ui/toolkit/Toolkit.h", "the game stands on platform/ only"),
            ("game/Craft.cpp", "tween/Tween.h", "the game stands on platform/ only"),
            ("game/Craft.cpp", "examples/Apple.h", "the game stands on platform/ only"),
            ("examples/Apple.cpp", "apps/All.h", "apps is not below examples"),
            ("bench/ListBench.cpp", "tests/support/Fixture.h", "benchmarks take no headers from tests/"),
        ]:
            with self.subTest(path=path, include=include):
                self.assertEqual(self.faults(path, include), ['%s:3: includes "%s": %s' % (path, include, why)])


if __name__ == "__main__":
    unittest.main()
