"""Loading: MockLoader steps through its messages two seconds apart while the bar fills, then
opens the main menu. On a landscape screen the card is a little smaller."""
from kit import CLOUD, LANDSCAPE_MIDDLE, MINT, MUTED, Node, SKY, example_scene, image, label, landscape, panel, rect, stretch


STEPS = ["Waking up the servers…", "Polishing the pixels…", "Shuffling the levels…", "Ready!"]


def scene():
    card = landscape(panel("Loader", rect(pos=(0, 40), size=(960, 1000))),
                     rect(pos=(0, LANDSCAPE_MIDDLE), size=(960, 1000)), scale=0.85)
    card.add(Node("Spinner", rect((0.5, 1, 0.5, 1), (0, -250), (260, 260)), [
        image("pictures/spinner.png", SKY, aspect=True),
        {"type": "SimpleRotator", "RotationModifier": -5, "RotationAxis": [0, 0, 1]}]))
    card.add(label("Title", rect((0, 1, 1, 1), (0, -490), (-80, 110)), "Loading", 88, CLOUD, bold=True))
    message = card.add(label("Message", rect((0, 1, 1, 1), (0, -600), (-80, 80)), "", 48, MUTED))
    bar = card.add(Node("Bar", rect((0.5, 0, 0.5, 0), (0, 230), (800, 64)),
                        [image("pictures/sliderTrack.png", "#FFFFFF", "Sliced")]))
    fill = bar.add(Node("Fill", stretch(6, 6, 6, 6), [
        image("pictures/sliderFill.png", MINT, "Filled", fillMethod="Horizontal", fillAmount=0)]))
    fill.components.append({"type": "ImageFillEaser", "image": fill.ref("Image"), "easing": "QuadraticOut"})
    card.add(label("Steps", rect((0.5, 0, 0.5, 0), (0, 140), (800, 60)), f"{len(STEPS)} steps, 2 seconds apart", 38,
                   MUTED))
    card.components.append({"type": "MockLoader", "loadingImage": fill.ref("ImageFillEaser"),
                            "loadingText": message.ref("Text"), "steps": [{"loadMessage": s} for s in STEPS],
                            "interval": 2})
    return example_scene("Loading", [card],
                         "Nothing really loads: MockLoader shows one message after another while the bar "
                         "fills, then opens the main menu.")
