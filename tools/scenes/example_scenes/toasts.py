"""Toasts: ToastTest shows a notification with the typed title for the typed number of seconds;
while one shows, the next one stacks below it. On a landscape screen the note on stacking stands
beside the form."""
from kit import (CLOUD, MINT, MUTED, Node, SUN, button, column_box, example_scene, field_label, heading, image,
                 input_field, label, landscape, listener, managers, notifications, panel, rect, stretch, toast_template,
                 top_band)


FORM_TOP = 300


def scene():
    toast = toast_template("Notification", "pictures/star.png")
    form = landscape(panel("Form", top_band(FORM_TOP, 800, inset=50)), column_box(0, 800, inset=50))
    form.add(heading("NEW NOTIFICATION", 40))
    form.add(field_label("TitleCaption", top_band(120, 60, inset=60), "Title"))
    title = form.add(input_field("Title", top_band(190, 112, inset=50), "Hello there!", "A title", characterLimit=28))
    form.add(field_label("TimeCaption", top_band(340, 60, inset=60), "Seconds on screen"))
    seconds = form.add(input_field("Seconds", rect((0, 1, 0, 1), (50, -410), (300, 112), (0, 1)), "5", "2",
                                   characterLimit=4))
    form.add(label("TimeHint", rect((0, 1, 1, 1), (390, -466), (-440, 100), (0, 0.5)),
                   "Not a whole number?\nThen it shows 2 seconds.", 34, MUTED, "MiddleLeft", lineSpacing=1.1))
    tester = Node("ToastTest", rect(size=(0, 0)), [
        {"type": "ToastTest", "toastname": "SimpleNotification", "TitleInput": title.ref("InputField"),
         "TimeInput": seconds.ref("InputField")}])
    form.add(button("Show", rect((0.5, 0, 0.5, 0), (0, 60), (700, 140), (0.5, 0)), "Show notification", MINT,
                    [listener(tester.ref("ToastTest"), "showToast")], icon="pictures/iconPlay.png", size=50))
    stack = landscape(Node("StackNote", top_band(FORM_TOP + 860, 300, inset=70), children=[
        Node("Icon", rect((0, 0.5, 0, 0.5), (60, 0), (110, 110)), [image("pictures/star.png", SUN, aspect=True)]),
        label("Text", stretch(left=150), "Tap Show again while a notification is still up: another one stacks "
              "below it, and each leaves on its own timer.", 42, CLOUD, "MiddleLeft", lineSpacing=1.12)]),
        column_box(1, 300, inset=70))
    return example_scene("Toasts", [form, stack, tester, managers("Scheduler")],
                         "Type a title and how many seconds to show it, then tap Show. The notification "
                         "drops in at the top and leaves by itself.",
                         overlays=[notifications([("SimpleNotification", toast)])], templates=[toast])
