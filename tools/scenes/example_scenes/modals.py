"""Modals: ModalTest sets up a dialog when the scene starts (its text and a reaction to each
button) and shows it on request; the answer appears in a label. On a landscape screen the button
stands beside the answers."""
from kit import (CLOUD, CORAL, INK, MINT, MUTED, Node, SKY, SUN, VIOLET, button, column_box, column_middle,
                 dialog_template, example_scene, go_back, heading, image, label, landscape, listener, panel, rect,
                 stretch, top_band)


ANSWERS = [("Yes", "Accepted", MINT), ("No", "Refused", CORAL), ("✕", "Canceled", SKY)]


def answer_row(index, key, word, color):
    row = Node("Answer" + str(index + 1), top_band(420 + index * 120, 100, inset=60),
               [image("pictures/listItem.png", "#343A72", "Sliced")])
    badge = row.add(Node("Key", rect((0, 0.5, 0, 0.5), (90, 0), (130, 72)), [image("pictures/button.png", color, "Sliced")]))
    badge.add(label("Caption", stretch(bottom=6), key, 38, INK, bold=True))
    row.add(label("Word", stretch(left=190), "shows “" + word + "”", 42, CLOUD, "MiddleLeft"))
    return row


def scene():
    dialog = dialog_template("Dialog", "A modal dialog")
    modals = Node("Modals", stretch(), [
        {"type": "ModalManager", "modals": [{"modalname": "Example", "modaltemplate": dialog.ref()}]},
        # Escape cancels the open dialog; with none open it leaves the scene.
        {"type": "ModalCancelKey", "OnNoModalShown": [go_back()]}])

    card = landscape(panel("Answers", top_band(300, 880, inset=50)), column_box(0, 860, inset=50))
    card.add(heading("YOUR LAST ANSWER", 40))
    feedback = card.add(Node("Feedback", top_band(120, 200, inset=50), [image("pictures/button.png", "#FFFFFF14", "Sliced")]))
    feedback_label = feedback.add(label("Text", stretch(bottom=6), "None yet", 72, SUN, bold=True))
    card.add(heading("EACH BUTTON HAS ITS OWN REACTION", 340))
    for i, (key, word, color) in enumerate(ANSWERS):
        card.add(answer_row(i, key, word, color))
    card.add(label("Note", top_band(780, 70, inset=60), "Yes and No also close the dialog.", 38, MUTED, "MiddleLeft"))

    tester = Node("ModalTest", rect(size=(0, 0)), [
        {"type": "ModalTest", "modalName": "Example", "feedbackText": feedback_label.ref("Text")}])
    open_button = landscape(button("Open", rect((0.5, 0, 0.5, 0), (0, 360), (640, 150), (0.5, 0)), "Open the dialog",
                                   VIOLET, [listener(tester.ref("ModalTest"), "showModal")],
                                   icon="pictures/iconPlay.png", size=52), column_middle(1, (640, 150)))
    return example_scene("Modals", [card, open_button, tester],
                         "Open the dialog and answer it. Its text and its three reactions were set up at "
                         "run time on a template.", overlays=[modals], templates=[dialog], escape=False)
