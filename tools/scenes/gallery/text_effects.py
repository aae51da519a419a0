"""TextEffects: a typewriter, a plain reveal, a number reveal and a scrambled-character reveal; on
a landscape screen, two beside two."""
from kit import (CLOUD, CORAL, DEEP, LANDSCAPE_ROOM, MINT, Node, PANEL, SKY, SUN, chip, column_band, feature_scene, image, label,
                  landscape, listener, rect, round_button, stretch, top_band)

CARD_HEIGHT, GAP, TOP = 345, 22, 250
LANDSCAPE_TOP = (LANDSCAPE_ROOM - 2 * CARD_HEIGHT - GAP) // 2  # below the title bar: the pairs in the middle

TYPED = "Hello! I type one letter at a time,___like a typewriter, with a cursor."
REVEALED = "Uncovered from left to right, one letter after another, as if a hand slid off the page."
NUMBERS = "MISSION COMPLETE"
SCRAMBLED = "THE EAGLE HAS LANDED"


def effect_card(index, component, accent, text_node, effect, replays):
    card = landscape(Node(component, top_band(TOP + index * (CARD_HEIGHT + GAP), CARD_HEIGHT, inset=40),
                          [image(PANEL, DEEP, "Sliced")]),
                     column_band(index // 2, LANDSCAPE_TOP + index % 2 * (CARD_HEIGHT + GAP), CARD_HEIGHT))
    card.add(chip("Chip", rect((0, 1, 0, 1), (40 + 230, -60), (460, 70)), component, accent))
    text_node.components.append(effect)
    card.add(text_node)
    for i, (icon, color, method, argument) in enumerate(replays):
        card.add(round_button(method, rect((1, 1, 1, 1), (-90 - i * 130, -62), (104, 104)), icon, color,
                              [listener(text_node.ref(effect["type"]), method, argument)]))
    return card


def body(name, value, size, color, bold=False, align="MiddleLeft"):
    return label(name, stretch(50, 30, 50, 120), value, size, color, align, bold, lineSpacing=1.15)


def scene():
    typed = body("Typed", "", 46, CLOUD)
    revealed = body("Revealed", REVEALED, 44, CLOUD)
    numbers = body("Numbers", NUMBERS, 76, SUN, True, "MiddleCenter")
    scrambled = body("Scrambled", SCRAMBLED, 56, MINT, True, "MiddleCenter")
    restart, erase = "pictures/iconRestart.png", "pictures/iconClose.png"
    cards = [
        effect_card(0, "Typer", CORAL, typed,
                    {"type": "Typer", "message": TYPED, "typeDelay": 0.045, "appendedText": "▌"},
                    [(restart, CORAL, "ReplaceText", TYPED), (erase, SKY, "HideText", None)]),
        effect_card(1, "TextReveal", SKY, revealed,
                    {"type": "TextReveal", "textComponent": revealed.ref("Text"), "revealSpeed": 0.035},
                    [(restart, SKY, "replaceAndReveal", REVEALED)]),
        effect_card(2, "NumberReveal", SUN, numbers,
                    {"type": "NumberReveal", "textComponent": numbers.ref("Text"), "revealSpeed": 0.11},
                    [(restart, SUN, "replaceAndReveal", NUMBERS)]),
        effect_card(3, "RandomCharReveal", MINT, scrambled,
                    {"type": "RandomCharReveal", "textComponent": scrambled.ref("Text"), "revealSpeed": 0.1,
                     "replacementChars": ["#", "$", "%", "&", "@", "*", "?", "!", "§"]},
                    [(restart, MINT, "replaceAndReveal", SCRAMBLED)]),
    ]
    return feature_scene("TextEffects", cards,
                         "Each text plays as the scene opens. The round buttons play it again; the blue "
                         "cross erases the typed text letter by letter.")
