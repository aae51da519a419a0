#!/usr/bin/env python3
"""Writes assets/scenes/Game.json, the scene of Rebound.

The scene is data; this script spares its author the repetition of a hand-written JSON file
(rectangles, buttons, the burst's pieces). Run it after changing the layout, and commit both.

The screen takes the shape of the phone (1080 wide, 1920 to 2520 high; 1440 x 1920 on a 3:4
tablet): the background covers all of it, the playfield and every screen's content keep to its
safe area (ScreenFrame), in a centred column on a screen wider than 3:4.
"""
import math
import os

from kit import CLOUD, CORAL, INK, MINT, NIGHT, SKY, SUN, VIOLET, Node, mix, padded, rect, template, text, write
from kit import image as kit_image

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "scenes", "Game.json")

SOUNDS = ["pingSound", "gameOverSound", "playersizesound", "playerScoreSound", "BlastSound", "PowerupSound"]
GAME = "/GameController"
DESIGN = [1080, 1920]
WIDEST = 0.75  # a 3:4 tablet; wider screens show the playfield as a column of this shape


def image(sprite, color="#FFFFFF", kind=None, raycast=True, aspect=False):
    """Most of the game's pictures take touches."""
    return kit_image(sprite, color, kind, raycast, aspect)


def stretch():
    return padded(0)


def frame(name="Content"):
    """Keeps its children to the screen's safe area, in a column on a wide screen."""
    return Node(name, stretch(), [{"type": "ScreenFrame", "keepToSafeArea": True, "widestAspect": WIDEST}])


def calls(method, target=GAME + ":GameController"):
    return [{"target": target, "method": method}]


def button(name, r, label, color, on_click, icon=None, label_size=56):
    node = Node(name, r)
    node.components = [image("pictures/button.png", color, "Sliced"),
                       {"type": "Button", "targetGraphic": node.ref("Image"), "onClick": on_click}]
    if icon:
        node.add(Node("Icon", rect((0, 0.5, 0, 0.5), (90, 0), (76, 76)), [image(icon, INK, raycast=False, aspect=True)]))
    node.add(Node("Label", rect((0, 0, 1, 1), (30 if icon else 0, 0), (-60 if icon else 0, 0)),
                  [text(label, label_size, INK, bold=True)]))
    return node


def fitted(node, icon_x, icon_size, label_left, label_right):
    """Moves a button's icon and narrows its label to a smaller button."""
    icon, label = node.children
    icon.rect = rect((0, 0.5, 0, 0.5), (icon_x, 0), (icon_size, icon_size))
    label.rect = rect((0, 0, 1, 1), ((label_left - label_right) / 2, 0), (-(label_left + label_right), 0))
    return node


def region(name, r, label_name, value, size, color):
    """A label centred in half of its region, so that its pulse to twice the size stays inside."""
    node = Node(name, r)
    label = node.add(Node(label_name, rect((0.25, 0.25, 0.75, 0.75), (0, 0), (0, 0)), [text(value, size, color, bold=True)]))
    return node, label


def canvas(name, children, components=(), sorting=None):
    c = {"type": "Canvas"}
    if sorting is not None:
        c["sortingOrder"] = sorting
    return Node(name, components=[c, {"type": "CanvasScaler", "referenceResolution": DESIGN,
                                      "screenMatchMode": "Expand"}] + list(components), children=children)


# ---- The playfield --------------------------------------------------------------------------

# The top bar, from the top of the safe area down: the score, the best, the level and its progress.
TOP_BAR = 390
BOTTOM_BAR = 210


def enemy(name, sprite, rim_sprite):
    """An enemy with its untinted light rim, which keeps the silhouette visible at any tint."""
    return Node(name, rect(size=(130, 130)), [
        image(sprite, raycast=False, aspect=True),
        {"type": "BoxCollider2D", "size": [96, 96]},
        {"type": "EnemyController"},
    ], [Node("Rim", stretch(), [image(rim_sprite, raycast=False, aspect=True)])], tag="ENEMY")


def pickup(name, sprite, tag):
    return Node(name, rect(size=(110, 110)), [
        image(sprite, raycast=False, aspect=True),
        {"type": "CircleCollider2D", "radius": 46},
        {"type": "Drifter", "speed": -330},
    ], tag=tag)


def boundary(name, r, color):
    """A boundary with its untinted light rim, which keeps it visible at any random colour, and a
    white face that flashes when the craft bounces off it."""
    return Node(name, r, [image("pictures/boundary.png", color, "Sliced", raycast=False), {"type": "BoxCollider2D"}],
                [Node("Rim", stretch(), [image("pictures/boundaryRim.png", "#FFFFFF", "Sliced", raycast=False)]),
                 Node("Flash", stretch(), [image("pictures/boundary.png", "#FFFFFF00", "Sliced", raycast=False)])],
                tag="LIMIT")


def burst_of(name, color, count, speed, lifetime, size, gravity=0, spread=360):
    return Node(name, rect(size=(10, 10)), [{
        "type": "ParticleBurst", "sprite": "pictures/spark.png", "color": "#FFFFFF", "raycastTarget": False,
        "count": count, "capacity": count * 3, "spread": spread, "speedMin": speed * 0.45, "speedMax": speed,
        "gravity": gravity, "lifetime": lifetime, "startSize": size, "endSize": size * 0.2,
        "startColor": color, "endColor": color[:7] + "00"}])


def top_bar():
    score = Node("Score", rect((0, 1, 1, 1), (0, -90), (-80, 140)), [text("0", 110, CLOUD, bold=True)])
    best_region, best = region("BestRegion", rect((0, 1, 1, 1), (0, -215), (-80, 110)), "BestLabel", "My Best: 0", 42, SUN)
    level_row = Node("LevelRow", rect((0, 1, 1, 1), (0, -320), (-80, 100)))
    level_region, level = region("LevelRegion", rect((0, 0, 0.5, 1), (0, 0), (0, 0)), "LevelLabel", "Level: 0", 38, MINT)
    slider = Node("LevelSlider", rect((0.75, 0.5, 0.75, 0.5), (0, 0), (300, 26)))
    fill_area = slider.add(Node("FillArea", padded(4)))
    fill = fill_area.add(Node("Fill", rect((0, 0, 0, 1), (0, 0), (0, 0), (0, 0.5)),
                              [image("pictures/sliderFill.png", MINT, "Sliced", raycast=False)]))
    slider.components = [
        image("pictures/sliderTrack.png", "#FFFFFF", "Sliced", raycast=False),
        # The slider is fed 0 to 19: its end is the last point of a level.
        {"type": "Slider", "interactable": False, "minValue": 0, "maxValue": 19, "value": 0,
         "fillRect": fill.ref(), "transition": "None"},
    ]
    level_row.add(level_region, slider)
    labels = {"score": score, "best": best, "level": level, "slider": slider}
    bar = Node("TopBar", stretch(), [{"type": "CanvasGroup"}], [score, best_region, level_row])
    bar.components.append({"type": "TopBarReveal", "game": GAME + ":GameController", "bar": bar.ref("CanvasGroup")})
    return bar, labels


def round_button(name, r, icon, color, on_click, active=True):
    node = Node(name, r, active=active)
    node.components = [image("pictures/buttonRound.png", color),
                       {"type": "Button", "targetGraphic": node.ref("Image"), "onClick": on_click}]
    node.add(Node("Icon", rect(size=(60, 60)), [image(icon, CLOUD, raycast=False, aspect=True)]))
    return node


def blast():
    node = Node("Blast", rect(size=(10, 10)), active=False)
    pieces = [node.add(Node(f"Piece{i + 1}", rect(size=(56, 56)),
                            [image("pictures/blastPiece.png", [SUN, CORAL, MINT][i % 3], raycast=False, aspect=True)],
                            rotation=[0, 0, i * 36])) for i in range(10)]
    # Beside the burst, on the side the enemy came from: clear of the craft and its flame.
    label = node.add(Node("BlastText", rect(pos=(270, 60), size=(300, 140)), [text("+8", 90, CLOUD, bold=True)]))
    node.components = [{"type": "Blast", "AllObjects": [p.ref() for p in pieces], "scoreText": label.ref("Text")}]
    return node


def playfield(music_run):
    field = frame("Playfield")
    upper = field.add(boundary("UpperBoundary", rect((0, 1, 1, 1), (0, -TOP_BAR), (-80, 44), (0.5, 1)), SKY))
    lower = field.add(boundary("LowerBoundary", rect((0, 0, 1, 0), (0, BOTTOM_BAR), (-80, 44), (0.5, 0)), CORAL))
    field.add(Node("ScoreLine", rect((0, 0, 0, 1), (6, 20), (18, -420), (0, 0.5)),
                   [image("pictures/scoreLine.png", "#FFFFFF80", raycast=False), {"type": "BoxCollider2D"},
                    {"type": "ScoreLine"}]))
    # Between the boundaries, whatever the screen's height.
    spawners = field.add(Node("Spawners", rect((0, 0, 1, 1), (0, (BOTTOM_BAR - TOP_BAR) / 2),
                                               (0, -(TOP_BAR + BOTTOM_BAR + 88)))))
    points = [spawners.add(Node(f"SpawnPoint{i + 1}", rect((1, f, 1, f), (110, 0), (20, 20))))
              for i, f in enumerate([0.83, 0.5, 0.17])]
    burst = blast()
    # The craft's up axis points down the screen: moving along it heads for the lower boundary.
    player = field.add(Node("Player", rect((0, 0.5, 0, 0.5), (300, 0), (150, 150)), rotation=[0, 0, 180]))
    glow = player.add(Node("PowerOuter", rect(size=(250, 250)), [image("pictures/craftGlow.png", raycast=False, aspect=True)],
                           active=False))
    glow.components.append({"type": "PowerRingBlink", "ring": glow.ref("Image")})
    audio = {"type": "PlayerAudioController", "audioClips": [f"sounds/{s}.wav" for s in SOUNDS]}
    player.components = [
        image("pictures/craft.png", raycast=False, aspect=True),
        {"type": "BoxCollider2D", "size": [104, 120]},
        {"type": "AudioSource", "playOnAwake": False},
        dict(audio, audioSource=player.ref("AudioSource")),
        {"type": "PlayerController", "speedMain": 0, "upperboundry": upper.ref("Image"),
         "lowerBoundry": lower.ref("Image"), "playerAudio": player.ref("PlayerAudioController"),
         "bgSound": music_run.ref("AudioSource"), "blastObject": burst.ref(), "PowerOuter": glow.ref()},
    ]
    field.add(burst)
    sparks = field.add(burst_of("Sparks", SUN, 14, 800, 0.4, 38, spread=150))
    crash = [field.add(burst_of("CrashDebris", CORAL, 30, 900, 0.75, 64, gravity=1400)),
             field.add(burst_of("CrashSparks", "#FFF6D5", 40, 1700, 0.45, 34))]
    coin = field.add(Node("CoinPop", rect(size=(240, 120)), [text("+5", 84, SUN, bold=True)], active=False))
    coin.components.append({"type": "FloatingPop", "label": coin.ref("Text")})
    ready = field.add(Node("ReadyLabel", rect(size=(700, 200)), [text("READY", 120, CLOUD, bold=True)], active=False))
    bar, labels = top_bar()
    game_screen = field.add(Node("GameScreen", stretch(), children=[bar]))
    pause = game_screen.add(round_button("PauseButton", rect((0, 1, 0, 1), (95, -90), (110, 110)), "pictures/iconPause.png",
                                         VIOLET, calls("Pause", GAME + ":PauseControl"), active=False))
    player.components += [
        {"type": "CraftHeading", "player": player.ref("PlayerController"), "image": player.ref("Image"),
         "forward": "pictures/craft.png", "turned": "pictures/craftTurned.png"},
        {"type": "RunFeedback", "game": GAME + ":GameController", "scoreLabel": labels["score"].ref("Text"),
         "coinPop": coin.ref("FloatingPop"), "sparks": sparks.ref("ParticleBurst"), "crashBursts": [b.ref("ParticleBurst") for b in crash],
         "shaken": field.ref()},
    ]
    return field, {"player": player, "upper": upper, "lower": lower, "points": points, "screen": game_screen,
                   "pause": pause, "ready": ready, **labels}


# ---- The screens ---------------------------------------------------------------------------

def main_screen():
    screen = Node("MainScreen", stretch(), [image("pictures/gradientBackground.png", "#1B1E3CDD")])
    content = screen.add(frame())
    # Low enough that the badge's stars stay below the upper boundary on a 9:16 screen.
    content.add(Node("Badge", rect(pos=(0, 310), size=(940, 410)), [image("pictures/title.png", raycast=False, aspect=True)]))
    content.add(Node("Title", rect(pos=(0, 308), size=(900, 200)), [text("REBOUND", 116, CLOUD, bold=True)]))
    content.add(Node("Tagline", rect(pos=(0, 100), size=(900, 80)), [text("Bounce. Dodge. Survive.", 52, SKY)]))
    content.add(button("PlayButton", rect(pos=(0, -100), size=(520, 170)), "PLAY", CORAL, calls("StartGame"),
                       "pictures/iconPlay.png", 72))
    record = content.add(Node("BestRecord", rect(pos=(0, -290), size=(700, 80)), [text("BEST 0", 56, SUN, bold=True)]))
    record.components.append({"type": "BestScoreLabel", "label": record.ref("Text"), "prefix": "BEST "})
    content.add(Node("Hint", rect((0.5, 0, 0.5, 0), (0, 330), (900, 120)),
                     [text("Hold the screen to slow down and grow.\nTouch a coin for points, a bolt for power.", 40, CLOUD)]))
    return screen


def watch_ad_button():
    b = fitted(button("WatchAdButton", rect((0, 0.5, 0, 0.5), (160, 0), (320, 120)), "CONTINUE", SUN,
                      calls("showAdRewarded"), "pictures/iconAd.png", 34), 48, 56, 86, 18)
    icon, label = b.children
    spinner = b.add(Node("Spinner", rect((0, 0.5, 0, 0.5), (48, 0), (52, 52)),
                         [image("pictures/spinner.png", INK, raycast=False, aspect=True)], active=False))
    b.components.append({"type": "RewardedVideoButton", "button": b.ref("Button"), "label": label.ref("Text"),
                         "icon": icon.ref(), "spinner": spinner.ref()})
    return b


def game_over_screen():
    grey = "#6B6F99"
    screen = Node("GameOverScreen", stretch(), [image("pictures/gradientBackground.png", "#0D0F22CC"), {"type": "CanvasGroup"}],
                  active=False)
    panel = screen.add(frame()).add(Node("Panel", rect(size=(860, 1020)), [image("pictures/panel.png", "#FFFFFF", "Sliced")]))
    panel.add(Node("Title", rect((0.5, 1, 0.5, 1), (0, -110), (760, 140)), [text("GAME OVER", 100, CORAL, bold=True)]))
    panel.add(Node("ScoreCaption", rect((0.5, 1, 0.5, 1), (-200, -230), (380, 70)), [text("SCORE", 46, grey, bold=True)]))
    run_score = panel.add(Node("RunScore", rect((0.5, 1, 0.5, 1), (-200, -325), (380, 120)), [text("0", 90, INK, bold=True)]))
    panel.add(Node("BestCaption", rect((0.5, 1, 0.5, 1), (200, -230), (380, 70)), [text("BEST", 46, grey, bold=True)]))
    best = panel.add(Node("BestScore", rect((0.5, 1, 0.5, 1), (200, -325), (380, 120)), [text("0", 90, INK, bold=True)]))
    new_best = panel.add(Node("NewBest", rect((0.5, 1, 0.5, 1), (0, -428), (420, 76)),
                              [image("pictures/button.png", SUN, "Sliced", raycast=False)],
                              [Node("Label", stretch(), [text("New best!", 46, INK, bold=True)])], active=False))
    panel.add(button("ResumeButton", rect(pos=(0, -60), size=(620, 140)), "RESUME", MINT, calls("ResumeGame"),
                     "pictures/iconResume.png"))
    panel.add(button("RestartButton", rect(pos=(0, -225), size=(620, 140)), "RESTART", SKY, calls("RestartGame"),
                     "pictures/iconRestart.png"))
    ads = panel.add(Node("AdButtons", rect((0.5, 0, 0.5, 0), (0, 110), (660, 130))))
    ads.add(watch_ad_button())
    ads.add(fitted(button("AdButton", rect((1, 0.5, 1, 0.5), (-160, 0), (320, 120), (0.5, 0.5)), "AD", VIOLET,
                          calls("ShowAd"), "pictures/iconAd.png", 34), 48, 56, 86, 18))
    return screen, {"best": best, "runScore": run_score, "newBest": new_best, "panel": panel}


def paused_screen():
    screen = Node("PausedScreen", stretch(), [image("pictures/gradientBackground.png", "#0D0F22B8")], active=False)
    panel = screen.add(frame()).add(Node("Panel", rect(size=(760, 560)), [image("pictures/panel.png", "#FFFFFF", "Sliced")]))
    panel.add(Node("Title", rect((0.5, 1, 0.5, 1), (0, -130), (680, 140)), [text("PAUSED", 100, VIOLET, bold=True)]))
    panel.add(button("ResumeButton", rect(pos=(0, -80), size=(560, 140)), "RESUME", MINT,
                     calls("Resume", GAME + ":PauseControl"), "pictures/iconResume.png"))
    return screen


def turn_screen():
    """Over everything while a phone lies on its side: the game is made to be held upright."""
    screen = Node("TurnScreen", stretch(), [image(None, "#111330F4")], active=False)
    content = screen.add(frame())
    content.add(Node("Icon", rect(pos=(0, 150), size=(220, 220)), [image("pictures/iconTurn.png", SUN, raycast=False, aspect=True)]))
    content.add(Node("Text", rect(pos=(0, -110), size=(1100, 200)),
                     [text("Turn your phone upright\nto play", 64, CLOUD, bold=True)]))
    return screen


def controls():
    """The sound switch on a canvas of its own above every screen, advertisements included, so
    that it can be reached whatever shows."""
    toggle = Node("MusicToggle", rect((1, 0, 1, 0), (-70, 110), (110, 110)))
    muted = Node("Muted", rect(size=(64, 64)), [image("pictures/iconMusicOff.png", CORAL, raycast=False, aspect=True)])
    toggle.components = [
        image("pictures/buttonRound.png", VIOLET),
        {"type": "Toggle", "targetGraphic": toggle.ref("Image"), "isOn": False, "graphic": muted.ref("Image"),
         "onValueChanged": calls("OnToggleValueChange")},
        {"type": "MutePreference", "toggle": toggle.ref("Toggle")},
    ]
    toggle.add(Node("Icon", rect(size=(64, 64)), [image("pictures/iconMusicOn.png", CLOUD, raycast=False, aspect=True)]))
    # Shown while the music is off: the slashed note over the note.
    toggle.add(muted)
    layer = canvas("Controls", [frame("Frame")], sorting=32100)
    layer.children[0].add(toggle)
    return layer, toggle


def world():
    """Rocks turning with the camera, far behind the playfield: dim, so that only enemies read as
    enemies, and high enough (38 to 43 degrees up, where the camera looks 45) to pass between the
    boundaries on a screen of any shape."""
    shapes = []
    for i, (angle, height, size, color) in enumerate([(20, 320, 30, VIOLET), (110, 340, 38, SKY), (200, 310, 24, CORAL),
                                                         (290, 360, 34, MINT), (160, 330, 22, SUN)]):
        a = math.radians(angle)
        shapes.append(Node(f"Rock{i + 1}", position=[round(400 * math.sin(a), 1), height, round(400 * math.cos(a), 1)],
                           rotation=[angle * 0.7, angle, angle * 0.3],
                           components=[{"type": "MeshRenderer", "shape": "Cube", "size": [size, size, size],
                                        "color": mix(color, NIGHT, 0.75)}]))
    return Node("World", children=shapes)


def scene():
    enemies = [template(enemy(f"Enemy{i + 1}", f"pictures/enemy{kind}.png", f"pictures/enemy{kind}Rim.png"))
               for i, kind in enumerate(["Blob", "Spike", "Square"])]
    score_pickup = template(pickup("ScorePickup", "pictures/pickupScore.png", "Score"))
    power_pickup = template(pickup("PowerPickup", "pictures/pickupPower.png", "Power"))
    music_menu = Node("MusicMenu", components=[{"type": "AudioSource", "clip": "sounds/MusicMenu.wav", "loop": True,
                                                "volume": 0.8}])
    music_run = Node("MusicRun", active=False, components=[{"type": "AudioSource", "clip": "sounds/MusicRun.wav",
                                                            "loop": True, "volume": 0.8}])
    level_up = Node("LevelUpSound", components=[{"type": "AudioSource", "clip": "sounds/LevelUp.wav", "playOnAwake": False}])

    field, parts = playfield(music_run)
    title = main_screen()
    over, card = game_over_screen()
    paused, turn = paused_screen(), turn_screen()
    game_canvas = canvas("Canvas", [Node("Vignette", stretch(), [image("pictures/vignette.png", "#FFFFFFB0", "Sliced", raycast=False)]),
                                    field, title, over, paused, turn])
    game_canvas.components.append({"type": "GameOverCard", "game": GAME + ":GameController",
                                   "runScoreText": card["runScore"].ref("Text"), "newBest": card["newBest"].ref(),
                                   "screenGroup": over.ref("CanvasGroup"), "panel": card["panel"].ref()})
    layer, toggle = controls()
    controller = Node("GameController", components=[{
        "type": "GameController",
        "enemiesspawners": [p.ref() for p in parts["points"]],
        "enemies": [e.ref() for e in enemies],
        "MainScreen": title.ref(),
        "gameoverScreen": over.ref(),
        "bestScore_text": card["best"].ref("Text"),
        "ScoreText": parts["score"].ref("Text"),
        "_GameScreenBestScoreText": parts["best"].ref("Text"),
        "toggleMusic": toggle.ref("Toggle"),
        "audioGO_1": music_menu.ref(), "audioGO_2": music_run.ref(),
        "levelText": parts["level"].ref("Text"),
        "levelSlider": parts["slider"].ref("Slider"),
        "scorepoint": score_pickup.ref(), "power": power_pickup.ref(),
        "levelUPAudio": level_up.ref("AudioSource"),
    }, {
        "type": "PauseControl", "game": GAME + ":GameController", "pauseButton": parts["pause"].ref(),
        "pausedCard": paused.ref(), "turnCard": turn.ref(), "readyLabel": parts["ready"].ref("Text"),
    }])
    camera = Node("Main Camera", tag="MainCamera", rotation=[-45, 0, 0],
                  components=[{"type": "Camera", "fieldOfView": 60, "background": "#111330"}])
    roots = [camera, world(), game_canvas, layer, music_menu, music_run, Node("Ads", components=[{"type": "AdsController"}]),
             level_up, controller]
    return {"templates": [t.as_json() for t in enemies + [score_pickup, power_pickup]],
            "objects": [n.as_json() for n in roots]}


if __name__ == "__main__":
    write(scene(), OUT)
