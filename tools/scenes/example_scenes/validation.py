"""Validation: a year field and an e-mail field, checked on every change by regular expressions;
ValidatorExample reports the last valid value of each and whether the input is valid now. On a landscape screen the report stands
beside the form."""
from kit import (EMAIL, CORAL, INK, MINT, MUTED, PAPER_MUTED, Node, column_box, example_scene, field_label, heading, image,
                 input_field, label, landscape, listener, panel, top_band)


YEAR_PREFIX, EMAIL_PREFIX = "Last valid Year: ", "Last valid E-mail: "
INVALID = "<color='red'>Invalid</color>"


def validated(field, pattern, message, on_valid, on_invalid):
    """The field's validator, its colour feedback and the two events wired to the report."""
    regex = {"type": "RegexValidator", "failurmessage": message}
    if pattern:
        regex["regexToMatch"] = {"choice": pattern}
    field.components += [regex, {
        "type": "ColorInputValidation", "onlyCheckOnEndEdit": False, "failureColor": CORAL + "FF",
        "validatedColor": MINT + "FF", "onInputValidated": [on_valid], "onValidationFailure": [on_invalid]}]
    return field


def scene():
    # Large, bold type: the markup's red and green stand out from the white card at 3:1 and more
    # only at this size. Room for a long e-mail address, which takes two or three lines.
    report = landscape(Node("Report", top_band(1030, 640, inset=50), [image("pictures/card.png", "#FFFFFF", "Sliced")]),
                       column_box(1, 640, inset=50))
    report.add(heading("ValidatorExample", 26, color=PAPER_MUTED))
    output = report.add(label("Output", top_band(96, 510, inset=50),
                              f"{YEAR_PREFIX}\nCurrently {INVALID}\n{EMAIL_PREFIX}\nCurrently {INVALID}", 50, INK,
                              "UpperLeft", True, lineSpacing=1.15))
    output.components.append({"type": "ValidatorExample"})
    example = output.ref("ValidatorExample")

    form = landscape(panel("Form", top_band(270, 730, inset=50)), column_box(0, 730, inset=50))
    form.add(heading("TYPE AND WATCH THE FIELDS", 40))
    form.add(field_label("YearCaption", top_band(130, 60, inset=60), "A year from 1900 to 2099"))
    form.add(validated(input_field("Year", top_band(200, 112, inset=50), "", "1999", characterLimit=4), None,
                       "Not a year from 1900 to 2099", listener(example, "ValidatedYear"),
                       listener(example, "YearValid", False)))
    form.add(field_label("EmailCaption", top_band(370, 60, inset=60), "An e-mail address"))
    form.add(validated(input_field("Email", top_band(440, 112, inset=50), "", "name@example.com", characterLimit=40),
                       EMAIL, "Not an e-mail address", listener(example, "ValidatedDomain"),
                       listener(example, "EmailValid", False)))
    form.add(label("Legend", top_band(590, 90, inset=60), "Mint: valid so far.  Coral: not valid yet.", 38, MUTED,
                   "MiddleLeft"))
    return example_scene("Validation", [form, report],
                         "Tap a field and type: every change is checked. The card keeps each field's last "
                         "valid value and says whether the current one passes.")
