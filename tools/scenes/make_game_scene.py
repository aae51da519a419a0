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


def screens():
    game_screen = obj("GameScreen", stretch(), children=[
        obj("Score", rect((0.5, 1, 0.5, 1), (0, -78), (600, 140)), [text("0", 120, CLOUD, bold=True)]),
        obj("BestLabel", rect((0, 1, 0, 1), (60, -60), (420, 60), (0, 0.5)), [text("My Best: 0", 44, SUN, "MiddleLeft", True)]),
        obj("LevelLabel", rect((1, 1, 1, 1), (-60, -48), (360, 56), (1, 0.5)), [text("Level: 0", 42, MINT, "MiddleRight", True)]),
        obj("LevelSlider", rect((1, 1, 1, 1), (-60, -104), (300, 26), (1, 0.5)), [
            image("pictures/sliderTrack.png", "#FFFFFF", "Sliced", raycast=False),
            {"type": "Slider", "interactable": False, "minValue": 0, "maxValue": 20, "value": 0,
             "fillRect": "/Canvas/GameScreen/LevelSlider/FillArea/Fill", "transition": "None"},
        ], [obj("FillArea", stretch(4), children=[
            obj("Fill", rect((0, 0, 0, 1), (0, 0), (0, 0), (0, 0.5)), [image("pictures/sliderFill.png", MINT, "Sliced", raycast=False)]),
        ])]),
        obj("MusicToggle", rect((1, 0, 1, 0), (-70, 110), (110, 110)), [
            image("pictures/buttonRound.png", VIOLET),
            {"type": "Toggle", "targetGraphic": "/Canvas/GameScreen/MusicToggle:Image", "isOn": False,
             "graphic": "/Canvas/GameScreen/MusicToggle/Muted:Image",
             "onValueChanged": [{"target": "/GameController:GameController", "method": "OnToggleValueChange"}]},
        ], [
            obj("Icon", rect(size=(64, 64)), [image("pictures/iconMusicOn.png", CLOUD, raycast=False, aspect=True)]),
            # Shown while the music is off: the slashed note over the note.
            obj("Muted", rect(size=(64, 64)), [image("pictures/iconMusicOff.png", CORAL, raycast=False, aspect=True)]),
        ]),
    ])
    main_screen = obj("MainScreen", stretch(), [image("pictures/gradientBackground.png", "#1B1E3CDD")], [
        obj("Badge", rect((0.5, 0.5, 0.5, 0.5), (0, 430), (940, 410)), [image("pictures/title.png", raycast=False, aspect=True)]),
        obj("Title", rect((0.5, 0.5, 0.5, 0.5), (0, 428), (900, 200)), [text("REBOUND", 116, CLOUD, bold=True)]),
        obj("Tagline", rect((0.5, 0.5, 0.5, 0.5), (0, 220), (900, 80)), [text("Bounce. Dodge. Survive.", 52, SKY)]),
        button("PlayButton", rect((0.5, 0.5, 0.5, 0.5), (0, -40), (520, 170)), "PLAY", CORAL, "StartGame", "pictures/iconPlay.png", 72)("/Canvas/MainScreen"),
        obj("BestRecord", rect((0.5, 0.5, 0.5, 0.5), (0, -230), (700, 80)),
            [text("BEST 0", 56, SUN, bold=True), {"type": "BestScoreLabel", "label": "/Canvas/MainScreen/BestRecord:Text", "prefix": "BEST "}]),
        obj("Hint", rect((0.5, 0, 0.5, 0), (0, 330), (900, 120)),
            [text("Hold the screen to slow down and grow.\nTouch a star for points, a bolt for power.", 40, CLOUD)]),
    ])
    over = "/Canvas/GameOverScreen/Panel"
    game_over = obj("GameOverScreen", stretch(), [image("pictures/gradientBackground.png", "#0D0F22CC")], [
        obj("Panel", rect(size=(860, 1020)), [image("pictures/panel.png", "#FFFFFF", "Sliced")], [
            obj("Title", rect((0.5, 1, 0.5, 1), (0, -120), (760, 140)), [text("GAME OVER", 100, CORAL, bold=True)]),
            obj("BestCaption", rect((0.5, 1, 0.5, 1), (0, -250), (600, 70)), [text("BEST", 50, "#6B6F99", bold=True)]),
            obj("BestScore", rect((0.5, 1, 0.5, 1), (0, -360), (600, 150)), [text("0", 130, INK, bold=True)]),
            button("ResumeButton", rect((0.5, 0.5, 0.5, 0.5), (0, -40), (620, 150)), "RESUME", MINT, "ResumeGame", "pictures/iconResume.png")(over),
            button("RestartButton", rect((0.5, 0.5, 0.5, 0.5), (0, -220), (620, 150)), "RESTART", SKY, "RestartGame", "pictures/iconRestart.png")(over),
            obj("AdButtons", rect((0.5, 0, 0.5, 0), (0, 120), (620, 130)), children=[
                button("WatchAdButton", rect((0, 0.5, 0, 0.5), (150, 0), (300, 120), (0.5, 0.5)), "CONTINUE", SUN,
                       "showAdRewarded", "pictures/iconAd.png", 40)(over + "/AdButtons"),
                button("AdButton", rect((1, 0.5, 1, 0.5), (-150, 0), (300, 120), (0.5, 0.5)), "AD", VIOLET,
                       "ShowAd", "pictures/iconAd.png", 40)(over + "/AdButtons"),
            ]),
        ]),
    ], active=False)
    return [game_screen, main_screen, game_over]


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


def playfield():
    return [
        obj("Vignette", stretch(), [image("pictures/vignette.png", "#FFFFFFB0", "Sliced", raycast=False)]),
        obj("UpperBoundary", rect((0, 1, 1, 1), (0, -170), (-80, 44), (0.5, 1)),
            [image("pictures/boundary.png", SKY, "Sliced", raycast=False), {"type": "BoxCollider2D"}], tag="LIMIT"),
        obj("LowerBoundary", rect((0, 0, 1, 0), (0, 210), (-80, 44), (0.5, 0)),
            [image("pictures/boundary.png", CORAL, "Sliced", raycast=False), {"type": "BoxCollider2D"}], tag="LIMIT"),
        obj("ScoreLine", rect((0, 0, 0, 1), (6, 20), (18, -420), (0, 0.5)),
            [image("pictures/scoreLine.png", "#FFFFFF80", raycast=False), {"type": "BoxCollider2D"}, {"type": "ScoreLine"}]),
        obj("Spawners", stretch(), children=[
            obj(f"SpawnPoint{i + 1}", rect((1, 0.5, 1, 0.5), (110, y), (20, 20))) for i, y in enumerate([470, 0, -470])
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
    for i, (angle, height, size, color) in enumerate([(20, 60, 40, VIOLET), (110, -30, 60, SKY), (200, 90, 30, CORAL),
                                                         (290, 10, 50, MINT), (160, 160, 25, SUN)]):
        a = math.radians(angle)
        shapes.append(obj(f"Rock{i + 1}", position=[round(400 * math.sin(a), 1), height, round(400 * math.cos(a), 1)],
                          rotation=[angle * 0.7, angle, angle * 0.3],
                          components=[{"type": "MeshRenderer", "shape": "Cube", "size": [size, size, size], "color": color}]))
    return obj("World", children=shapes)


def scene():
    return {
        "templates": [
            enemy("Enemy1", "pictures/enemyBlob.png"), enemy("Enemy2", "pictures/enemySpike.png"),
            enemy("Enemy3", "pictures/enemySquare.png"),
            pickup("ScorePickup", "pictures/pickupScore.png", "Score"), pickup("PowerPickup", "pictures/pickupPower.png", "Power"),
        ],
        "objects": [
            obj("Main Camera", tag="MainCamera", rotation=[-45, 0, 0],
                components=[{"type": "Camera", "fieldOfView": 60, "background": "#111330"}]),
            world(),
            obj("Canvas", components=[{"type": "Canvas"}, {"type": "CanvasScaler", "referenceResolution": [1080, 1920],
                                                           "matchWidthOrHeight": 0.5}],
                children=playfield() + screens()),
            obj("MusicMenu", components=[{"type": "AudioSource", "clip": "sounds/MusicMenu.wav", "loop": True, "volume": 0.55}]),
            obj("MusicRun", active=False,
                components=[{"type": "AudioSource", "clip": "sounds/MusicRun.wav", "loop": True, "volume": 0.6}]),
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
                "_GameScreenBestScoreText": "/Canvas/GameScreen/BestLabel:Text",
                "toggleMusic": "/Canvas/GameScreen/MusicToggle:Toggle",
                "audioGO_1": "/MusicMenu", "audioGO_2": "/MusicRun",
                "levelText": "/Canvas/GameScreen/LevelLabel:Text",
                "levelSlider": "/Canvas/GameScreen/LevelSlider:Slider",
                "scorepoint": "$ScorePickup", "power": "$PowerPickup",
                "levelUPAudio": "/LevelUpSound:AudioSource",
            }]),
        ],
    }


if __name__ == "__main__":
    write(scene(), OUT)
