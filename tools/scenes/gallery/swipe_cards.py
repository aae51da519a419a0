"""SwipeCards: a deck of swipe-to-dismiss cards that fade away when swiped far enough and spring
back otherwise. On a landscape screen the cards lie on their side, the plain swipable beside them."""
from kit import (CARD, CLOUD, CORAL, INK, MINT, MUTED, Node, PAPER_INK, ROUND, SKY, SUN, VIOLET, beside_halo, button,
                 column_middle, deep, light, feature_scene, halo_left, image, label, landscape, listener, rect, stretch)

CARD_SIZE = (800, 1080)
DECK_Y = -990  # the middle between the title bar and the caption
# Landscape: where the deck lies across the screen, its cards' size, and the plain swipable's place.
LANDSCAPE_DECK, LANDSCAPE_CARD, LANDSCAPE_CHIP = 0.34, (1240, 660), 0.815

# Bottom of the deck first: the last card lies on top.
CARDS = [
    ("Magic potion", "pictures/potion.png", VIOLET, "MAGIC", "Bubbles quietly. Tastes of\nblueberries and thunder."),
    ("Lucky gem", "pictures/gem.png", SKY, "TREASURE", "Catches the light from every\nside. Rarely found twice."),
    ("Big heart", "pictures/heart.png", CORAL, "HEALTH", "One extra life, kept warm\nfor the hardest level."),
    ("Orange", "pictures/orange.png", SUN, "FRUIT", "Round, bright and full of\nsunshine. Peel and share."),
    ("Apple", "pictures/apple.png", MINT, "FRUIT", "Swipe me away, or let go\nearly: I spring right back."),
]
TILTS = [-4, 3, -2, 1.5, 0]


def swipe_card(index, title, picture, accent, tag, body):
    card = landscape(Node("Card" + str(index + 1), rect((0.5, 1, 0.5, 1), (0, DECK_Y), CARD_SIZE),
                          [image(CARD, "#FFFFFF", "Sliced", raycast=True)], rotation=[0, 0, TILTS[index]]),
                     column_middle(0, LANDSCAPE_CARD, x=LANDSCAPE_DECK))
    card.components += [
        {"type": "CanvasGroup"},
        {"type": "EasedSwipable", "cgroup": card.ref("CanvasGroup"), "swipeDistanceThreshold": 0.3,
         # Faded out: off the table, so that the card beneath (or the empty deck) takes the pointer.
         "onSwipedEvent": [listener(card.ref(), "SetActive", False)]}]
    card.add(landscape(Node("Tag", rect((0.5, 1, 0.5, 1), (0, -90), (300, 70)),
                            [image("pictures/button.png", light(accent, 0.3), "Sliced")],
                            [label("Caption", stretch(bottom=4), tag, 34, INK, bold=True)]),
                       rect((0, 0.5, 0, 0.5), (860, 220), (300, 70))))
    # Landscape: the picture on the left, the texts in the 680 to its right.
    halo = card.add(landscape(Node("Halo", rect((0.5, 1, 0.5, 1), (0, -360), (380, 380)), [image(ROUND, accent + "38")]),
                              halo_left(380)))
    halo.add(Node("Picture", rect(size=(260, 260)), [image(picture, aspect=True)]))
    card.add(landscape(label("Title", rect((0, 1, 1, 1), (0, -640), (-80, 100)), title, 76, INK, bold=True),
                       beside_halo(100, 100)))
    card.add(landscape(label("Body", rect((0, 1, 1, 1), (0, -790), (-100, 150)), body, 42, PAPER_INK, lineSpacing=1.15),
                       beside_halo(-50, 150)))
    card.add(landscape(label("Hint", rect((0, 0, 1, 0), (0, 80), (0, 60)), "‹  swipe  ›", 38, deep(accent, 0.7),
                             bold=True), beside_halo(95, 60, 0)))
    return card


def empty_deck():
    """What lies under the deck once every card has gone."""
    under = landscape(Node("AllDone", rect((0.5, 1, 0.5, 1), (0, DECK_Y), (780, 700))),
                      column_middle(0, (780, 700), x=LANDSCAPE_DECK))
    under.add(Node("Star", rect((0.5, 1, 0.5, 1), (0, -120), (200, 200)), [image("pictures/star.png", aspect=True)]))
    under.add(label("Heading", rect((0, 1, 1, 1), (0, -300), (0, 100)), "All swiped away!", 68, CLOUD, bold=True))
    under.add(label("Body", rect((0, 1, 1, 1), (0, -420), (0, 110)), "Every card faded out and left the deck.", 40, MUTED,
                    lineSpacing=1.1))
    deal = under.add(button("DealAgain", rect((0.5, 0, 0.5, 0), (0, 100), (520, 130)), "Deal again", MINT,
                            icon="pictures/iconRestart.png", size=50))
    # Loading the scene again deals a fresh deck.
    deal.components.append({"type": "LevelChangeButton", "levelname": "SwipeCards"})
    return under


def plain_chip():
    """A plain Swipable below the deck: it follows the finger and jumps back, whatever the drag."""
    chip = landscape(Node("PlainSwipable", rect((0.5, 0, 0.5, 0), (0, 290), (760, 96)),
                          [image("pictures/button.png", SKY, "Sliced", raycast=True), {"type": "Swipable"}]),
                     column_middle(1, (700, 96), x=LANDSCAPE_CHIP))
    chip.add(label("Caption", stretch(bottom=4), "‹  a plain Swipable jumps back  ›", 36, INK, bold=True))
    return chip


def scene():
    deck = Node("Deck", stretch(), children=[empty_deck()] + [swipe_card(i, *c) for i, c in enumerate(CARDS)])
    return feature_scene("SwipeCards", [deck, plain_chip()],
                         "Drag the top card sideways: past a third of the screen it fades away, else it "
                         "springs back. Swipe them all away to reach the end.")
