#!/usr/bin/env python3
"""Writes the seventeen houses of the home screen from their floor plans: each house's background picture and
template (floors, walls, doors, doorway triggers), the 201 furniture templates with their pictures, the furniture
shop's cards and the pose positions table. Run it after changing a plan; it checks every plan before it writes anything.

Two frames: a house's layout ("layout units", where the people walk; about 100 units a person) and the pose
frame of the background picture, 4.2 times coarser and centred 100 units right of the layout's origin."""

import colorsys
import json
import math
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
ASSETS = ROOT / "assets"

POSE_SCALE = 4.2
POSE_ORIGIN = (100.0, 0.0)
PICTURE = (1416.0, 1680.0)  # the background's fixed size: 337 x 400 pose units
PERSON = 14  # the radius of a person's feet
PET = 16  # what the pet's box reaches from its centre
WALL = 24  # wall thickness
BAND = 18  # doorway trigger depth
BACK_WALL = 96  # height of a back wall
CAP = 14  # the wooden cap along a wall's top
HALF_WALL = 40  # the lowest a back wall is drawn
DOOR_HEADROOM = 10  # how much lower than usual a back wall may be and still hold a door frame and pictures
LEAN = 12  # how far a piece's picture may lie over the outer wall it stands against: half the wall
SKIN = 8  # what the physics' skin around shapes comes to in the smallest houses, and a little more


def to_pose(x, y):
    return ((x - POSE_ORIGIN[0]) / POSE_SCALE, (y - POSE_ORIGIN[1]) / POSE_SCALE)


def to_layout(px, py):
    return (px * POSE_SCALE + POSE_ORIGIN[0], py * POSE_SCALE + POSE_ORIGIN[1])


def r(v):
    return f"{round(v, 2):g}"


# ---- the fixed points: where people start, where doorways lead (people and pet)

STARTS = {1: (-170, -78), 2: (-129, -17), 3: (-26.4, -35.3), 4: (32, -39), 5: (32, -39), 6: (-24, -44),
          7: (-51, -227), 8: (-51, -227), 9: (-221, 47), 10: (0, 33), 11: (-199, 119), 12: (0, -269),
          13: (-82, 88), 14: (114, 177), 15: (8, 284), 16: (-87, 42), 17: (31, -38)}
CHILD_STARTS = {1: (-170, -64), 2: (-129, 0), 3: (-26.4, -21), 4: (32, -25), 5: (32, -25), 6: (-24, -30),
                7: (-51, -213), 8: (-51, -213), 9: (-221, 61), 10: (0, 47), 11: (-199, 134), 12: (0, -253),
                13: (-82, 102), 14: (114, 191), 15: (8, 298), 16: (-87, 56), 17: (31, -24)}
# The lover starts a figure's width or more away from the player, so that the two are not drawn one over the
# other.
LOVER_STARTS = {1: (-300, -64), 2: (-259, 0), 3: (-156.4, -21), 4: (162, -25), 5: (162, -25), 6: (36, -160),
                7: (79, -213), 8: (-181, -253), 9: (-101, 191), 10: (-130, 47), 11: (-329, 134), 12: (130, -253),
                13: (-192, 102), 14: (114, 311), 15: (-52, 168), 16: (-87, 176), 17: (-99, -24)}

# Where the pet appears in each house (the companions' spawn points).
PET_SPAWNS = {1: (-196, -118), 2: (-336, 101), 3: (-67.5, -26.7), 4: (-72.3, -55.6), 5: (-72.3, -55.6),
              6: (-202, -196), 7: (-174, -187), 8: (-174, -187), 9: (-309, 240), 10: (-462, 81), 11: (-191, -8),
              12: (-173, -258), 13: (-242, 58), 14: (115, 130), 15: (-146, 68), 16: (-84, -146), 17: (-43, -83)}

PET_SPAWN_UNSET = (-15, -205)

# Doorways: (house, name, people's target of _In, of _Out, pet's target of _In, of _Out).
DOORS = [
    (3, "Bed", (135, 20), (12, 6), (144.3, 24.9), (22, 21)),
    (6, "living", (-49.3, -181.8), (-163.4, -221.7), (-42.4, -229), (-157, -229)),
    (6, "bed", (-173, 40), (-227, -127), (-194.3, -2.1), (-231.3, -172)),
    (7, "enter", (-635, -166), (-495, -166), (-629, -203), (-497, -203)),
    (7, "bed", (-171, 90), (-171, -100), (-185, 44), (-171.4, -118.8)),
    (7, "kitchen", (-56, 92), (-56, -92), (-56, 50.5), (-56, -118.8)),
    (8, "enter", (78, -59), (-42, -59), (70, -101), (-49, -101)),
    (8, "kitchen", (77, 116), (77, -39), (81, 84), (81, -79)),
    (8, "bath", (83.9, -239.3), (88.4, -92), (143.8, -270), (77.9, -131.7)),
    (8, "toilet", (-129.5, 106), (-125, -43), (-127.6, 76.6), (-127.6, -83.9)),
    (9, "Bed", (-205, 55), (-205, 216), (-213, 18), (-213, 179)),
    (9, "Toilet", (105.4, 63), (116.6, 213), (106.9, 25.8), (117.6, 175.2)),
    (9, "launary", (-9.3, 30.6), (97.2, 30.6), (-11.6, -24.9), (101, -6)),
    (10, "Toilet", (-460.3, -134), (-460.3, 11.3), (-531.2, -165.8), (-467, -23.5)),
    (10, "Bed", (131.9, 188), (15.5, 188), (131, 162), (18, 162)),
    (10, "Balcony", (15.5, -145), (12, 10), (33.2, -184.1), (18, -20)),
    (11, "Toilet", (40.8, 195), (40.8, 30.7), (44, 154), (44, -1)),
    (11, "Bed", (52, -194), (52, -30), (51, -219), (51, -61)),
    (11, "Balcony", (-461, -229), (-461, -73), (-428.6, -260.1), (-428.6, -113)),
    (12, "Toilet", (180, 169), (180, 9), (176, 141.1), (176, -22)),
    (12, "Bed", (-299, -54.3), (-299, -215), (-297, -90.7), (-297, -247.9)),
    (12, "Book", (323, -204), (196, -204), (316, -246), (196.8, -246)),
    (13, "Toilet", (231.8, 180), (231.8, 25), (225, 150), (225, -13)),
    (13, "Bed", (46.3, -154), (46.3, 10), (54, -192), (54, -24)),
    (13, "TV", (-468, 13), (-319.7, 32.5), (-451.7, -18), (-322.2, -18)),
    (14, "Toilet", (141, -141), (119.3, 113.2), (131, -173), (97.6, 52.4)),
    (14, "Bed", (91, 283), (-290, 283), (90, 240), (-285, 240)),
    (14, "TV", (-646.2, 59), (-571.5, 228), (-650, 24), (-518, 184)),
    (15, "Toilet", (96, -118.3), (-47, -118.3), (89.7, -154.3), (-37.6, -154.3)),
    (15, "Bed", (-32, 345), (-151, 345), (-42.3, 299), (-151, 299)),
    (15, "kitchen", (-269.3, 208.7), (-151, 208.7), (-268.4, 170.2), (-144, 170.2)),
    (15, "TV", (-578.6, 46.9), (-561.8, 207), (-578.5, 19), (-473.9, 170.2)),
    (16, "Toilet", (111, -270.9), (-49.5, -270.9), (81, -292.9), (-62, -292.9)),
    (16, "Bed", (101.4, 156), (-49.5, 156), (96, 118), (-62, 118)),
    (16, "kitchen", (-244.2, 125.1), (-115.5, 179.8), (-240, 109.2), (-128.4, 178.8)),
    (16, "TV", (-268, -92.5), (-129, -99), (-376, -116.5), (-110.4, -116.5)),
    (17, "Toilet", (120, 217), (30, 6), (-68, 206), (7.8, 1.5)),
    (17, "Bed", (-660, 55), (-660, -103), (-664, 34), (-664, -145)),
    (17, "kitchen", (21, -408), (-622, -213), (22, -430), (-624, -260)),
]

# ---- the plans. Rooms are unions of floor rectangles (x0, y0, x1, y1) in layout units; each doorway names
# the room and wall side of its _In trigger (beside where _Out lands) and of its _Out trigger. Pieces name
# the room they stand in; "at" fixes a pose position in layout units, else the plan finds a place. "open"
# names pairs of rooms that run into each other with no wall where their edges meet.

HOUSES = {
    1: dict(rooms={"main": [(-460, -240, 60, 270)]}, doors={}),
    2: dict(rooms={"main": [(-480, -210, 80, 270)]}, doors={}),
    3: dict(rooms={"main": [(-420, -200, 62, 230)], "bed": [(88, -170, 420, 230)]},
            doors={"Bed": ("main", "r", "bed", "l")}),
    4: dict(rooms={"main": [(-460, -230, 300, 250)]}, doors={}),
    5: dict(rooms={"main": [(-460, -230, 300, 250)]}, doors={}),
    6: dict(rooms={"hall": [(-540, -300, -112, -85)], "living": [(-85, -270, 260, 130)],
                   "bed": [(-330, -45, -110, 260)]},
            doors={"living": ("hall", "r", "living", "l"), "bed": ("hall", "t", "bed", "b")}),
    7: dict(rooms={"entry": [(-760, -290, -590, -50)], "main": [(-560, -290, 200, -50)],
                   "bed": [(-400, 10, -110, 250)], "kitchen": [(-85, 10, 260, 290)]},
            doors={"enter": ("main", "l", "entry", "r"), "bed": ("main", "t", "bed", "b"),
                   "kitchen": ("main", "t", "kitchen", "b")}),
    8: dict(rooms={"entry": [(-520, -330, -5, 0)], "living": [(30, -165, 330, 0)],
                   "kitchen": [(0, 50, 380, 320)], "bath": [(20, -330, 300, -205)],
                   "toilet": [(-260, 40, -20, 300)]},
            doors={"enter": ("entry", "r", "living", "l"), "kitchen": ("living", "t", "kitchen", "b"),
                   "bath": ("living", "b", "bath", "t"), "toilet": ("entry", "t", "toilet", "b")}),
    9: dict(rooms={"main": [(-420, 140, 330, 380)], "bed": [(-400, -150, -90, 92)],
                   "laundry": [(-65, -150, 25, 92)], "toilet": [(40, -150, 330, 95)]},
            doors={"Bed": ("main", "b", "bed", "t"), "Toilet": ("main", "b", "toilet", "t"),
                   "launary": ("toilet", "l", "laundry", "r")}),
    10: dict(rooms={"main": [(-560, -70, 60, 260)], "bed": [(90, -70, 330, 260)],
                    "toilet": [(-620, -300, -320, -96)], "balcony": [(-200, -300, 200, -96)]},
             doors={"Toilet": ("main", "b", "toilet", "t"), "Bed": ("main", "r", "bed", "l"),
                    "Balcony": ("main", "b", "balcony", "t")}),
    11: dict(rooms={"main": [(-560, -170, -220, 260), (-220, -140, -60, 100), (-220, 100, -76, 260),
                             (-60, -140, 200, 100)],
                    "toilet": [(-52, 115, 200, 330)], "bed": [(-196, -400, 250, -160)],
                    "balcony": [(-620, -380, -300, -192)]},
             doors={"Toilet": ("main", "t", "toilet", "b"), "Bed": ("main", "b", "bed", "t"),
                    "Balcony": ("main", "b", "balcony", "t")}),
    12: dict(rooms={"main": [(-420, -330, 100, -150), (100, -330, 235, 45)], "study": [(270, -330, 470, -100)],
                    "toilet": [(38, 90, 330, 300)], "bed": [(-460, -130, 30, 90), (-460, 90, 14, 200)]},
             doors={"Toilet": ("main", "t", "toilet", "b"), "Bed": ("main", "t", "bed", "b"),
                    "Book": ("main", "r", "study", "l")}),
    13: dict(rooms={"main": [(-360, -70, 150, 180), (150, -70, 320, 60)], "toilet": [(160, 100, 400, 320)],
                    "bed": [(-200, -380, 300, -100)], "tv": [(-640, -150, -400, 200)]},
             doors={"Toilet": ("main", "t", "toilet", "b"), "Bed": ("main", "b", "bed", "t"),
                    "TV": ("main", "l", "tv", "r")}),
    14: dict(rooms={"living": [(-720, 140, -200, 360)], "tv": [(-720, -200, -450, 110)],
                    "bed": [(40, 0, 330, 360)], "toilet": [(0, -330, 330, -100)]},
             doors={"Toilet": ("bed", "b", "toilet", "t"), "Bed": ("living", "r", "bed", "l"),
                    "TV": ("living", "b", "tv", "t")}),
    15: dict(rooms={"hall": [(-200, 30, -105, 400)],
                    "bed": [(-85, -200, 24, 10), (-85, 10, 4, 140), (-85, 140, 24, 400)],
                    "kitchen": [(-430, 100, -220, 400)], "living": [(-780, 120, -455, 400)],
                    "tv": [(-700, -200, -420, 85)], "toilet": [(50, -300, 300, 10), (28, 10, 300, 100)]},
             doors={"Toilet": ("bed", "r", "toilet", "l"), "Bed": ("hall", "r", "bed", "l"),
                    "kitchen": ("hall", "l", "kitchen", "r"), "TV": ("living", "b", "tv", "t")}),
    16: dict(rooms={"hall": [(-175, -330, -10, 230)], "bed": [(40, 20, 400, 360)],
                    "toilet": [(30, -330, 330, -40)], "kitchen": [(-790, 20, -200, 450)],
                    "tv": [(-720, -330, -215, -10)]},
             doors={"Toilet": ("hall", "r", "toilet", "l"), "Bed": ("hall", "r", "bed", "l"),
                    "kitchen": ("hall", "l", "kitchen", "r"), "TV": ("hall", "l", "tv", "r")}),
    # The villa's living room runs from the west wing under the bedroom, round the pool, to the east wing; the
    # television stands in the open between the sofa corner and the bed.
    17: dict(rooms={"main": [(-700, -300, -560, -60), (-560, -300, -170, -20), (-170, -300, 470, 150),
                             (170, -480, 470, -300)],
                    "bed": [(-720, -20, -194, 350)], "bath": [(-150, 165, 360, 530)],
                    "kitchen": [(-300, -520, 140, -360)]},
             doors={"Toilet": ("main", "t", "bath", "b"), "Bed": ("main", "t", "bed", "b"),
                    "kitchen": ("main", "b", "kitchen", "t")},
             open=[("main", "bed")]),
}

# The rooms of each house that hold each kind of piece.
PLACES = {
    1: dict(bed="main", desk="main", kitchen="main", table="main", tv="main", toilet="main"),
    2: dict(bed="main", desk="main", kitchen="main", table="main", tv="main", toilet="main"),
    3: dict(bed="bed", desk="bed", kitchen="main", table="main", tv="main", toilet="main", bath="main"),
    4: dict(bed="main", desk="main", kitchen="main", table="main", tv="main", toilet="main", bath="main"),
    5: dict(bed="main", desk="main", kitchen="main", table="main", tv="main", toilet="main", bath="main"),
    6: dict(bed="bed", desk="living", kitchen="living", table="living", tv="hall", toilet="hall", bath="hall"),
    7: dict(bed="bed", desk="main", kitchen="kitchen", table="kitchen", tv="main", toilet="main", bath="main"),
    8: dict(bed="entry", desk="entry", kitchen="kitchen", table="kitchen", tv="entry", toilet="toilet",
            bath="bath"),
    9: dict(bed="bed", desk="bed", kitchen="main", table="main", tv="main", toilet="toilet", bath="toilet"),
    10: dict(bed="bed", desk="bed", kitchen="main", table="main", tv="main", toilet="toilet", bath="toilet"),
    11: dict(bed="bed", desk="bed", kitchen="main", table="main", tv="main", toilet="toilet", bath="toilet"),
    12: dict(bed="bed", desk="bed", kitchen="main", table="main", tv="bed", toilet="toilet", bath="toilet"),
    13: dict(bed="bed", desk="bed", kitchen="main", table="main", tv="tv", toilet="toilet", bath="toilet"),
    14: dict(bed="bed", desk="bed", kitchen="living", table="living", tv="tv", toilet="toilet", bath="toilet"),
    15: dict(bed="living", desk="living", kitchen="kitchen", table="kitchen", tv="tv", toilet="toilet",
             bath="toilet"),
    16: dict(bed="bed", desk="bed", kitchen="kitchen", table="kitchen", tv="tv", toilet="toilet",
             bath="toilet"),
    17: dict(bed="bed", bed2="main", pool="main", kitchen="kitchen", table="main", tv="main", toilet="bath",
             bath="bath"),
}

# Where the plan once put pieces whose walls were later moved round them, in layout units: they stay put.
PINNED = {
    # The first rooms' tables stand clear of the toilet's sink and mirror in front of them.
    2: dict(table=(-420, 150)),
    3: dict(table=(-110, -60)),
    11: dict(bed=(-85, -258), kitchen=(-462, 148), toilet=(0, 300), bath=(130, 292), tv=(-230, 140), desk=(180, -220)),
    12: dict(bed=(-395, 102), kitchen=(-95, -262), toilet=(90, 270), bath=(260, 262), tv=(-150, 80), desk=(-40, 100)),
    15: dict(bed=(-715, 302), kitchen=(-322, 288), toilet=(80, 70), bath=(230, 62), tv=(-520, -135), desk=(-530, 340)),
}

# Pose positions that are fixed, in pose units, by tier.
FIXED = {
    1: dict(toilet={1: (-114.8, 46.5), 2: (-115, 51), 3: (-115, 51)}, kitchen={0: (-75.5, 39.5)},
            bed={1: (-33.5, 29.8), 2: (-32.7, 35.7), 3: (-33.9, 35.4)},
            desk={1: (-25.34, -7.66), 2: (-30.69, -7.16), 3: (-30.69, -7.16)}, table={3: (-78.1, 25.3)}),
    8: dict(bath={1: (6.8, -58.16), 2: (6.8, -59.2), 3: (6.8, -59.2), 4: (6.8, -58.16)},
            tv={1: (-111.74, -25.81), 2: (-102.51, -25.81), 3: (-102.51, -25.81), 4: (-111.74, -25.81)}),
    9: dict(bath={1: (29.6, -3.8), 2: (35.2, -5.9), 3: (35.7, -6.96), 4: (44.9, -5.9)}),
    16: dict(kitchen={1: (-182.4, 88.8)}, desk={1: (6.8, 24.6)}),
    17: dict(toilet={1: (38.5, 110.5), 2: (25.8, 113.8), 3: (25.8, 113.8), 4: (25.8, 113.8)},
             table={1: (43.1, 30.4), 2: (34.61, 15.64), 3: (34.61, 15.64), 4: (34.61, 15.64)},
             bed={1: (-93.9, 59.9), 2: (-91.8, 38.5), 3: (-91.8, 38.5), 4: (-91.8, 38.5)},
             bed2={0: (61.1, -79.7)}, pool={0: (-28, -49.6)},
             bath={1: (-20, 95), 2: (-34.2, 93.8), 3: (-25.8, 93.8), 4: (-25.8, 93.8)},
             tv={1: (-128.7, -31.9), 2: (-116.9, -32.6), 3: (-116.9, -32.6), 4: (-122.92, -33.58)}),
}

# The pose groups of each routine: level groups (from, to) with "*" marking the fallback, "one" a single
# position, "only" groups without a fallback. Room 17's bath serves every tier from 3 up.
SHAPES = {
    1: dict(toilet="1/2-3*", kitchen="one", bed="1/2/3", desk="1/2-3*", table="3"),
    2: dict(toilet="1-3*/4", kitchen="1/2-4*", bed="1-3*/4", desk="1/2-3/4", table="one"),
    3: dict(toilet="one", kitchen="one", bed="1/2-3/4", desk="one", table="one", bath="one"),
    4: dict(toilet="1/2-4*", kitchen="one", bed="1-2/3/4", desk="1-3*/4", table="one", bath="1/2-4*"),
    5: dict(toilet="1/2-4*", kitchen="one", bed="one", desk="1/2-4*", table="one", bath="1/2-4*"),
    6: dict(toilet="one", kitchen="one", bed="1/2-4*", desk="1/2-4*", table="one", bath="1/2-4*"),
    7: dict(toilet="one", kitchen="1/2/3-4", bed="one", desk="1-3*/4", table="one", bath="1/2-4*"),
    8: dict(toilet="one", kitchen="one", bed="one", desk="1/2-4*", table="one", bath="1,4/2-3",
            tv="1,4/2-3*"),
    9: dict(toilet="one", kitchen="one", bed="1-2/3-4*", desk="one", table="one", bath="1/2/3/4", tv="one"),
    10: dict(toilet="one", kitchen="1/2/3/4", bed="one", desk="one", table="one", bath="1/2-4*", tv="one"),
    11: dict(toilet="one", kitchen="one", bed="one", desk="1/2-4*", bath="1/2-4*", tv="1-3*/4"),
    12: dict(toilet="1/2-4*", kitchen="one", bed="1/2-4*", desk="1/2-4*", bath="1/2-4*", tv="one"),
    13: dict(toilet="1/2-4*", kitchen="1/2-4*", bed="1/2-4*", desk="1/2-4*", bath="1/2-3/4", tv="1/2-4*"),
    14: dict(toilet="one", kitchen="1-3*/4", bed="1/2/3/4", desk="1/2-3/4", bath="1/2/3-4", tv="1/2/3/4"),
    15: dict(toilet="one", kitchen="one", bed="1/2/3/4", desk="1/2/3-4", bath="1/2-4*", tv="1/2/3/4"),
    16: dict(toilet="one", kitchen="1", bed="1/2-4*", desk="1", table="one", bath="1/2-3/4", tv="1/2/3/4"),
    17: dict(toilet="1/2-4*", bed="1/2-4*", bed2="one", pool="one", table="1/2-4*", bath="1/2/3-99",
             tv="1/2-3/4"),
}

# How each kind sits: its picture's size, the pose's place relative to the piece, and the solid footprint.
# (width, height, piece centre from the pose, footprint centre from the pose, footprint size)
KINDS = {
    "bed": (140, 210, (0, 10), (0, 5), (130, 186)),
    "bed2": (180, 210, (0, 10), (0, 5), (170, 186)),
    "desk": (150, 130, (0, -45), (0, -62), (140, 64)),
    "kitchen": (200, 150, (0, 55), (0, 62), (196, 100)),
    "table": (150, 130, (0, -40), (0, -46), (120, 70)),
    "toilet": (110, 90, (0, 5), (0, 0), (60, 60)),
    "bath": (160, 120, (0, 0), (0, -4), (140, 84)),
    "tv": (170, 120, (0, 95), (0, 92), (160, 56)),
    "pool": (260, 160, (0, 0), (0, 0), (240, 140)),
}
# Narrower footprints where a doorway's target stands close by.
FOOTPRINTS = {(8, "bath"): ((0, 24), (50, 30)), (12, "kitchen"): ((0, 62), (110, 100))}

# The mishaps hidden in pieces: (event, house, line, line level, prop). Each sits on the tier of that house
# whose template shows the level, as a small prop that hints at what is about to go wrong.
HOTSPOTS = [
    (1, 1, "Bed", 1, "🪳"), (7, 1, "Kitchen", 2, "💧"), (4, 2, "Kitchen", 3, "🍜"), (50, 2, "Toilet", 3, "🐀"),
    (33, 2, "Kitchen", 4, "🔥"), (26, 3, "Toilet", 6, "♨️"), (31, 3, "Bed", 8, "🪜"), (13, 4, "Bed", 9, "🪣"),
    (22, 4, "Kitchen", 10, "🥚"), (5, 4, "Kitchen", 11, "🥛"), (47, 5, "Toilet", 12, "🧼"), (3, 5, "Bed", 13, "💡"),
    (27, 5, "Bed", 14, "💆"), (17, 6, "Toilet", 15, "🪠"), (29, 6, "Kitchen", 16, "🌭"), (25, 6, "Kitchen", 17, "🧊"),
    (58, 7, "Bed", 18, "💨"), (52, 7, "Bed", 19, "⛈️"), (54, 7, "Kitchen", 19, "🍲"), (51, 7, "Toilet", 20, "🫧"),
    (30, 8, "Bed", 21, "💦"), (32, 8, "Kitchen", 22, "🎂"), (55, 8, "Bed", 23, "🛋️"), (56, 8, "Toilet", 23, "🚿"),
    (46, 9, "Kitchen", 25, "🍳"), (43, 9, "Bed", 26, "🤖"), (59, 10, "Bed", 27, "💤"), (57, 10, "Bed", 28, "📱"),
    (53, 10, "Kitchen", 29, "🍦"), (40, 13, "Bed", 36, "🌬️"),
]
HOTSPOT_SIZE = 20  # pose units: about a person's head and shoulders, easy to hit


def tier_of_level(house, level):
    return level + 1 if house == 1 else level - (3 * house - 5)


def hotspot_objects(house, tier, line, main):
    """The mishap props of one template, on the top corner of its main piece away from the wall."""
    out = []
    w, h = piece_size(house, tier, main)
    for event, hh, ll, level, prop in HOTSPOTS:
        if hh != house or ll != line or tier_of_level(house, level) != tier:
            continue
        pos = (w / POSE_SCALE / 2 - HOTSPOT_SIZE / 2, h / POSE_SCALE / 2 - HOTSPOT_SIZE * 0.3)
        out.append(f'    <object name="Death_{event}" pos="{xy(pos)}" size="{HOTSPOT_SIZE},{HOTSPOT_SIZE}">'
                   f'<Image sprite="emoji/{prop}"/><Button onclick="SubFurnbtn::Death_{event}"/>'
                   '<Animator controller="bob"/></object>')
    return out


LINES = {"Bed": ["bed", "desk", "pool", "bed2"], "Kitchen": ["kitchen", "table", "tv"], "Toilet": ["toilet", "bath"]}
ROUTINE_HOUSES = {"toilet": range(1, 18), "kitchen": range(1, 17), "bed": range(1, 18), "bed2": [17],
                  "desk": range(1, 17), "pool": [17], "table": [*range(1, 11), 16, 17], "bath": range(3, 18),
                  "tv": range(8, 18)}
ROUTINE_SUFFIX = {"pool": "waterpool"}
HOTSPOT = {"bed": "Bed", "bed2": "Bed2", "desk": "Desk", "pool": "Water_pool", "kitchen": "Kitchen",
           "table": "Table", "tv": "TV", "toilet": "Toilet", "bath": "Bath"}


def tiers(house):
    return range(1, 4) if house == 1 else range(1, 5)


# The pieces each house stands, at every tier of its lines. A house without a pose routine for a kind still
# has its piece: the use runs there without the posed figure. The small first rooms have no bath, and the
# island's pool takes the desk's place.
PIECE_HOUSES = {"bed": range(1, 18), "bed2": [17], "desk": range(1, 17), "pool": [17], "kitchen": range(1, 18),
                "table": range(1, 18), "toilet": range(1, 18), "bath": range(3, 18), "tv": range(1, 18)}


def kinds_of(house):
    return [kind for kind in KINDS if house in PIECE_HOUSES[kind]]


def has_routine(house, kind):
    return house in ROUTINE_HOUSES[kind]


def parse_shape(text):
    """[(from, to, fallback)] for a shape cell."""
    if text == "one":
        return [(0, 0, True)]
    groups = []
    for part in text.split("/"):
        fallback = part.endswith("*")
        part = part.rstrip("*")
        for piece in part.split(","):
            a, _, b = piece.partition("-")
            groups.append((int(a), int(b or a), fallback))
    return groups


# ---- geometry

def inside(rect, p, pad=0):
    x0, y0, x1, y1 = rect
    return x0 + pad <= p[0] <= x1 - pad and y0 + pad <= p[1] <= y1 - pad


def overlap(a, b, margin=0):
    return not (a[2] + margin <= b[0] or b[2] + margin <= a[0] or a[3] + margin <= b[1] or b[3] + margin <= a[1])


def circle_hits(rect, p, radius):
    cx = min(max(p[0], rect[0]), rect[2])
    cy = min(max(p[1], rect[1]), rect[3])
    return math.hypot(p[0] - cx, p[1] - cy) < radius


def box(centre, size):
    return (centre[0] - size[0] / 2, centre[1] - size[1] / 2, centre[0] + size[0] / 2, centre[1] + size[1] / 2)


def room_named(house, rect):
    return next(name for name, rects in HOUSES[house]["rooms"].items() if rect in rects)


def room_of(house, p):
    for name, rects in HOUSES[house]["rooms"].items():
        for rect in rects:
            if inside(rect, p):
                return name, rect
    return None, None


def door_triggers(house):
    """{trigger name: rect} for every doorway of the house."""
    out = {}
    for h, name, in_target, out_target, pet_in, pet_out in DOORS:
        if h != house:
            continue
        in_room, in_side, out_room, out_side = HOUSES[house]["doors"][name]
        # The _In trigger stands where _Out lands, and the other way round.
        for trigger, land, side, room in ((f"Room{house}_{name}_Potal_In", out_target, in_side, in_room),
                                          (f"Room{house}_{name}_Potal_Out", in_target, out_side, out_room)):
            found, rect = room_of(house, land)
            if found != room:
                raise SystemExit(f"house {house}: {trigger}'s landing {land} is not in room {room}")
            out[trigger] = shrink(band(rect, side, land), side, keep_out(house))
    return out


def shrink(rect, side, points):
    """Makes a trigger shallower until it stays clear of every point that must be free."""
    x0, y0, x1, y1 = rect
    for depth in range(BAND, 5, -1):
        if side == "l":
            cand = (x0, y0, x0 + depth, y1)
        elif side == "r":
            cand = (x1 - depth, y0, x1, y1)
        elif side == "b":
            cand = (x0, y0, x1, y0 + depth)
        else:
            cand = (x0, y1 - depth, x1, y1)
        # The physics adds a thin skin around every shape, so a trigger keeps a few units more away.
        if not any(circle_hits(cand, p, rad + SKIN) for p, rad in points):
            return cand
    return cand


def band(rect, side, near):
    x0, y0, x1, y1 = rect
    half = 45
    if side in "lr":
        lo, hi = max(y0, near[1] - half), min(y1, near[1] + half)
        return (x0, lo, x0 + BAND, hi) if side == "l" else (x1 - BAND, lo, x1, hi)
    lo, hi = max(x0, near[0] - half), min(x1, near[0] + half)
    return (lo, y0, hi, y0 + BAND) if side == "b" else (lo, y1 - BAND, hi, y1)


def keep_out(house):
    """Points that must stay on free floor: starts and every doorway target, with the body's reach."""
    pts = [(STARTS[house], PERSON), (CHILD_STARTS[house], PERSON), (LOVER_STARTS[house], PERSON),
           (PET_SPAWNS[house], PET)]
    if house == 1:
        pts.append((PET_SPAWN_UNSET, PET))  # a save without a house level places the pet here
    for h, _, a, b, pa, pb in DOORS:
        if h == house:
            pts += [(a, PERSON), (b, PERSON), (pa, PET), (pb, PET)]
    return pts


def joined(house, name):
    """The rectangles a room's walls give way to: its own and those of the rooms open to it."""
    out = list(HOUSES[house]["rooms"][name])
    for a, b in HOUSES[house].get("open", []):
        if name in (a, b):
            out += HOUSES[house]["rooms"][b if name == a else a]
    return out


def sides(rect):
    """Each side of a rectangle: (from, to, where, whether it runs across)."""
    x0, y0, x1, y1 = rect
    return {"t": (x0, x1, y1, True), "b": (x0, x1, y0, True), "l": (y0, y1, x0, False), "r": (y0, y1, x1, False)}


def wall_spans(house, name, rect):
    """{side: [(from, to)]}: where each side of one of a room's rectangles has a wall."""
    near = joined(house, name)
    return {side: open_spans(near, rect, side, lo, hi, at) for side, (lo, hi, at, _) in sides(rect).items()}


def walled(spans, at):
    return any(a <= at <= b for a, b in spans)


def turns(house, side_spans, at, corner):
    """Whether a wall reaches round a corner to meet the side wall: only where that side wall stands and the
    corner's square is on no floor, so that no stub is left in a room."""
    floors = (rect for rects in HOUSES[house]["rooms"].values() for rect in rects)
    return walled(side_spans, at) and not any(overlap(corner, rect, -0.5) for rect in floors)


def walls(house):
    """Solid wall rectangles around every room, open where two rectangles of one room meet."""
    out = []
    for name, rects in HOUSES[house]["rooms"].items():
        for rect in rects:
            x0, y0, x1, y1 = rect
            spans = wall_spans(house, name, rect)
            for side, (lo, hi, at, horizontal) in sides(rect).items():
                for a, b in spans[side]:
                    if horizontal:
                        yy = (at, at + WALL) if side == "t" else (at - WALL, at)
                        left = a == x0 and turns(house, spans["l"], at, (a - WALL, yy[0], a, yy[1]))
                        right = b == x1 and turns(house, spans["r"], at, (b, yy[0], b + WALL, yy[1]))
                        out.append((a - (WALL if left else 0), yy[0], b + (WALL if right else 0), yy[1]))
                    else:
                        xx = (at - WALL, at) if side == "l" else (at, at + WALL)
                        out.append((xx[0], a, xx[1], b))
    return out


def back_wall_height(house, name, y1, a, b):
    """How high a back wall stands below its cap: a half wall where a piece of the room behind it stands so
    close that the full wall, drawn beneath the piece, would seem to run through it. Too close for even a half
    wall, the wall stays whole."""
    top = BACK_WALL + CAP
    for kind, poses in place(house).items():
        if PLACES[house][kind] == name:
            continue
        for tier, pose in poses.items():
            ax0, ay0, ax1, _ = art_box(house, kind, pose, tier)
            if ax0 < b + 2 and ax1 > a - 2 and y1 < ay0 < y1 + top:
                top = ay0 - y1
    return top - CAP if top - CAP >= HALF_WALL else BACK_WALL


def open_spans(rects, rect, side, lo, hi, at):
    """The parts of one side of `rect` that no other rectangle of the room continues."""
    cuts = []
    for other in rects:
        if other is rect:
            continue
        ox0, oy0, ox1, oy1 = other
        if side == "t" and oy0 == at:
            cuts.append((ox0, ox1))
        if side == "b" and oy1 == at:
            cuts.append((ox0, ox1))
        if side == "l" and ox1 == at:
            cuts.append((oy0, oy1))
        if side == "r" and ox0 == at:
            cuts.append((oy0, oy1))
    spans = [(lo, hi)]
    for c0, c1 in cuts:
        nxt = []
        for a, b in spans:
            if c1 <= a or c0 >= b:
                nxt.append((a, b))
                continue
            if a < c0:
                nxt.append((a, c0))
            if c1 < b:
                nxt.append((c1, b))
        spans = nxt
    return [s for s in spans if s[1] - s[0] > 1]


def bounds(house):
    xs, ys = [], []
    for rects in HOUSES[house]["rooms"].values():
        for x0, y0, x1, y1 in rects:
            xs += [x0 - WALL, x1 + WALL]
            ys += [y0 - WALL, y1 + BACK_WALL + 14]
    return (min(xs), min(ys), max(xs), max(ys))


# ---- placing the pieces

def footprint(house, kind, pose):
    fc, fs = footprint_shape(house, kind)
    return box((pose[0] + fc[0], pose[1] + fc[1]), fs)


def art_box(house, kind, pose, tier=4):
    w, h = piece_size(house, tier, kind)
    _, _, pc, _, _ = KINDS[kind]
    return box((pose[0] + pc[0], pose[1] + pc[1]), (w, h))


def footprint_shape(house, kind):
    _, _, _, fc, fs = KINDS[kind]
    return FOOTPRINTS.get((house, kind), (fc, fs))


def fixed_poses(house, kind):
    fixed = FIXED.get(house, {}).get(kind)
    if not fixed:
        return None
    out = {}
    for t in tiers(house):
        # A tier with no pose of its own keeps the piece where the nearest fixed tier has it.
        p = fixed.get(t, fixed.get(0))
        if p is None:
            p = fixed[min(fixed, key=lambda k: abs(k - t))]
        out[t] = to_layout(*p)
    return out


PLACED = {}  # each house's placement, made once from its plan, before the plan's outer walls move out


def place(house):
    """{kind: {tier: pose position in layout units}} for every piece of the house."""
    if house not in PLACED:
        PLACED[house] = place_pieces(house)
    return PLACED[house]


def place_pieces(house):
    triggers = list(door_triggers(house).values())
    points = keep_out(house)
    taken = []
    arts = []
    placed = {}
    kinds = kinds_of(house)
    for kind in kinds:
        poses = fixed_poses(house, kind)
        if poses:
            placed[kind] = poses
            taken += [footprint(house, kind, p) for p in poses.values()]
            arts += [art_box(house, kind, p) for p in poses.values()]
    order = ["bed", "kitchen", "toilet", "bath", "tv", "desk", "table", "pool", "bed2"]
    # Pieces without a pose routine of their own take what floor the others leave.
    later = [k for k in kinds if k not in placed]
    for kind in sorted(later, key=lambda k: (not has_routine(house, k), order.index(k))):
        room = PLACES[house][kind]
        pose = PINNED.get(house, {}).get(kind)
        pose = pose or find_spot(house, kind, HOUSES[house]["rooms"][room], taken, triggers, points, arts,
                                 has_routine(house, kind))
        if pose is None:
            raise SystemExit(f"house {house}: no room for the {kind} in {room}")
        placed[kind] = {t: pose for t in tiers(house)}
        taken.append(footprint(house, kind, pose))
        arts.append(art_box(house, kind, pose))
    return placed


def find_spot(house, kind, rects, taken, triggers, points, arts=(), posed=True):
    fc, fs = footprint_shape(house, kind)
    best, best_score = None, None
    for rect in rects:
        x0, y0, x1, y1 = rect
        # A seated pose sits above its piece, so those pieces leave room for the figure below the wall.
        clear = 90 if fc[1] < -20 else 0
        for row in range(0, 14):
            top = y1 - clear - row * 20
            cy = top - fs[1] / 2
            if cy - fs[1] / 2 < y0:
                break
            x = x0 + fs[0] / 2
            while x + fs[0] / 2 <= x1:
                fp = box((x, cy), fs)
                pose = (x - fc[0], cy - fc[1])
                # Where a figure is posed, it stands on the room's floor; a piece nobody poses at needs
                # only its own footprint there.
                ok = not posed or any(inside(rr, pose, 30) for rr in rects) or kind.startswith("bed")
                ok = ok and all(not overlap(fp, t, 10) for t in taken) and all(not overlap(fp, t, 14) for t in triggers)
                ok = ok and all(not circle_hits(fp, p, rad + 6) for p, rad in points)
                ok = ok and all(not overlap(art_box(house, kind, pose), a, -40) for a in arts)
                if ok:
                    near = min([math.hypot(x - (t[0] + t[2]) / 2, cy - (t[1] + t[3]) / 2) for t in taken] or [999])
                    score = (-row, min(near, 400))
                    if best_score is None or score > best_score:
                        best, best_score = (x - fc[0], cy - fc[1]), score
                x += 10
        if best is not None:
            return best
    return best


def widen_outer_walls(house):
    """Moves an outer wall out where a piece's picture would reach past it, so that the picture lies at most
    LEAN over the wall. Pieces stay where the plan put them; a wall with a doorway or another room close
    behind it stays too. The gap this leaves beside a piece is narrower than a person."""
    placed = place(house)
    rooms = HOUSES[house]["rooms"]
    growth = {}
    for kind, poses in placed.items():
        for tier, pose in poses.items():
            fp = footprint(house, kind, pose)
            name, rect = room_of(house, ((fp[0] + fp[2]) / 2, (fp[1] + fp[3]) / 2))
            if not rect:
                continue
            art = art_box(house, kind, pose, tier)
            for side, reach in (("l", rect[0] - art[0]), ("r", art[2] - rect[2]), ("b", rect[1] - art[1])):
                key = (name, rooms[name].index(rect), side)
                if reach > LEAN:
                    growth[key] = max(growth.get(key, 0), math.ceil(reach - LEAN))
    for (name, index, side), amount in growth.items():
        x0, y0, x1, y1 = rect = rooms[name][index]
        reach = amount + WALL + 2
        behind = {"l": (x0 - reach, y0, x0, y1), "r": (x1, y0, x1 + reach, y1), "b": (x0, y0 - reach, x1, y0)}[side]
        crowded = any(other is not rect and overlap(behind, other, -0.5) for rs in rooms.values() for other in rs)
        doorway = any((name, side) in ((a, a_side), (b, b_side))
                      for a, a_side, b, b_side in HOUSES[house]["doors"].values())
        if crowded or doorway:
            continue
        rooms[name][index] = {"l": (x0 - amount, y0, x1, y1), "r": (x0, y0, x1 + amount, y1),
                              "b": (x0, y0 - amount, x1, y1)}[side]


def check(house, placed):
    triggers = door_triggers(house)
    solids = walls(house) + [footprint(house, k, p) for k, ps in placed.items() for p in ps.values()]
    problems = []
    for p, rad in keep_out(house):
        name, _ = room_of(house, p)
        if not name:
            problems.append(f"{p} is on no floor")
        for tn, t in triggers.items():
            if circle_hits(t, p, rad + SKIN):
                problems.append(f"{p} touches {tn}")
        for s in solids:
            if circle_hits(s, p, rad):
                problems.append(f"{p} touches a solid {tuple(round(v) for v in s)}")
    if problems:
        raise SystemExit(f"house {house}:\n  " + "\n  ".join(problems))




# ---- how each house looks: outside, floor and wall (part, colour a, colour b), furniture palette
# (wood, fabric, accent), and what decorates it. The houses climb from a damp ground-floor room to an island.

THEMES = {
    1: dict(out=None, floor=("concrete", "#cdbfa8", "#b3a48c"), wall=("plain", "#e8dcc4", "#b3a48c"),
            wood="#a9825e", cloth="#8fa6b8", accent="#c9b79c", decor=["window", "cobweb", "boxes", "door", "roll", "lived"]),
    2: dict(out=None, floor=("concrete", "#d9c9ae", "#bca98d"), wall=("plain", "#efe2c9", "#c7b08f"),
            wood="#b78a5e", cloth="#9cb8cf", accent="#d9c27a", decor=["window", "boxes"]),
    3: dict(out=None, floor=("tiles", "#e6d6b8", "#cbb896"), wall=("plain", "#f3e6cc", "#caa27a"),
            wood="#c08e5c", cloth="#7fb2e5", accent="#ffbf0f", decor=["window", "plant"]),
    4: dict(out=None, floor=("tiles", "#f2e4c8", "#d8c39e"), wall=("panel", "#fbf0d8", "#d9b98a"),
            wood="#c98e5a", cloth="#f29fb5", accent="#ffbf0f", decor=["window", "plant", "shelf"]),
    5: dict(out=None, floor=("carpet", "#cfe3d2", "#b4cfb8"), wall=("panel", "#fdf3de", "#8fb89a"),
            wood="#b9855a", cloth="#6fb7a8", accent="#ffbf0f", decor=["window", "plant", "painting", "shelf"]),
    6: dict(out="lawn", floor=("carpet", "#e9d6bd", "#d3bc9c"), wall=("brick", "#e7b59a", "#c98e73"),
            wood="#a8744b", cloth="#e98f5a", accent="#ffd166", decor=["window", "plant", "sofa"]),
    7: dict(out="lawn", floor=("carpet", "#dcd2ea", "#c4b7dc"), wall=("plain", "#f4ecf9", "#b7a4d4"),
            wood="#b07f56", cloth="#9a7fd1", accent="#ffd166", decor=["window", "plant", "sofa", "painting"]),
    8: dict(out=None, floor=("tiles", "#f0e2cf", "#d6c2a4"), wall=("panel", "#fff4e2", "#e0a96d"),
            wood="#d09a63", cloth="#5aa7e6", accent="#ffbf0f", decor=["window", "plant", "sofa", "shelf"]),
    9: dict(out=None, floor=("marble", "#efe9e1", "#d6cfc4"), wall=("panel", "#f7f2ea", "#9aa8b8"),
            wood="#8c6a4f", cloth="#4f8fc9", accent="#e3c26a", decor=["window", "plant", "sofa", "painting", "shelf"]),
    10: dict(out=None, floor=("marble", "#f4efe6", "#ddd3c4"), wall=("stone", "#f1e7d6", "#cdbb9c"),
             wood="#7b5a43", cloth="#2f9c8f", accent="#e3c26a", decor=["window", "plant", "sofa", "painting", "chandelier"]),
    11: dict(out="sky", floor=("marble", "#f6f2ec", "#dcd5ca"), wall=("glass", "#cfe8f5", "#9ccbe6"),
             wood="#6e4f3b", cloth="#3b6fb6", accent="#f2c14e", decor=["plant", "sofa", "painting", "chandelier"]),
    12: dict(out="lawn", floor=("deck", "#d9b48a", "#b98f66"), wall=("panel", "#fff6e8", "#7a9a7e"),
             wood="#7a5238", cloth="#c2574f", accent="#f2c14e", decor=["window", "plant", "sofa", "shelf", "painting"]),
    13: dict(out="sky", floor=("deck", "#e4c39c", "#c4a078"), wall=("glass", "#d7eef8", "#a3d2ea"),
             wood="#6a4532", cloth="#8f4fa8", accent="#f2c14e", decor=["plant", "sofa", "painting", "chandelier", "shelf"]),
    14: dict(out="lawn", floor=("deck", "#caa27a", "#a97f58"), wall=("brick", "#f0d3b8", "#cf9f7c"),
             wood="#5e3e2c", cloth="#2f7d5b", accent="#f2c14e", decor=["window", "plant", "sofa", "painting", "shelf", "chandelier"]),
    15: dict(out="lawn", floor=("marble", "#fbf3e0", "#e6d3a8"), wall=("stone", "#f5e6c4", "#d9bd7e"),
             wood="#7a4a2a", cloth="#b0303a", accent="#f5c542", decor=["window", "plant", "sofa", "painting", "chandelier", "shelf"]),
    16: dict(out="stone", floor=("stone", "#d8d2c6", "#b4ab9b"), wall=("stone", "#bfb6a6", "#958b79"),
             wood="#4e3322", cloth="#6a2a5e", accent="#f5c542", decor=["window", "painting", "chandelier", "shelf", "plant", "sofa"]),
    17: dict(out="sea", floor=("deck", "#e9cda4", "#caa77c"), wall=("panel", "#fffaf0", "#7fc3d9"),
             wood="#8a5a3c", cloth="#3fa7c9", accent="#ffbf0f", decor=["plant", "sofa", "painting", "chandelier", "parasol", "palm"]),
}
OUTSIDE = {"lawn": ("lawn", "#a9d88a", "#86bd69"), "sky": ("sea", "#bfe3f2", "#fffaf0"),
           "stone": ("stone", "#9d9586", "#7e7667"), "sea": ("sea", "#5ec8e8", "#c8f0fb")}


# ---- writing

def xml_attr(**kw):
    return " ".join(f'{k}="{v}"' for k, v in kw.items() if v is not None)


class Picture:
    """A picture in layout units over a frame whose top-left is (left, top) in layout coordinates."""

    def __init__(self, name, size, left, top):
        self.name, self.size, self.left, self.top = name, size, left, top
        self.parts = []

    def part(self, src, x0, y0, x1, y1, **colours):
        # x0..x1, y0..y1 in layout units, y up
        self.parts.append(f'    <part {xml_attr(src=src, x=r(x0 - self.left), y=r(self.top - y1), w=r(x1 - x0), h=r(y1 - y0), **colours)}/>')

    def text(self):
        body = "\n".join(self.parts)
        return f'  <picture name="{self.name}" size="{r(self.size[0])} {r(self.size[1])}">\n{body}\n  </picture>'


def darker(hex_colour, k=0.3):
    ink = (0x4a, 0x34, 0x28)
    c = [int(hex_colour[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(v + (i - v) * k):02x}" for v, i in zip(c, ink))


def house_frame(house):
    x0, y0, x1, y1 = bounds(house)
    # A piece that stands out past a wall stays in view.
    for kind, poses in place(house).items():
        for tier, pose in poses.items():
            ax0, ay0, ax1, ay1 = art_box(house, kind, pose, tier)
            x0, y0, x1, y1 = min(x0, ax0 - 6), min(y0, ay0 - 6), max(x1, ax1 + 6), max(y1, ay1 + 6)
    out = THEMES[house]["out"]
    if out:
        # The island gets open water all round, on the sides as wide as the picture allows.
        side = min(100, (PICTURE[0] - (x1 - x0)) / 2 - 4) if out == "sea" else 40
        top, bottom = (60, 60) if out == "sea" else (30, 40)
        x0, y0, x1, y1 = x0 - side, y0 - bottom, x1 + side, y1 + top
    return (x0, y0, x1, y1)


def sea(pic, x0, y0, x1, y1, a, b):
    """Open water in tiles about 350 wide, so that the waves keep their size on any stretch of sea."""
    nx, ny = max(1, round((x1 - x0) / 350)), max(1, round((y1 - y0) / 260))
    w, h = (x1 - x0) / nx, (y1 - y0) / ny
    for i in range(nx):
        for j in range(ny):
            pic.part("home/structure#sea", x0 + i * w, y0 + j * h, x0 + (i + 1) * w, y0 + (j + 1) * h, a=a, c=b)


def background(house, placed):
    theme = THEMES[house]
    fx0, fy0, fx1, fy1 = house_frame(house)
    cx, cy = (fx0 + fx1) / 2, (fy0 + fy1) / 2
    pic = Picture(f"home/room/{house}", PICTURE, cx - PICTURE[0] / 2, cy + PICTURE[1] / 2)
    if theme["out"]:
        kind, a, b = OUTSIDE[theme["out"]]
        if theme["out"] == "sea":
            # Water all round, a strip of beach, and a garden of its own between the villa's wings.
            sea(pic, fx0, fy0, fx1, fy1, a, b)
            bx0, by0, bx1, by1 = bounds(house)
            pic.part("home/structure#sand", bx0 - 26, by0 - 26, bx1 + 26, by1 + 22, a="#f4e0b5", b="#e0c793")
            pic.part("home/structure#lawn", bx0 - 4, by0 - 4, bx1 + 4, by1 + 2, a="#9fd884", b="#7cbf64")
        else:
            pic.part(f"home/structure#{kind}", fx0, fy0, fx1, fy1, a=a, b=b)
        if theme["out"] == "sky":
            for x, y in ((fx0 + 60, fy1 - 80), (fx1 - 200, fy0 + 90)):
                pic.part("scenery/cloud", x, y - 50, x + 140, y + 30)
    rooms = HOUSES[house]["rooms"]
    floor, fa, fb = theme["floor"]
    wall, wa, wb = theme["wall"]
    cap = darker(theme["wood"], 0.35)
    for rects in rooms.values():
        for x0, y0, x1, y1 in rects:
            pic.part(f"home/structure#{floor}", x0, y0, x1, y1, a=fa, b=fb)
    segments = []
    for name, rects in rooms.items():
        for rect in rects:
            for a, b in wall_spans(house, name, rect)["t"]:
                segments.append((rect[3], a, b, rect))
    # A lowered back wall is a half wall, open above: its doorways are mats on the floor, not door frames.
    heights = {seg: back_wall_height(house, room_named(house, seg[3]), *seg[:3]) for seg in segments}
    segments = [seg for seg in segments if heights[seg] >= BACK_WALL - DOOR_HEADROOM]
    triggers = door_triggers(house)
    for seg in sorted(heights, reverse=True):
        y1, a, b, rect = seg
        h = heights[seg]
        pic.part(f"home/structure#{wall}", a, y1, b, y1 + h, a=wa, b=wb)
        pic.part("home/structure#cap", a - 2, y1 + h, b + 2, y1 + h + CAP, a=cap)
        for mid, _ in back_doorways(house, [seg] if seg in segments else []):
            pic.part("home/decor#doorway", mid - 40, y1 - 4, mid + 40, y1 + h - 6, a=theme["wood"])
    for name, rects in rooms.items():
        for rect in rects:
            x0, y0, x1, y1 = rect
            spans = wall_spans(house, name, rect)
            for side in "lrb":
                for a, b in spans[side]:
                    if side == "b":
                        left = WALL if a == x0 and turns(house, spans["l"], y0, (a - WALL, y0 - WALL, a, y0)) else 0
                        right = WALL if b == x1 and turns(house, spans["r"], y0, (b, y0 - WALL, b + WALL, y0)) else 0
                        pic.part("home/structure#cap", a - left, y0 - WALL, b + right, y0, a=cap)
                        continue
                    x = x0 if side == "l" else x1
                    # A side wall runs down to the front wall and up to the top of the back wall it meets.
                    xa = x0 - WALL if side == "l" else x1
                    low = WALL if a == y0 and turns(house, spans["b"], x, (xa, y0 - WALL, xa + WALL, y0)) else 0
                    high = 0
                    for ta, tb in spans["t"]:
                        if b == y1 and ta <= x <= tb:
                            high = heights[(y1, ta, tb, rect)] + CAP
                    pic.part("home/structure#cap", xa, a - low, xa + WALL, b + high, a=cap)
    for name, t in triggers.items():
        if abs(t[3] - t[1]) < 30 and abs(t[2] - t[0]) > 40 and not any(abs(t[3] - s[0]) < 1 for s in segments):
            mid = (t[0] + t[2]) / 2
            pic.part("props/doormat", mid - 40, t[1] - 4, mid + 40, t[1] + 22)
        elif abs(t[2] - t[0]) < 30:
            mid = (t[1] + t[3]) / 2
            pic.part("props/doormat", t[0] - 8, mid - 30, t[2] + 8, mid + 30, a=theme["accent"])
    decorate(pic, house, placed, segments)
    return pic


WALL_HUNG = ("kitchen", "toilet")  # the pieces whose pictures hang things on the wall behind them
# The pictures hung on a back wall: half their width, and how high their bottom and top are above the floor.
WALL_DECOR = {"window": (60, 14, 86), "painting": (40, 22, 80), "shelf": (36, 8, 88),
              "chandelier": (50, 40, BACK_WALL + 10)}


def wall_decor(pic, theme, item, rect):
    if item == "window":
        pic.part("home/decor#window", *rect, a=theme["wood"], b="#bfe3f2")
    elif item == "painting":
        pic.part("home/decor#painting", *rect, a=theme["wood"], b="#9fd3b5", d=theme["accent"])
    elif item == "shelf":
        pic.part("home/decor#shelf", *rect, a=theme["wood"], b=theme["cloth"], c=theme["accent"],
                 d=darker(theme["cloth"]))
    else:
        pic.part("home/decor#chandelier", *rect, d=theme["accent"])


def back_doorways(house, segments):
    """(x, y) of each doorway that opens in a back wall: the middle of its trigger and the wall's foot."""
    out = []
    for t in door_triggers(house).values():
        for y1, a, b, _ in segments:
            if abs(t[3] - y1) < 1 and a <= (t[0] + t[2]) / 2 <= b:
                out.append(((t[0] + t[2]) / 2, y1))
    return out


def decorate(pic, house, placed, segments):
    theme = THEMES[house]
    taken = [footprint(house, k, p) for k, ps in placed.items() for p in ps.values()]
    longest = sorted(segments, key=lambda s: s[2] - s[1], reverse=True)
    wall_items = [d for d in theme["decor"] if d in WALL_DECOR]
    # The quarter points of the three longest walls first, then, for what a piece hides, other points of every wall.
    spots = [(a + (b - a) * frac, y1) for y1, a, b, _ in longest[:3] for frac in (0.25, 0.5, 0.75)]
    spots += [(a + (b - a) * frac, y1) for y1, a, b, _ in longest for frac in (0.12, 0.38, 0.62, 0.88, 0.5)
              if (a + (b - a) * frac, y1) not in spots]
    # A picture on the wall keeps clear of doorways and of what the kitchen and the toilet of any tier hang on
    # the wall (tiles, racks, wall units, the hood, the mirror): other pieces only stand in front of a wall.
    blocked = [art_box(house, k, p, t) for k in WALL_HUNG if k in placed for t, p in placed[k].items()]
    blocked += [(x - 40, y1 - 4, x + 40, y1 + BACK_WALL) for x, y1 in back_doorways(house, segments)]
    for item in wall_items:
        half, low, high = WALL_DECOR[item]
        for x, y1 in spots:
            rect = (x - half, y1 + low, x + half, y1 + high)
            if not any(overlap(rect, b) for b in blocked):
                wall_decor(pic, theme, item, rect)
                spots.remove((x, y1))
                blocked.append(rect)
                break
    # A rug in the middle of each big room, where it does not lie under a piece.
    for rects in HOUSES[house]["rooms"].values():
        x0, y0, x1, y1 = max(rects, key=lambda q: (q[2] - q[0]) * (q[3] - q[1]))
        w, h = min(260, (x1 - x0) * 0.5), min(150, (y1 - y0) * 0.45)
        cx, cy = (x0 + x1) / 2, (y0 + y1) / 2 - 20
        rug = (cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2)
        if w > 120 and h > 70 and not any(overlap(rug, t) for t in taken):
            pic.part("rooms/rug", *rug, a=theme["accent"] if house > 2 else "#b8a58a")
    if "cobweb" in theme["decor"]:
        for y1, a, b, _ in longest[:1]:
            pic.part("home/decor#cobweb", a, y1 + BACK_WALL - 70, a + 70, y1 + BACK_WALL)
    if "boxes" in theme["decor"]:
        x0, y0, x1, y1 = HOUSES[house]["rooms"]["main"][0]
        box_rect = (x1 - 110, y0 + 4, x1 - 4, y0 + 120)
        if not any(overlap(box_rect, t) for t in taken):
            pic.part("home/decor#boxes", *box_rect, a="#d9b48a")
    if "door" in theme["decor"]:
        # The front door in the back wall's free stretch, or the house's only way out otherwise.
        y1, a, b, _ = longest[0]
        x = a + (b - a) * 0.88
        pic.part("home/decor#door", x - 34, y1 - 2, x + 34, y1 + BACK_WALL - 8, a=theme["wood"])
    if "roll" in theme["decor"]:
        # What the last tenant left: a rolled-up mattress in the front corner, on the floor, clear of every piece.
        x0, y0, x1, y1 = HOUSES[house]["rooms"]["main"][0]
        roll = (x0 + 10, y0 + 10, x0 + 130, y0 + 120)
        if not any(overlap(roll, t) for t in taken):
            pic.part("home/decor#roll", *roll, a="#c9b08a", b="#6f8fa6")
    if "lived" in theme["decor"]:
        # Someone lives here even before the first piece is bought: washing on a string and a taped-up
        # poster on the back wall, a floor cushion with the phone on charge, the week's noodle cups, the cartons
        # nobody unpacked. Each
        # goes only where no piece of any tier and nobody's start or arrival will be.
        arts = [art_box(house, k, p, t) for k, ps in placed.items() for t, p in ps.items()]
        y1 = longest[0][0]
        wall_spots = [("home/laundry", (-250, y1 + 48, -120, y1 + 90), dict(a=theme["cloth"], b=theme["accent"])),
                      ("rooms/poster", (-108, y1 + 18, -52, y1 + 88), dict(a="#7cc0ec", b="#ffbf0f"))]
        for src, rect, colours in wall_spots:
            pic.part(src, *rect, **colours)
        x0, y0, x1, y1 = HOUSES[house]["rooms"]["main"][0]
        floor_spots = [("home/cushion", (x0 + 6, 30, x0 + 102, 110), dict(a="#e98f5a", b="#3a3f4a")),
                       ("home/noodles", (x1 - 52, y0 + 4, x1 - 4, y0 + 66), dict(a="#e0533d")),
                       ("home/decor#boxes", (-150, y0 + 2, -66, y0 + 94), dict(a="#d9b48a"))]
        for src, rect, colours in floor_spots:
            clear = not any(overlap(rect, t) for t in taken + arts)
            if clear and not any(circle_hits(rect, p, rad) for p, rad in keep_out(house)):
                pic.part(src, *rect, **colours)
    if "plant" in theme["decor"]:
        for rects in HOUSES[house]["rooms"].values():
            x0, y0, x1, y1 = rects[0]
            spot = (x0 + 4, y0 + 4, x0 + 64, y0 + 84)
            if not any(overlap(spot, t) for t in taken) and not any(circle_hits(spot, p, rad) for p, rad in keep_out(house)):
                pic.part("home/decor#plant", *spot, a="#e98f5a", b="#6fbf73")


def grade(house, tier):
    return min(5, 1 + (house - 1) // 3 + (tier - 1))


TOP_RUNG = 51  # the island's top tier: the furniture index runs from 0 to 50


def level_index(house, tier):
    """The furniture index the game keeps for a house and tier: the first room's tiers are 0 to 2, tier L of
    house R is 3R - 5 + L, so that one house's top tier and the next house's first share an index."""
    return tier - 1 if house == 1 else 3 * house - 5 + tier


def rung(house, tier):
    """A piece's rung on its kind's ladder: its furniture index plus one, from 1 to 51. A house's top tier and
    the next house's first are one rung, so a piece looks the same after a move, in the new house's colours."""
    return level_index(house, tier) + 1


# The small things each kind keeps when it changes shape, in the order they are drawn. A rung of 0 means
# "from the first rung of the stage that lists it", so a stage takes the ones that suit its shape by slicing.
# What a toilet keeps when it is swapped for a better one.
TOILET_KEEPS = [(0, "roll", ""), (0, "rug", ""), (0, "sink", "a=porcelain b=steel"), (0, "plant", ""), (0, "brush", ""),
                (0, "mirror", ""), (0, "towel", "a=cloth"), (0, "soap", "a=accent"), (0, "slippers", "a=cloth"),
                (0, "scale", ""), (0, "candle", ""), (0, "frame", "a=accent")]
# What a table keeps when it is swapped for a better one, in the order they are laid: the cloth first.
TABLE_KEEPS = [(0, "cloth", "c=light a=accent"), (0, "dishes", ""), (0, "teapot", ""), (0, "flowers", "d=pink"),
               (0, "fruit", ""), (0, "candles", ""), (0, "cake", ""), (0, "glasses", ""), (0, "napkins", "a=accent"),
               (0, "bread", "")]
# What a bathroom keeps when its tub is swapped for a better one.
BATH_KEEPS = [(0, "screen", "b=water"), (0, "plant", ""), (0, "duck", ""), (0, "mat", "a=cloth"),
              (0, "towel", "a=accent"), (0, "bubbles", ""), (0, "shampoo", ""), (0, "candles", ""), (0, "sponge", ""),
              (0, "petals", ""), (0, "tray", "")]
# What a desk keeps when it is swapped for a better one (the tower stays with the desks that have room under
# them; the broad desk's drawers take its place).
DESK_KEEPS = [(0, "mug", "c=accent"), (0, "books", "a=cloth b=accent c=mint"), (0, "lamp", "d=accent"),
              (0, "notes", ""), (0, "pens", ""), (0, "bin", ""), (0, "headphones", ""), (0, "keyboard", ""),
              (0, "mouse", ""), (0, "figure", ""), (0, "strip", "")]
# What a kitchen keeps when its counter is swapped for a better one, in the order they are drawn (a thing in
# front comes after what it stands before). The kettle and the knife rack stay with the open counter: the tall
# fridge takes their corner, and the sink moves over to where the kettle stood.
KITCHEN_KEEPS = [(0, "kettle", "c=steel"), (0, "knives", ""), (0, "spicerack", "a=wood"), (0, "pot", ""),
                 (0, "ricecooker", ""), (0, "herbs", ""), (0, "board", "a=wood"), (0, "oven", "c=chrome"),
                 (0, "towel", "a=accent"), (0, "magnets", ""), (0, "winerack", "a=wood"), (0, "bottles", "")]
# What a lounge keeps when its set is swapped for a better one: the tapes from the first rooms, then the
# console and the things round it.
TV_KEEPS = [(0, "tapes", ""), (0, "plant", ""), (0, "console", ""), (0, "pad", ""), (0, "discs", "a=accent"),
            (0, "soundbar", ""), (0, "lights", "")]
# What a bed keeps when it is swapped for a better one (the grand beds have pillows of their own).
BED_KEEPS = [(0, "pillows", "c=light"), (0, "throw", "d=accent"), (0, "book", ""), (0, "teddy", ""), (0, "phone", ""),
             (0, "cat", ""), (0, "heart", "a=accent"), (0, "slippers", "a=accent"), (0, "tray", ""),
             (0, "bolster", "d=accent"), (0, "mask", ""), (0, "stars", "")]


# Each kind's ladder: stages of one base shape, from a step to a step, with the add-ons that join it at later
# steps. A new stage is a new shape (a futon, a camp bed, a bed with a headboard, a padded double, a canopy), so
# that a bigger house shows a better piece and not only a new colour. The steps are spread evenly over the
# rungs (`step_rungs`); the pool, which only the island has, counts in rungs. Colours name the house's
# palette: wood, cloth, accent, light, dark (the cloth's dark shade), wall (the wall's trim).
LADDERS = {
    "bed": [
        (1, 4, [(1, "mat", "a=cloth b=light c=light"), (1, "patch", "", 1), (2, "pillows", "c=light"),
                (3, "throw", "d=accent"), (4, "book", "")]),
        (5, 7, [(5, "cot", "a=cloth b=steel c=light"), (5, "quilt", "a=cloth d=accent"), *BED_KEEPS[:3],
                (6, "teddy", ""), (7, "phone", "")]),
        (8, 11, [(8, "frame", "a=cloth b=wood c=light"), (8, "quilt", "a=cloth d=accent"), *BED_KEEPS[:5],
                 (9, "cat", ""), (10, "heart", "a=accent"), (11, "slippers", "a=accent")]),
        (12, 15, [(12, "grand", "a=cloth b=wood c=light"), (12, "quilt", "a=cloth d=accent"), *BED_KEEPS[1:8],
                  (12, "tray", ""), (13, "bolster", "d=accent"), (14, "mask", ""), (15, "stars", "")]),
        (16, 20, [(16, "posts", "d=wood"), (16, "grand", "a=cloth b=wood c=light"), (16, "quilt", "a=cloth d=accent"),
                  (17, "drapes", "a=accent d=wood"), *BED_KEEPS[1:], (18, "petals", ""), (19, "chocolates", ""),
                  (20, "sparkle", "")]),
    ],
    "kitchen": [
        (1, 4, [(1, "hotplate", "a=wood b=light c=steel"), (2, "kettle", "c=steel"), (3, "knives", ""),
                (4, "noodles", "")]),
        (5, 8, [(6, "tiles", "d=wall"), (5, "counter", "a=wood b=light c=steel"), *KITCHEN_KEEPS[:2], (5, "pot", ""),
                (5, "ricecooker", ""), (7, "herbs", ""), (8, "board", "a=wood")]),
        (9, 12, [(9, "tiles", "d=wall"), (9, "counter2", "a=wood b=light c=steel"), (9, "cooler", "c=steel"),
                 (9, "hood", "c=steel"), (10, "spicerack", "a=wood"), *KITCHEN_KEEPS[3:7], (11, "oven", "c=chrome"),
                 (12, "towel", "a=accent")]),
        (13, 16, [(13, "tiles", "d=wall"), (13, "counter2", "a=cloth b=light c=steel"), (13, "cooler", "c=steel"),
                  (13, "hood", "c=steel"), (13, "cupboards", "a=cloth"), *KITCHEN_KEEPS[2:9], (14, "magnets", ""),
                  (15, "winerack", "a=wood"), (16, "bottles", "")]),
        (17, 20, [(17, "tiles", "d=wall"), (17, "counter2", "a=cloth b=light c=steel"), (17, "cooler", "c=steel"),
                  (17, "hood", "c=steel"), (17, "cupboards", "a=cloth"), *KITCHEN_KEEPS[2:],
                  (17, "bar", "a=wood b=light d=accent"), (18, "fruitbowl", ""), (19, "vase", "d=accent"), (20, "coffee", "")]),
    ],
    "desk": [
        (1, 4, [(1, "low", "a=wood b=grey c=glow"), (2, "mug", "c=accent"), (3, "books", "a=cloth b=accent c=mint"),
                (4, "lamp", "d=accent")]),
        (5, 8, [(5, "desk", "a=wood b=grey c=glow"), (5, "chair", "b=cloth"), *DESK_KEEPS[:3], (6, "notes", ""),
                (7, "pens", ""), (8, "bin", "")]),
        (9, 12, [(9, "desk", "a=wood b=grey c=glow"), (9, "screen", "b=set c=glow"), (9, "chair", "b=cloth"),
                 *DESK_KEEPS[:6], (10, "tower", "b=set c=glow"), (11, "headphones", ""), (12, "keyboard", "")]),
        (13, 16, [(13, "desk", "a=wood b=grey c=glow"), (13, "screen", "b=set c=glow"), (13, "screen2", "b=set c=glow"),
                  (13, "throne", "a=accent b=cloth"), *DESK_KEEPS[:6], (13, "tower", "b=set c=glow"), *DESK_KEEPS[6:8],
                  (14, "mouse", ""), (15, "figure", ""), (16, "strip", "")]),
        (17, 20, [(17, "exec", "a=wood b=cloth d=accent"), (17, "screen", "b=set c=glow"), (17, "screen2", "b=set c=glow"),
                  (17, "throne", "a=accent b=cloth"), *DESK_KEEPS, (17, "nameplate", "d=gold"), (18, "papers", ""),
                  (19, "cactus", "")]),
    ],
    "table": [
        (1, 3, [(1, "folding", "a=wood c=light"), (2, "dishes", ""), (3, "teapot", "")]),
        (4, 7, [(4, "table", "a=wood b=cloth"), (5, "cloth", "c=light a=accent"), *TABLE_KEEPS[1:3],
                (6, "flowers", "d=pink"), (7, "fruit", "")]),
        (8, 15, [(8, "round", "a=wood b=cloth"), *TABLE_KEEPS[:5], (9, "candles", ""), (10, "cake", ""),
                 (11, "glasses", ""), (12, "napkins", "a=accent"), (13, "bread", ""), (14, "wine", ""),
                 (15, "gift", "a=cloth")]),
        (16, 20, [(16, "round", "a=wood b=accent"), (16, "cloth", "c=light a=cloth"), *TABLE_KEEPS[1:],
                  (16, "wine", ""), (16, "gift", "a=cloth"), (16, "balloons", "a=pink"), (17, "confetti", ""),
                  (18, "roast", ""), (19, "bucket", ""), (20, "garland", "")]),
    ],
    "toilet": [
        (1, 4, [(1, "squat", "a=porcelain b=steel"), (2, "roll", ""), (3, "rug", ""), (4, "sink", "a=porcelain b=steel")]),
        (5, 8, [(5, "bowl", "a=porcelain b=steel"), (5, "roll", ""), (5, "rug", ""), (5, "sink", "a=porcelain b=steel"),
                (6, "plant", ""), (7, "brush", ""), (8, "mirror", "")]),
        (9, 12, [(9, "bowl", "a=porcelain b=steel"), (9, "smart", "c=accent b=chrome"), *TOILET_KEEPS[:6],
                 (10, "towel", "a=cloth"), (11, "soap", "a=accent"), (12, "slippers", "a=cloth")]),
        (13, 16, [(13, "panel", "d=wall"), (13, "bowl", "a=porcelain b=steel"), (13, "smart", "c=accent b=chrome"),
                  *TOILET_KEEPS[:9], (14, "scale", ""), (15, "candle", ""), (16, "frame", "a=accent")]),
        (17, 20, [(17, "panel", "d=wall"), (17, "bowl", "a=porcelain b=steel"), (17, "throne", "a=porcelain c=gold"),
                  (17, "smart", "c=gold b=chrome"), *TOILET_KEEPS, (18, "orchid", ""), (19, "perfume", "a=accent"),
                  (20, "sparkle", "")]),
    ],
    "bath": [
        (1, 5, [(1, "bucket", "a=porcelain b=steel"), (4, "screen", "b=water"), (5, "plant", "")]),
        (6, 9, [(6, "shower", "a=porcelain b=water c=steel d=steel"), *BATH_KEEPS[:2], (7, "duck", ""),
                (8, "mat", "a=cloth"), (9, "towel", "a=accent")]),
        (10, 13, [(10, "tub", "a=porcelain b=water c=steel d=chrome"), *BATH_KEEPS[:5], (11, "bubbles", ""),
                  (12, "shampoo", ""), (13, "candles", "")]),
        (14, 17, [(14, "tub", "a=porcelain b=water c=steel d=chrome"), (14, "taps", "d=gold"), *BATH_KEEPS[:8],
                  (15, "sponge", ""), (16, "petals", ""), (17, "tray", "")]),
        (18, 20, [(18, "spa", "a=porcelain b=water"), (18, "taps", "d=gold"), *BATH_KEEPS, (19, "juice", ""),
                  (20, "steam", "")]),
    ],
    "tv": [
        (1, 4, [(1, "crt", "a=steel b=glow d=accent"), (2, "ears", ""), (3, "doily", ""), (4, "tapes", "")]),
        (5, 10, [(5, "tv", "a=set b=glow d=wood"), (5, "doily", ""), *TV_KEEPS[:2], (6, "console", ""),
                 (7, "pad", ""), (8, "discs", "a=accent"), (9, "soundbar", ""), (10, "lights", "")]),
        (11, 15, [(11, "wide", "a=set b=glow d=wood"), (11, "speakers", "a=set d=accent"), *TV_KEEPS,
                  (12, "trophy", ""), (13, "cat", ""), (14, "popcorn", ""), (15, "drinks", "a=cloth")]),
        (16, 20, [(16, "cinema", "a=set b=glow d=wood"), (16, "towers", "a=set c=accent"), *TV_KEEPS,
                  (16, "trophy", ""), (16, "cat", ""), (16, "popcorn", ""), (16, "drinks", "a=cloth"),
                  (17, "cushions", ""), (18, "remote", ""), (19, "snacks", ""), (20, "sparkle", "")]),
    ],
    "pool": [
        (1, TOP_RUNG, [(1, "pool", "a=wood b=sea"), (49, "ladder", "d=chrome"), (50, "float", "c=pink"),
                       (51, "ball", "")]),
    ],
}
LADDERS["bed2"] = LADDERS["bed"]
RUNG_LADDERS = ("pool",)
# Colours every house shares.
FIXED_COLOURS = {"light": "#fffaf0", "steel": "#b8c6d4", "chrome": "#c9d3dd", "gold": "#f5c542", "grey": "#6d7b8c",
                 "glow": "#8fd3f4", "set": "#3a3f4a", "mint": "#9fd3b5", "water": "#8fd3f4", "pink": "#ff8fa8",
                 "ground": "#f6e3bf", "sea": "#5ec8e8"}


def mix(hex_colour, towards, k):
    a = [int(hex_colour[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(towards[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * k):02x}" for x, y in zip(a, b))


def vivid(hex_colour, k):
    """A stronger dye: each channel moves away from the colour's grey by k."""
    c = [int(hex_colour[i:i + 2], 16) for i in (1, 3, 5)]
    grey = sum(c) / 3
    return "#" + "".join(f"{max(0, min(255, round(v + (v - grey) * k))):02x}" for v in c)


PLAIN = "#d9ccb4"  # what unfinished pine and undyed cotton come to
GOLD = "#f5c542"
BRASS = "#d9a441"
PAPER = "#fffaf0"

def along(keys, level, last):
    """The colour at `level` of `last` on a path through evenly spaced key colours."""
    at = level * (len(keys) - 1) / last
    i = min(int(at), len(keys) - 2)
    return mix(keys[i], keys[i + 1], at - i)


# The stuff a piece is made of climbs one grade at every third rung, a house's top tier (`stuff`), and each
# grade betters one of three things in turn, a good step at a time: the cloth's dye (and the porcelain's glaze),
# the wood's finish, and the accent with the metal, from tin to steel, chrome, brass and gold. Each runs through
# its key colours, from the first room's to the island's top.
CLOTH = lambda c: [mix(c, PLAIN, 0.6), c, vivid(c, 0.55), darker(vivid(c, 0.5), 0.36)]
WOOD = lambda w: [mix(w, PLAIN, 0.55), w, darker(w, 0.54)]
ACCENT = lambda a: [mix(a, PLAIN, 0.5), a, vivid(a, 0.5), GOLD]
PORCELAIN = lambda c: ["#e9e1d0", PAPER, mix(PAPER, c, 0.45)]
# (steel, chrome) from tin to gold.
METAL = [("#a9b4bf", "#b8c6d4"), ("#b8c6d4", "#c9d3dd"), ("#c9d3dd", "#dde5ec"), (BRASS, "#e3b65a"), (BRASS, GOLD),
         (GOLD, GOLD)]


def stuff(n):
    """The (dye, finish, metal) levels of rung n: of the grade, one up at every third rung, the dye takes the
    first step of every three, the finish the second and the metal the third."""
    g = n // 3
    return (g + 2) // 3, (g + 1) // 3, g // 3


TOP_STUFF = stuff(TOP_RUNG)


def to_hls(hex_colour):
    return colorsys.rgb_to_hls(*(int(hex_colour[i:i + 2], 16) / 255 for i in (1, 3, 5)))


def from_hls(h, l, s):
    return "#" + "".join(f"{round(v * 255):02x}" for v in colorsys.hls_to_rgb(h, l, s))


def turned(hex_colour, degrees, least, most):
    """The colour with its hue turned and its strength brought between `least` and `most` (a turned colour
    only), its lightness kept."""
    h, l, s = to_hls(hex_colour)
    if not degrees:
        return from_hls(h, l, max(s, least))
    return from_hls((h + degrees / 360) % 1, l, min(max(s, least), most))


def lifted(hex_colour, lightness):
    """The colour at least as light as given, its hue and strength kept."""
    h, l, s = to_hls(hex_colour)
    return from_hls(h, max(l, lightness), s)


# What a piece is covered and finished in at each tier of a house, so that each tier bought shows new stuff on
# the whole piece and not only on its fittings: (turn of the cloth's hue, how the wood is finished, how much
# the glaze takes of the cloth). A house's top tier, and the next house's first which is the same look, is in
# the house's own cloth and its natural wood; the second tier comes in a cloth a third of the colour wheel on
# with the wood stained dark, the third in a cloth a third of the wheel back with the wood lacquered cream. The
# rung's stuff (`stuff`) climbs under it, and no cloth is so undyed that a new one would not show.
MATERIALS = {0: (0, None, 0.0), 1: (120, "stained", 0.45), 2: (-120, "lacquered", 0.7)}
DYED = 0.45  # the least strength of a cloth
SOFT = 0.58  # the most strength of another tier's cloth, so that a turned hue is never a harsh primary
STAINED = 0.3  # how much darker a stain makes the wood
LACQUERED = 0.65  # how much of the cream a lacquer covers the wood with
GLAZE_LIGHT = 0.6  # the least lightness of a glaze, so that a dark cloth gives no muddy bowl


def palette(house, n):
    """The house's colours as the stuff of rung n: the first room's pieces are plain pine and faded cloth with
    tin fittings; later ones take the house's own colours, then polished wood and stronger dye, and at the top
    dark wood, jewel-dark cloth, brass and gold. Each tier of a house covers and finishes them in its own
    material (`MATERIALS`)."""
    t = THEMES[house]
    dye, finish, metal = stuff(n)
    steel, chrome = METAL[metal]
    turn, finish_kind, glaze = MATERIALS[n % 3]
    cloth = turned(along(CLOTH(t["cloth"]), dye, TOP_STUFF[0]), turn, DYED, SOFT)
    wood = along(WOOD(t["wood"]), finish, TOP_STUFF[1])
    if finish_kind == "stained":
        wood = darker(wood, STAINED)
    elif finish_kind == "lacquered":
        wood = mix(wood, PAPER, LACQUERED)
    porcelain = mix(along(PORCELAIN(t["cloth"]), dye, TOP_STUFF[0]), lifted(cloth, GLAZE_LIGHT), glaze)
    return dict(FIXED_COLOURS, wood=wood, cloth=cloth, accent=along(ACCENT(t["accent"]), metal, TOP_STUFF[2]),
                dark=darker(cloth, 0.5), wall=t["wall"][2], steel=steel, chrome=chrome, porcelain=porcelain)


# What every piece of a kind gains from a rung on whatever its shape, so that the rooms dress up as well as
# their pieces: (rung, group, colours, a group that stands in for it, layer). A piece already drawn with it, or
# with its stand-in, is not given it again. "wall" pieces hang behind the piece, "floor" ones lie under it,
# "cover" ones lie over its main shape and under its small things: mats in the bathroom, tiles on its walls,
# wall cupboards with glass doors in the kitchen, a rug under the table, a runner over the bed, a plant on the
# desk.
DRESS = {
    "toilet": [(17, "tiles", "d=wall", "panel", "wall")],
    "bath": [(8, "mat", "a=cloth", None, "cover"), (20, "tiles", "b=wall", "tiles", "wall")],
    "kitchen": [(22, "cupboards", "a=cloth", "cupboards", "wall"), (29, "vitrine", "", None, "cover")],
    "table": [(20, "rug", "d=accent", None, "floor")],
    "bed": [(23, "runner", "d=dark", None, "cover")],
    "bed2": [(23, "runner", "d=dark", None, "cover")],
    "desk": [(17, "plant", "", None, "cover")],
}
WALL_GROUPS = ("tiles", "panel")


def row(group, x0, dx, y, size, colours, count=None, layer="top"):
    """Trimmings in a row from x0, dx apart, each a square of the given size; colours cycle. "top" ones are
    drawn over everything, "cover" ones over the piece's main shape and under its small things."""
    count = count or len(colours)
    return [(group, x0 + i * dx, y, size, colours[i % len(colours)], layer) for i in range(count)]


def from_middle(items, middle):
    """A row's trimmings from the middle out, so the first ones sit on the small first pieces."""
    return sorted(items, key=lambda t: abs(t[1] + t[3] / 2 - middle))


LIGHTS = ["a=gold", "a=pink", "a=mint", "a=glow", "a=accent"]
STICKERS = ["a=pink", "a=gold", "a=mint", "a=accent"]
SPINES = ["a=accent", "a=cloth", "a=mint", "a=pink"]
SHELLS = ["a=pink", "a=light", "a=gold"]
# What each kind gathers where its ladder adds nothing, in the kind's own units: rows of (group, x, y, size,
# colours), each with the rung from which it has something to stand on or hang from. A string of lights over
# the bed, patchwork on its cover and, once it has a headboard, rows of glow stars on it; bunting over the kitchen and stickers on its
# doors; notes and stars on the wall by the desk and books on the floor; paper hearts round the table, stars on
# its cloth and, at the party tables, bunting over it; an ivy that trails along the wall and shells in the
# bathroom and bubbles in the tub; stars over the TV, games and little plants on the floor beside it.
TRIMS = {
    "bed": [(1, from_middle(row("bulb", -0.5, 15.5, -1, 15.5, LIGHTS, 9), 70)),
            (1, from_middle(row("patch", 16, 26, 118, 24, ["a=accent", "a=pink", "a=mint", "a=light"], 4, "cover")
                            + row("patch", 29, 26, 140, 24, ["a=pink", "a=accent", "a=mint"], 3, "cover"), 70)),
            (18, from_middle(row("star", 3, 15, 16, 14, ["a=gold", "a=light", "a=pink"], 9), 70)),
            (18, from_middle(row("star", 10, 15, 33, 12, ["a=light", "a=gold"], 8), 70))],
    "kitchen": [(1, from_middle(row("flag", 0, 20, -1, 20, LIGHTS, 10), 100)),
                (1, from_middle(row("heart", 9, 18.5, 124, 16, STICKERS, 10, "cover"), 100)),
                (1, from_middle(row("heart", 9, 18.5, 102, 16, STICKERS[::-1], 10, "cover"), 100))],
    "desk": [(1, from_middle(row("note", 0, 13.6, 0, 14, ["a=gold", "a=pink", "a=mint", "a=glow"], 11), 75)),
             (1, row("book", 0, 8, 108, 20, SPINES, 10)),
             (1, from_middle(row("star", 1, 14.5, 15, 12, ["a=gold", "a=light"], 10), 75))],
    "table": [(1, from_middle(row("heart", 1, 13.4, 113, 15, STICKERS, 11), 75)),
              (10, from_middle(row("star", 34, 9, 44, 10, ["a=gold", "a=pink", "a=mint"], 10, "cover"), 75)),
              (18, from_middle(row("flag", 0, 15, -1, 15, LIGHTS, 10), 75))],
    "toilet": [(1, from_middle(row("leaf", -1, 11, -1, 13, [""], 10), 55)),
               (1, from_middle(row("shell", -0.5, 10, 77, 12, SHELLS, 11), 55)),
               (1, from_middle(row("leaf", 4.5, 11, 6, 12, [""], 10), 55))],
    "bath": [(1, from_middle(row("bubble", 30, 10.5, 32, 14, ["a=light"], 10, "cover"), 80)),
             (1, from_middle(row("shell", 0, 16, 107, 13, SHELLS, 10), 80)),
             (1, from_middle(row("leaf", 2, 17.5, -1, 14, [""], 9), 80))],
    "tv": [(1, from_middle(row("star", -1, 17, -1, 15, ["a=gold", "a=light", "a=pink"], 10), 85)),
           (1, row("book", 0, 8.5, 100, 19, SPINES, 11)),
           (1, row("pot", 154, -9, 104, 16, ["a=accent", "a=cloth", "a=wood"], 10))],
}


# The rungs the ladders' steps fall on: the tier below each house's top (which the shop's cards show between the
# tier below and the top tier's better stuff), then a house's second tier for the steps left over.
STEP_RUNGS = [n for n in range(2, TOP_RUNG + 1) if n % 3 == 2]
SPARE_RUNGS = [n for n in range(2, TOP_RUNG + 1) if n % 3 == 1]


def step_rungs(kind):
    """{step: rung} of a kind's ladder: the first step on the first rung, the others spread evenly over the
    step rungs and as many spare ones as they need."""
    last = LADDERS[kind][-1][1]
    if kind in RUNG_LADDERS:
        return {n: n for n in range(TOP_RUNG + 2)}
    extra = max(0, last - 1 - len(STEP_RUNGS))
    spare = [SPARE_RUNGS[round((i + 0.5) * len(SPARE_RUNGS) / extra)] for i in range(extra)]
    slots = sorted(STEP_RUNGS + spare)
    out = {0: 0, 1: 1, last + 1: TOP_RUNG + 1}
    for step in range(2, last + 1):
        out[step] = slots[round((step - 2) * (len(slots) - 1) / (last - 2))]
    return out


def stages(kind):
    """A kind's ladder with its steps turned into rungs: [(first rung, last rung, [(rung, group, spec[, last])])]."""
    at = step_rungs(kind)
    out = []
    for first, last, parts in LADDERS[kind]:
        moved = [(at[p[0]], p[1], p[2], *([at[p[3] + 1] - 1] if len(p) > 3 else [])) for p in parts]
        out.append((at[first], at[last + 1] - 1, moved))
    return out


def reached(parts, n):
    """The stage's parts drawn at rung n, in order."""
    return [part for part in parts if part[0] <= n and (len(part) < 4 or n <= part[3])]


def dressed(kind, n, first, parts):
    """A stage's parts with the dress reached at rung n put in: wall pieces after the stage's own walls, floor
    pieces before everything else, cover pieces after the piece's main shape (the parts of the stage's first
    rung). Also where what lies over the main shape ends."""
    groups = [group for _, group, *_ in parts]
    wall = max((i + 1 for i, group in enumerate(groups) if group in WALL_GROUPS), default=0)
    cover = wall
    while cover < len(parts) and parts[cover][0] == first:
        cover += 1
    layers = {"floor": [], "wall": [], "cover": []}
    for at, group, spec, instead, layer in DRESS.get(kind, []):
        if n >= at and group not in groups and instead not in groups:
            layers[layer].append((0, group, spec))
    under = layers["floor"] + parts[:wall] + layers["wall"] + parts[wall:cover] + layers["cover"]
    return under + parts[cover:], len(under)


def shaped(kind, n):
    """[(group, spec)] of a kind's piece at rung n before its trimmings: its stage, with every add-on reached
    so far (an add-on with a last rung, like the first mattress's stain, goes when the piece gets better) and
    the dress of the rung; and where the small things over its main shape begin."""
    for first, last, parts in stages(kind):
        if first <= n <= last:
            out, cover = dressed(kind, n, first, reached(parts, n))
            return [(group, spec) for _, group, spec, *_ in out], cover
    raise KeyError((kind, n))


def rungs_of(kind):
    return sorted({rung(house, tier) for house in PIECE_HOUSES[kind] for tier in tiers(house)})


TRIM_CACHE = {}


def trimmings(kind):
    """{rung: the trimming that joins there}: on every rung where the ladder adds nothing, the next trimming of
    the kind's longest row that has something to stand on by then (`TRIMS`), so that every tier bought brings a
    piece a new thing as well as better stuff. The island's second bed is trimmed as the first."""
    if kind == "bed2":
        return trimmings("bed")
    if kind not in TRIM_CACHE:
        out, before, used = {}, None, rungs_of(kind)
        rows = [(start, list(items)) for start, items in TRIMS.get(kind, [])]
        for n in range(used[0], TOP_RUNG + 1):
            now = [group for group, _ in shaped(kind, n)[0]]
            if now == before:
                ready = [items for start, items in rows if start <= n and items]
                if ready:
                    out[n] = max(ready, key=len).pop(0)
                elif n in used:
                    raise SystemExit(f"{kind}: no trimming left for rung {n}")
            before = now
        TRIM_CACHE[kind] = out
    return TRIM_CACHE[kind]


def furniture_parts(house, tier, kind):
    """[(src, colours, box)] of a piece's picture, box in the kind's own units or None for the whole picture:
    its shape at its rung in the stuff of the rung, then the trimmings it has gathered."""
    n = rung(house, tier)
    colours = palette(house, n)

    def paint(spec):
        return {slot: colours[name] for slot, name in (item.split("=") for item in spec.split())}

    parts, cover = shaped(kind, n)
    out = [(f"home/furniture/{kind.rstrip('2')}#{group}", paint(spec), None) for group, spec in parts]
    laid = []
    for at, (group, x, y, size, spec, layer) in sorted(trimmings(kind).items()):
        if at <= n:
            trim = (f"home/furniture/trims#{group}", paint(spec), (x, y, size, size))
            (laid if layer == "cover" else out).append(trim)
    return out[:cover] + laid + out[cover:]


def piece_size(house, tier, kind):
    w, h = KINDS[kind][:2]
    if kind == "bed" and house >= 6:
        w = 170
    s = 1 + 0.04 * (grade(house, tier) - 1)
    return w * s, h * s


# The size each kind's part file is drawn at; a group of it fills the whole picture.
PART_BOXES = {"bed": (140, 210), "bed2": (140, 210), "desk": (150, 130), "kitchen": (200, 150), "table": (150, 130),
              "toilet": (110, 90), "bath": (160, 120), "tv": (170, 120), "pool": (260, 160)}


def furniture_picture(house, tier, kind):
    w, h = piece_size(house, tier, kind)
    sx, sy = w / PART_BOXES[kind][0], h / PART_BOXES[kind][1]
    lines = [f'  <picture name="home/furn/{house}/{kind}_{tier}" size="{r(w)} {r(h)}">']
    for src, colours, box in furniture_parts(house, tier, kind):
        if box is None:
            place = dict(x="0", y="0", w=r(w), h=r(h))
        else:
            # A trimming keeps its proportions where a wide bed stretches the part file across.
            x, y, bw, bh = box
            k = min(sx, sy)
            place = dict(x=r(x * sx + bw * (sx - k) / 2), y=r(y * sy), w=r(bw * k), h=r(bh * k))
        lines.append(f'    <part {xml_attr(src=src, **place, **colours)}/>')
    lines.append("  </picture>")
    return "\n".join(lines)


def pose_units(p):
    return to_pose(*p)


def xy(p):
    return f"{r(p[0])},{r(p[1])}"


def piece_object(house, tier, kind, pose, origin, name, root=False, extra=""):
    """One piece as a template object, in pose units relative to its line's origin (a pose-frame point)."""
    w, h = piece_size(house, tier, kind)
    _, _, pc, _, _ = KINDS[kind]
    centre = pose_units((pose[0] + pc[0], pose[1] + pc[1]))
    fc, fs = footprint_shape(house, kind)
    foot = pose_units((pose[0] + fc[0], pose[1] + fc[1]))
    rel = (centre[0] - origin[0], centre[1] - origin[1])
    offset = (foot[0] - centre[0], foot[1] - centre[1])
    size = (w / POSE_SCALE, h / POSE_SCALE)
    button = f'<Button onclick="SubFurnbtn::{HOTSPOT[kind]}"/>'
    body = (f'<Image sprite="home/furn/{house}/{kind}_{tier}" raycast="true"/>{button}'
            f'<BoxCollider size="{xy((fs[0] / POSE_SCALE, fs[1] / POSE_SCALE))}" offset="{xy(offset)}"/>')
    head = f'<object name="{name}" pos="{xy(rel)}" size="{xy(size)}" tag="furniture">'
    if root:
        return head, body + "<SubFurnbtn/>" + extra
    return f"    {head}{body}</object>"


def child_name(house, tier, kind):
    if kind == "desk":
        return f"Desk_{house}_{tier}"
    if kind == "pool":
        return "Waterpool"
    if kind == "bed2":
        return "Bed2"
    if kind == "tv":
        return f"TV_{house}_{tier}"
    if kind == "table":
        return f"Table_{house}_{tier}"
    if kind == "bath":
        if house >= 12:
            return f"Bath_{house}_{tier}"
        if 3 <= house <= 7:
            return "Toilet (1)"
        if house == 8:
            return "Toilet (1)" if tier == 1 else f"Bath_8_{tier}"
        if house == 9:
            return "Bath_9_1" if tier == 1 else "Bath (1)"
        if house == 10:
            return "Bath (1)"
        return "Bath (1)" if tier == 1 else f"Bath_11_{tier}"
    raise KeyError(kind)


def line_template(house, tier, line, placed):
    main = LINES[line][0]
    name = f"{line}_{house}_{tier}"
    pose = placed[main][tier]
    _, _, pc, _, _ = KINDS[main]
    origin = pose_units((pose[0] + pc[0], pose[1] + pc[1]))
    head, body = piece_object(house, tier, main, pose, (origin[0], origin[1]), name, root=True)
    head = head.replace(f'pos="{xy((0, 0))}"', f'pos="{xy(origin)}"')
    children = []
    for kind in LINES[line][1:]:
        if kind in placed:
            children.append(piece_object(house, tier, kind, placed[kind][tier], origin, child_name(house, tier, kind)))
    children += hotspot_objects(house, tier, line, main)
    inner = "\n".join(children)
    return (f"<template>\n  <!-- {line} line of house {house}, tier {tier}: made by tools/houses.py from the house's plan. -->\n"
            f"  {head}{body}\n{inner}\n  </object>\n</template>\n")


def ground_attr(house):
    out = THEMES[house]["out"]
    return f' ground="{OUTSIDE[out][1]}"' if out else ""


def background_template(house):
    fx0, fy0, fx1, fy1 = house_frame(house)
    cx, cy = (fx0 + fx1) / 2, (fy0 + fy1) / 2
    lines = ["<template>",
             f"  <!-- House {house}: its picture, walls and doorways, made by tools/houses.py from the house's plan. -->",
             f'  <object name="Room{house}_BG" pos="{xy((POSE_ORIGIN[0] / POSE_SCALE, 0))}" size="10,10">',
             f'    <HouseFrame min="{xy((fx0, fy0))}" max="{xy((fx1, fy1))}"{ground_attr(house)}/>',
             f'    <object name="picture" pos="{xy(pose_units((cx, cy)))}" size="337,400"><Image sprite="home/room/{house}" raycast="false"/></object>']
    for i, wall in enumerate(walls(house)):
        c = pose_units(((wall[0] + wall[2]) / 2, (wall[1] + wall[3]) / 2))
        size = ((wall[2] - wall[0]) / POSE_SCALE, (wall[3] - wall[1]) / POSE_SCALE)
        # Each wall keeps the name the pet knows walls by, inside a holder of its own.
        lines.append(f'    <object name="wall_{i}" pos="{xy(c)}" size="{xy(size)}"><object name="BackGround" fill="true" tag="furniture">'
                     '<BoxCollider/></object></object>')
    for name, t in door_triggers(house).items():
        c = pose_units(((t[0] + t[2]) / 2, (t[1] + t[3]) / 2))
        size = ((t[2] - t[0]) / POSE_SCALE, (t[3] - t[1]) / POSE_SCALE)
        lines.append(f'    <object name="{name}" pos="{xy(c)}" size="{xy(size)}"><BoxCollider trigger="true"/></object>')
    lines += ["  </object>", "</template>", ""]
    return "\n".join(lines)


def pose_table():
    rows = []
    placed_all = {h: place(h) for h in HOUSES}
    for kind, houses in ROUTINE_HOUSES.items():
        for house in houses:
            groups = []
            fixed = FIXED.get(house, {}).get(kind)
            for a, b, fallback in parse_shape(SHAPES[house][kind]):
                tier = max(1, min(a, max(tiers(house))))
                if fixed:
                    p = fixed.get(tier, fixed.get(0))
                else:
                    p = pose_units(placed_all[house][kind][tier])
                g = {"x": round(p[0], 2), "y": round(p[1], 2)}
                if a:
                    g.update({"from": a, "to": b})
                if fallback:
                    g["fallback"] = True
                groups.append(g)
            rows.append({"routine": f"room{house}_{ROUTINE_SUFFIX.get(kind, kind)}", "groups": groups})
    return rows


def tree_overlay():
    """House 17's palms and parasol, drawn in front of the people; taps pass through."""
    spots = [((-745, -330), 150), ((450, -200), 170), ((-600, 300), 130)]
    lines = ["<template>", "  <!-- The island's palms, in front of everyone. Made by tools/houses.py. -->",
             f'  <object name="tree_room17" pos="{xy(POSE_ORIGIN)}" size="10,10">']
    for (x, y), h in spots:
        c = pose_units((x, y + h / 2))
        lines.append(f'    <object name="palm" pos="{xy(c)}" size="{xy((h * 0.75 / POSE_SCALE, h / POSE_SCALE))}">'
                     '<Image sprite="home/prop/palm" raycast="false"/></object>')
    lines += ["  </object>", "</template>", ""]
    return "\n".join(lines)


def preview(house, tier, placed):
    """The house at one tier, furnished, framed to the house: for contact sheets and the house agent."""
    fx0, fy0, fx1, fy1 = house_frame(house)
    cx, cy = (fx0 + fx1) / 2, (fy0 + fy1) / 2
    lines = [f'  <picture name="home/preview/{house}/{tier}" size="{r(fx1 - fx0)} {r(fy1 - fy0)}">',
             f'    <include pic="home/room/{house}" x="{r(cx - PICTURE[0] / 2 - fx0)}" y="{r(fy1 - (cy + PICTURE[1] / 2))}"'
             f' w="{r(PICTURE[0])}" h="{r(PICTURE[1])}"/>']
    for kind in kinds_of(house):
        if kind not in placed:
            continue
        x0, y0, x1, y1 = art_box(house, kind, placed[kind][tier], tier)
        lines.append(f'    <include pic="home/furn/{house}/{kind}_{tier}" x="{r(x0 - fx0)}" y="{r(fy1 - y1)}" w="{r(x1 - x0)}" h="{r(y1 - y0)}"/>')
    lines.append("  </picture>")
    return "\n".join(lines)


# ---- the furniture shop's cards: each shows the pieces of a line the room will stand at one house and tier, the
# line's first two side by side on one floor line. The shop's index table fixes which house and tier each card
# of its three sheets is: (house, room tier) in sheet order. A few tiers of the table share a card, and the
# sheet keeps a card for the one tier the table skips (house 4's top kitchen), so that every card keeps its index.
def _tiers_of(houses, first=2):
    return [(h, t) for h in houses for t in range(first, 5)]


CARD_SHEETS = {
    "fur_bath": [("Toilet", (1, t)) for t in (1, 2, 3)] + [("Toilet", (2, 4))]
    + [("Toilet", p) for p in _tiers_of(range(3, 11)) + _tiers_of([12]) + [(11, 2)] + _tiers_of(range(13, 16))]
    + [("Bed", (1, t)) for t in (1, 2, 3)] + [("Bed", p) for p in _tiers_of(range(2, 16))],
    "fur_ki": [("Kitchen", (1, t)) for t in (1, 2, 3)]
    + [("Kitchen", p) for p in _tiers_of(range(2, 5)) + _tiers_of([5]) + [(6, 3), (6, 4)] + _tiers_of(range(7, 18))],
    "fur_bath_2": [(line, p) for h in (16, 17) for line in ("Bed", "Toilet") for p in _tiers_of([h])],
}
CARD = (300, 220)
CARD_FLOOR = (204, 214)  # where the piece at the back and the one in front stand
CARD_MARGIN = 12
CARD_TALLEST = 200  # no piece stands taller than this
CARD_OVERLAP = 0.3  # how much of the narrower piece the two share, so both can be drawn large
CARD_SINGLE_HEIGHT = 150  # a line of one piece shows it bigger, but no taller than this
CARD_FRONT_LEFT = ("Kitchen", "Bed")  # lines whose second piece stands at the left, clear of the label above
CARD_SHADOW = 6  # how far the floor's shadow reaches past the pieces
CARD_LABEL = (136, 48)  # the corner the shop's "LV.N" label covers, and a little more


def card_kinds(house, line):
    return [kind for kind in LINES[line] if kind in kinds_of(house)][:2]


def card_layout(line, kinds, sizes, most=math.inf):
    """[(kind, x, y, w)] of a card's pieces, back to front, and the shadow's left and right: the pieces as large as
    the card lets them be, and no larger than `most` times their size."""
    if len(kinds) == 1:
        (w, h), = sizes
        scale = min((CARD[0] - 2 * CARD_MARGIN) / w, CARD_SINGLE_HEIGHT / h, most)
        x = (CARD[0] - w * scale) / 2
        return [(kinds[0], x, CARD_FLOOR[1] - h * scale, w * scale)], (x - CARD_SHADOW, x + w * scale + CARD_SHADOW)
    # The lower piece stands in front, over the near edge of the taller one behind it; the kitchen's table
    # stands before the fridge end, where the counter changes least from tier to tier.
    if line in CARD_FRONT_LEFT:
        kinds, sizes = kinds[::-1], sizes[::-1]
    (w1, h1), (w2, h2) = sizes
    front = 0 if h1 < h2 else 1
    overlap = CARD_OVERLAP * min(w1, w2)
    span = w1 + w2 - overlap
    scale = min((CARD[0] - 2 * CARD_MARGIN) / span, CARD_TALLEST / max(h1, h2), most)
    x = (CARD[0] - span * scale) / 2
    floors = [CARD_FLOOR[1] if i == front else CARD_FLOOR[0] for i in (0, 1)]
    if front == 0 and floors[1] - h2 * scale < CARD_LABEL[1]:
        # The tall piece at the back stands right of the label's corner, the low one in front below it.
        scale = min(scale, (CARD[0] - CARD_MARGIN - CARD_LABEL[0]) / w2)
        x = max((CARD[0] - span * scale) / 2, CARD_LABEL[0] - (w1 - overlap) * scale)
    placed = [(kinds[0], x, floors[0] - h1 * scale, w1 * scale),
              (kinds[1], x + (w1 - overlap) * scale, floors[1] - h2 * scale, w2 * scale)]
    return [placed[1 - front], placed[front]], (x - CARD_SHADOW, x + span * scale + CARD_SHADOW)


def card_picture(sheet, index, line, house, tier):
    kinds = card_kinds(house, line)
    # The house's base sizes, not the tier's, so that every tier of a line stands in the same place on its card.
    sizes = [piece_size(house, 1, kind) for kind in kinds]
    placed, shadow = card_layout(line, kinds, sizes)
    # A piece that reaches up into the corner of the card's level label is drawn smaller to stand under it (a
    # smaller card only moves the pieces away from the corner).
    most = math.inf
    for kind, x, y, w in placed:
        bw, bh = sizes[kinds.index(kind)]
        if x < CARD_LABEL[0] and y < CARD_LABEL[1]:
            most = min(most, (y + w * bh / bw - CARD_LABEL[1]) / bh)
    if most < math.inf:
        placed, shadow = card_layout(line, kinds, sizes, most)
    parts = []
    parts.append(f'<part src="props/shadow" x="{r(shadow[0])}" y="196" w="{r(shadow[1] - shadow[0])}" h="22" optional="yes"/>')
    for kind, x, y, w in placed:
        parts.append(f'<include pic="home/furn/{house}/{kind}_{tier}" x="{r(x)}" y="{r(y)}" w="{r(w)}"/>')
    return f'  <picture name="{sheet}/{index:02d}" size="{CARD[0]} {CARD[1]}">{"".join(parts)}</picture>'


def card_pictures():
    lines = ["<pictures>", "  <!-- The furniture shop's cards, from tools/houses.py: the room's own pieces of each house and tier. -->"]
    for sheet, cards in CARD_SHEETS.items():
        for index, (line, at) in enumerate(cards):
            lines.append(card_picture(sheet, index, line, *at))
    lines.append("</pictures>\n")
    return "\n".join(lines)


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    if not path.exists() or path.read_text() != text:
        path.write_text(text)


def main():
    placed_all = {}
    for house in HOUSES:
        placed_all[house] = place(house)
        widen_outer_walls(house)
        check(house, placed_all[house])
    rooms = ["<pictures>", "  <!-- The seventeen houses, drawn from their plans by tools/houses.py. -->"]
    furniture = ["<pictures>", "  <!-- Every furniture tier of every house, from tools/houses.py. -->"]
    for house, placed in placed_all.items():
        rooms.append(background(house, placed).text())
        for kind in kinds_of(house):
            for tier in tiers(house):
                furniture.append(furniture_picture(house, tier, kind))
    for house, placed in placed_all.items():
        for tier in tiers(house):
            rooms.append(preview(house, tier, placed))
    rooms.append('  <picture name="home/prop/palm" size="120 160"><part src="home/decor#palm" a="#8a5a3c" b="#4fae6a"/></picture>')
    rooms.append("</pictures>\n")
    furniture.append("</pictures>\n")
    write(ASSETS / "art/pictures/home-rooms.xml", "\n".join(rooms))
    write(ASSETS / "art/pictures/home-furniture.xml", "\n".join(furniture))
    write(ASSETS / "art/pictures/town-furniture.xml", card_pictures())
    for house, placed in placed_all.items():
        write(ASSETS / f"templates/Room{house}_BG.xml", background_template(house))
        for line in LINES:
            for tier in tiers(house):
                write(ASSETS / f"templates/furniture/Room{house}/{line}_{house}_{tier}.xml",
                      line_template(house, tier, line, placed))
    write(ASSETS / "templates/tree_room17.xml", tree_overlay())
    write(ASSETS / "text/tables/home_poses.json", json.dumps(pose_table(), ensure_ascii=False, indent=1) + "\n")


if __name__ == "__main__":
    main()
