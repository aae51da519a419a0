"""The guide's code is the consumer's: every file docs/toolkit.md shows is the one in
examples/consumer (comments aside), and its main.cpp is the consumer's without the headless check."""
import os
import re
import sys
import unittest

ROOT = sys.argv.pop(1)
CONSUMER = os.path.join(ROOT, "examples", "consumer")


def code_lines(text, comment):
    """The lines of `text` without comment lines and trailing comments, blank lines left out."""
    lines = []
    for line in text.splitlines():
        line = re.sub(r"\s+%s .*$" % re.escape(comment), "", line).rstrip()
        if line and not line.lstrip().startswith(comment):
            lines.append(line)
    return lines


def guide_blocks():
    """Each code block of the guide, under the file that the paragraph before it names."""
    with open(os.path.join(ROOT, "docs", "toolkit.md"), encoding="utf-8") as f:
        lines = f.read().splitlines()
    blocks, paragraph, ended, code = {}, "", False, None
    for line in lines:
        if code is None and line.startswith("```"):
            code = []
        elif code is None and line.strip():
            paragraph, ended = (line if ended else paragraph + " " + line), False
        elif code is None:
            ended = True
        elif line.startswith("```"):
            names = re.findall(r"`([\w./]+\.(?:txt|h|cpp|json))`", paragraph)
            if names:
                blocks[names[-1]] = "\n".join(code)
            code, paragraph = None, ""
        else:
            code.append(line)
    return blocks


def consumer_file(name):
    with open(os.path.join(CONSUMER, name), encoding="utf-8") as f:
        return f.read()


class Guide(unittest.TestCase):
    def test_it_shows_the_consumers_files(self):
        blocks = guide_blocks()
        for name, comment in [("CMakeLists.txt", "#"), ("Showcase.h", "//"), ("Showcase.cpp", "//"),
                              ("assets/scenes/Main.json", "//")]:
            with self.subTest(name=name):
                shown = blocks.get(name) or blocks.get(os.path.basename(name))
                self.assertIsNotNone(shown, "the guide shows no %s" % name)
                self.assertEqual(code_lines(shown, comment), code_lines(consumer_file(name), comment))

    def test_its_main_is_the_consumers_without_the_check(self):
        shown = code_lines(guide_blocks()["main.cpp"], "//")
        lines = iter(code_lines(consumer_file("main.cpp"), "//"))
        missing = [line for line in shown if not any(line == other for other in lines)]
        self.assertEqual(missing, [], "lines of the guide's main.cpp not in the consumer's, in order")


if __name__ == "__main__":
    unittest.main()
