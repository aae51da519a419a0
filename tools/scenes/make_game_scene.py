#!/usr/bin/env python3
"""Writes assets/scenes/Game.json, the scene of Rebound.

The scene is data; this script spares its author the repetition of a hand-written JSON file
(rectangles, buttons, the burst's pieces). Run it after changing the layout, and commit both.
"""
import math
import os

from kit import CLOUD, CORAL, INK, MINT, SKY, SUN, VIOLET, object_json as obj, padded as stretch, rect, text, write
from kit import image as kit_image

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "scenes", "Game.json")

SOUNDS = ["pingSound", "gameOverSound", "playersizesound", "playerScoreSound", "BlastSound", "PowerupSound"]


def image(sprite, color="#FFFFFF", kind=None, raycast=True, aspect=False):
    """Most of the game's pictures take touches."""
    return kit_image(sprite, color, kind, raycast, aspect)


def button(name, r, label, color, method, icon=None, label_size=56):
    children = []
    if icon:
        children.append(obj("Icon", rect((0, 0.5, 0, 0.5), (90, 0), (76, 76)), [image(icon, INK, raycast=False, aspect=True)]))
    children.append(obj("Label", rect((0, 0, 1, 1), (30 if icon else 0, 0), (-60 if icon else 0, 0)),
                        [text(label, label_size, INK, bold=True)]))
    return lambda parent: obj(name, r, [
        image("pictures/button.png", color, "Sliced"),
        {"type": "Button", "targetGraphic": f"{parent}/{name}:Image",
         "onClick": [{"target": "/GameController:GameController", "method": method}]},
    ], children)


def enemy(name, sprite):
    return obj(name, rect(size=(130, 130)), [
        image(sprite, raycast=False, aspect=True),
        {"type": "BoxCollider2D", "size": [96, 96]},
        {"type": "EnemyController"},
    ], tag="ENEMY")


def pickup(name, sprite, tag):
    return obj(name, rect(size=(110, 110)), [
        image(sprite, raycast=False, aspect=True),
        {"type": "CircleCollider2D", "radius": 46},
        {"type": "Drifter", "speed": -330},
    ], tag=tag)


def with_rim(enemy_obj, rim_sprite):
    """An enemy with its untinted light rim, which keeps the silhouette visible at any tint."""
    enemy_obj["children"] = [obj("Rim", stretch(), [image(rim_sprite, raycast=False, aspect=True)])]
    return enemy_obj


def fitted(button_obj, icon_x, icon_size, label_left, label_right):
    """Moves a button's icon and narrows its label to a smaller button."""
    icon, label = button_obj["children"]
    icon["rect"] = rect((0, 0.5, 0, 0.5), (icon_x, 0), (icon_size, icon_size))
    label["rect"] = rect((0, 0, 1, 1), ((label_left - label_right) / 2, 0), (-(label_left + label_right), 0))
    return button_obj


def region(name, r, label_name, value, size, color):
    """A label centred in half of its region, so that its pulse to twice the size stays inside."""
    return obj(name, r, children=[obj(label_name, rect((0.25, 0.25, 0.75, 0.75), (0, 0), (0, 0)),
                                      [text(value, size, color, bold=True)])])


# The top bar, from the top of the screen down: the score, the best, the level and its progress.
TOP_BAR = 390


def top_bar():
    return [
        obj("Score", rect((0, 1, 1, 1), (0, -90), (-80, 140)), [text("0", 110, CLOUD, bold=True)]),
        region("BestRegion", rect((0, 1, 1, 1), (0, -215), (-80, 110)), "BestLabel", "My Best: 0", 42, SUN),
        obj("LevelRow", rect((0, 1, 1, 1), (0, -320), (-80, 100)), children=[
            region("LevelRegion", rect((0, 0, 0.5, 1), (0, 0), (0, 0)), "LevelLabel", "Level: 0", 38, MINT),
            obj("LevelSlider", rect((0.75, 0.5, 0.75, 0.5), (0, 0), (300, 26)), [
                image("pictures/sliderTrack.png", "#FFFFFF", "Sliced", raycast=False),
                # The slider is fed 0 to 19: its end is the last point of a level.
                {"type": "Slider", "interactable": False, "minValue": 0, "maxValue": 19, "value": 0,
                 "fillRect": "/Canvas/GameScreen/LevelRow/LevelSlider/FillArea/Fill", "transition": "None"},
            ], [obj("FillArea", stretch(4), children=[
                obj("Fill", rect((0, 0, 0, 1), (0, 0), (0, 0), (0, 0.5)), [image("pictures/sliderFill.png", MINT, "Sliced", raycast=False)]),
            ])]),
        ]),
    ]


def watch_ad_button(parent):
    path = parent + "/WatchAdButton"
    b = fitted(button("WatchAdButton", rect((0, 0.5, 0, 0.5), (160, 0), (320, 120)), "CONTINUE", SUN,
                      "showAdRewarded", "pictures/iconAd.png", 34)(parent), 48, 56, 86, 18)
    b["children"].append(obj("Spinner", rect((0, 0.5, 0, 0.5), (48, 0), (52, 52)),
                             [image("pictures/spinner.png", INK, raycast=False, aspect=True)], active=False))
    b["components"].append({"type": "RewardedVideoButton", "button": path + ":Button", "label": path + "/Label:Text",
                            "icon": path + "/Icon", "spinner": path + "/Spinner"})
    return b


def screens():
    game_screen = obj("GameScreen", stretch(), children=top_bar())
    main_screen = obj("MainScreen", stretch(), [image("pictures/gradientBackground.png", "#1B1E3CDD")], [
        obj("Badge", rect((0.5, 0.5, 0.5, 0.5), (0, 430), (940, 410)), [image("pictures/title.png", raycast=False, aspect=True)]),
        obj("Title", rect((0.5, 0.5, 0.5, 0.5), (0, 428), (900, 200)), [text("REBOUND", 116, CLOUD, bold=True)]),
        obj("Tagline", rect((0.5, 0.5, 0.5, 0.5), (0, 220), (900, 80)), [text("Bounce. Dodge. Survive.", 52, SKY)]),
        button("PlayButton", rect((0.5, 0.5, 0.5, 0.5), (0, -40), (520, 170)), "PLAY", CORAL, "StartGame", "pictures/iconPlay.png", 72)("/Canvas/MainScreen"),
        obj("BestRecord", rect((0.5, 0.5, 0.5, 0.5), (0, -230), (700, 80)),
            [text("BEST 0", 56, SUN, bold=True), {"type": "BestScoreLabel", "label": "/Canvas/MainScreen/BestRecord:Text", "prefix": "BEST "}]),
        obj("Hint", rect((0.5, 0, 0.5, 0), (0, 330), (900, 120)),
            [text("Hold the screen to slow down and grow.\nTouch a coin for points, a bolt for power.", 40, CLOUD)]),
    ])
    over = "/Canvas/GameOverScreen/Panel"
    grey = "#6B6F99"
    game_over = obj("GameOverScreen", stretch(), [image("pictures/gradientBackground.png", "#0D0F22CC")], [
        obj("Panel", rect(size=(860, 1020)), [image("pictures/panel.png", "#FFFFFF", "Sliced")], [
            obj("Title", rect((0.5, 1, 0.5, 1), (0, -110), (760, 140)), [text("GAME OVER", 100, CORAL, bold=True)]),
            obj("ScoreCaption", rect((0.5, 1, 0.5, 1), (-200, -230), (380, 70)), [text("SCORE", 46, grey, bold=True)]),
            obj("RunScore", rect((0.5, 1, 0.5, 1), (-200, -325), (380, 120)), [text("0", 90, INK, bold=True)]),
            obj("BestCaption", rect((0.5, 1, 0.5, 1), (200, -230), (380, 70)), [text("BEST", 46, grey, bold=True)]),
            obj("BestScore", rect((0.5, 1, 0.5, 1), (200, -325), (380, 120)), [text("0", 90, INK, bold=True)]),
            obj("NewBest", rect((0.5, 1, 0.5, 1), (0, -428), (420, 76)), [image("pictures/button.png", SUN, "Sliced", raycast=False)],
                [obj("Label", stretch(), [text("New best!", 46, INK, bold=True)])], active=False),
            button("ResumeButton", rect((0.5, 0.5, 0.5, 0.5), (0, -60), (620, 140)), "RESUME", MINT, "ResumeGame", "pictures/iconResume.png")(over),
            button("RestartButton", rect((0.5, 0.5, 0.5, 0.5), (0, -225), (620, 140)), "RESTART", SKY, "RestartGame", "pictures/iconRestart.png")(over),
            obj("AdButtons", rect((0.5, 0, 0.5, 0), (0, 110), (660, 130)), children=[
                watch_ad_button(over + "/AdButtons"),
                fitted(button("AdButton", rect((1, 0.5, 1, 0.5), (-160, 0), (320, 120), (0.5, 0.5)), "AD", VIOLET,
                              "ShowAd", "pictures/iconAd.png", 34)(over + "/AdButtons"), 48, 56, 86, 18),
            ]),
        ]),
    ], active=False)
    return [game_screen, main_screen, game_over]


def controls():
    """The sound switch on a canvas of its own above every screen, advertisements included, so
    that it can be reached whatever shows."""
    toggle = "/Controls/MusicToggle"
    return obj("Controls", components=[
        {"type": "Canvas", "sortingOrder": 32100},
        {"type": "CanvasScaler", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0.5},
    ], children=[
        obj("MusicToggle", rect((1, 0, 1, 0), (-70, 110), (110, 110)), [
            image("pictures/buttonRound.png", VIOLET),
            {"type": "Toggle", "targetGraphic": toggle + ":Image", "isOn": False, "graphic": toggle + "/Muted:Image",
             "onValueChanged": [{"target": "/GameController:GameController", "method": "OnToggleValueChange"}]},
            {"type": "MutePreference", "toggle": toggle + ":Toggle"},
        ], [
            obj("Icon", rect(size=(64, 64)), [image("pictures/iconMusicOn.png", CLOUD, raycast=False, aspect=True)]),
            # Shown while the music is off: the slashed note over the note.
            obj("Muted", rect(size=(64, 64)), [image("pictures/iconMusicOff.png", CORAL, raycast=False, aspect=True)]),
        ]),
    ])


def blast():
    pieces = []
    for i in range(10):
        angle = i * 36
        pieces.append(obj(f"Piece{i + 1}", rect(size=(56, 56)), [image("pictures/blastPiece.png", [SUN, CORAL, MINT][i % 3], raycast=False, aspect=True)],
                          rotation=[0, 0, angle]))
    pieces.append(obj("BlastText", rect(size=(300, 140)), [text("+8", 90, SUN, bold=True)]))
    return obj("Blast", rect(size=(10, 10)), [
        {"type": "Blast", "AllObjects": [f"/Canvas/Blast/Piece{i + 1}" for i in range(10)],
         "scoreText": "/Canvas/Blast/BlastText:Text"},
    ], pieces, active=False)


BOTTOM_BAR = 210


def boundary_rim():
    """The boundary's untinted light rim, which keeps it visible at any random colour."""
    return obj("Rim", stretch(), [image("pictures/boundaryRim.png", "#FFFFFF", "Sliced", raycast=False)])


def playfield():
    return [
        obj("Vignette", stretch(), [image("pictures/vignette.png", "#FFFFFFB0", "Sliced", raycast=False)]),
        obj("UpperBoundary", rect((0, 1, 1, 1), (0, -TOP_BAR), (-80, 44), (0.5, 1)),
            [image("pictures/boundary.png", SKY, "Sliced", raycast=False), {"type": "BoxCollider2D"}], [boundary_rim()], tag="LIMIT"),
        obj("LowerBoundary", rect((0, 0, 1, 0), (0, BOTTOM_BAR), (-80, 44), (0.5, 0)),
            [image("pictures/boundary.png", CORAL, "Sliced", raycast=False), {"type": "BoxCollider2D"}], [boundary_rim()], tag="LIMIT"),
        obj("ScoreLine", rect((0, 0, 0, 1), (6, 20), (18, -420), (0, 0.5)),
            [image("pictures/scoreLine.png", "#FFFFFF80", raycast=False), {"type": "BoxCollider2D"}, {"type": "ScoreLine"}]),
        # Between the boundaries, whatever the screen's height.
        obj("Spawners", rect((0, 0, 1, 1), (0, (BOTTOM_BAR - TOP_BAR) / 2), (0, -(TOP_BAR + BOTTOM_BAR + 88))), children=[
            obj(f"SpawnPoint{i + 1}", rect((1, f, 1, f), (110, 0), (20, 20))) for i, f in enumerate([0.83, 0.5, 0.17])
        ]),
        obj("Player", rect((0, 0.5, 0, 0.5), (300, 0), (150, 150)), [
            image("pictures/craft.png", raycast=False, aspect=True),
            {"type": "BoxCollider2D", "size": [104, 120]},
            {"type": "AudioSource", "playOnAwake": False},
            {"type": "PlayerAudioController", "audioSource": "/Canvas/Player:AudioSource",
             "audioClips": [f"sounds/{s}.wav" for s in SOUNDS]},
            {"type": "PlayerController", "speedMain": 0,
             "upperboundry": "/Canvas/UpperBoundary:Image", "lowerBoundry": "/Canvas/LowerBoundary:Image",
             "playerAudio": "/Canvas/Player:PlayerAudioController", "bgSound": "/MusicRun:AudioSource",
             "blastObject": "/Canvas/Blast", "PowerOuter": "/Canvas/Player/PowerOuter"},
        ], [obj("PowerOuter", rect(size=(250, 250)), [image("pictures/craftGlow.png", raycast=False, aspect=True)], active=False)],
            # The craft's up axis points down the screen: moving along it heads for the lower boundary.
            rotation=[0, 0, 180]),
        blast(),
    ]


def world():
    shapes = []
    for i, (angle, height, size, color) in enumerate([(20, -120, 40, VIOLET), (110, -120, 60, SKY), (200, 200, 30, CORAL),
                                                         (290, -120, 50, MINT), (160, 160, 25, SUN)]):
        a = math.radians(angle)
        shapes.append(obj(f"Rock{i + 1}", position=[round(400 * math.sin(a), 1), height, round(400 * math.cos(a), 1)],
                          rotation=[angle * 0.7, angle, angle * 0.3],
                          components=[{"type": "MeshRenderer", "shape": "Cube", "size": [size, size, size], "color": color}]))
    return obj("World", children=shapes)


def scene():
    return {
        "templates": [
            with_rim(enemy("Enemy1", "pictures/enemyBlob.png"), "pictures/enemyBlobRim.png"),
            with_rim(enemy("Enemy2", "pictures/enemySpike.png"), "pictures/enemySpikeRim.png"),
            with_rim(enemy("Enemy3", "pictures/enemySquare.png"), "pictures/enemySquareRim.png"),
            pickup("ScorePickup", "pictures/pickupScore.png", "Score"), pickup("PowerPickup", "pictures/pickupPower.png", "Power"),
        ],
        "objects": [
            obj("Main Camera", tag="MainCamera", rotation=[-45, 0, 0],
                components=[{"type": "Camera", "fieldOfView": 60, "background": "#111330"}]),
            world(),
            obj("Canvas", components=[{"type": "Canvas"}, {"type": "CanvasScaler", "referenceResolution": [1080, 1920],
                                                           "matchWidthOrHeight": 0.5},
                                      {"type": "GameOverCard", "game": "/GameController:GameController",
                                       "runScoreText": "/Canvas/GameOverScreen/Panel/RunScore:Text",
                                       "newBest": "/Canvas/GameOverScreen/Panel/NewBest"}],
                children=playfield() + screens()),
            controls(),
            obj("MusicMenu", components=[{"type": "AudioSource", "clip": "sounds/MusicMenu.wav", "loop": True, "volume": 0.8}]),
            obj("MusicRun", active=False,
                components=[{"type": "AudioSource", "clip": "sounds/MusicRun.wav", "loop": True, "volume": 0.8}]),
            obj("Ads", components=[{"type": "AdsController"}]),
            obj("LevelUpSound", components=[{"type": "AudioSource", "clip": "sounds/LevelUp.wav", "playOnAwake": False}]),
            obj("GameController", components=[{
                "type": "GameController",
                "enemiesspawners": [f"/Canvas/Spawners/SpawnPoint{i + 1}" for i in range(3)],
                "enemies": ["$Enemy1", "$Enemy2", "$Enemy3"],
                "MainScreen": "/Canvas/MainScreen",
                "gameoverScreen": "/Canvas/GameOverScreen",
                "bestScore_text": "/Canvas/GameOverScreen/Panel/BestScore:Text",
                "ScoreText": "/Canvas/GameScreen/Score:Text",
                "_GameScreenBestScoreText": "/Canvas/GameScreen/BestRegion/BestLabel:Text",
                "toggleMusic": "/Controls/MusicToggle:Toggle",
                "audioGO_1": "/MusicMenu", "audioGO_2": "/MusicRun",
                "levelText": "/Canvas/GameScreen/LevelRow/LevelRegion/LevelLabel:Text",
                "levelSlider": "/Canvas/GameScreen/LevelRow/LevelSlider:Slider",
                "scorepoint": "$ScorePickup", "power": "$PowerPickup",
                "levelUPAudio": "/LevelUpSound:AudioSource",
            }]),
        ],
    }


if __name__ == "__main__":
    write(scene(), OUT)
