#!/usr/bin/env python3
"""A scripted player that lives whole lives by tapping, the way a person would.

It never writes the save: it taps buttons the screen offers, waits, and reads the save only to decide (as a
player reads the HUD) and to report. A life that cannot go on (a screen it cannot leave, a fault, a crash)
ends the run with the screen and the last commands.
"""

import argparse
import json
import os
import shutil
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # the source folder stays clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from game import DriveDied, Game  # noqa: E402

# Furniture pieces at home and the need each restores.
FURNITURE = {"hp": "SubFurnbtn::Bed", "mp": "SubFurnbtn::Kitchen", "int": "SubFurnbtn::Toilet",
             "happy": "SubFurnbtn::Desk"}
NEEDS = ["hp", "mp", "int", "happy"]
# Classes and the need each spends twice.
CLASSES = {"hp": "S2_4::btn_sub_class", "mp": "S2_4::btn_Y_class", "happy": "S2_4::btn_M_class",
           "int": "S2_4::btn_E_class"}
# Jobs from the least to the best paid, with the stat maximum each asks for.
JOBS = [("S2_4::btn_event_ptj", 20), ("S2_4::btn_mac_ptj", 30), ("S2_4::btn_convenience_ptj", 40),
        ("S2_4::btn_clo_store_ptj", 50), ("S2_4::btn_cafe_ptj", 60), ("S2_4::btn_rest_ptj", 70),
        ("S2_4::btn_tak_ptj", 80), ("S2_4::btn_tele_ptj", 100), ("S2_4::btn_hard_ptj", 120),
        ("S2_4::btn_aca_ptj", 150)]
# Furniture lines of the shop and the piece each puts in the room.
LINES = {"bed": "hp", "living": "mp", "toilet": "int"}
RENT = [10_000, 200_000, 350_000, 400_000, 500_000, 550_000, 600_000, 700_000, 1_000_000, 2_000_000, 3_000_000,
        5_000_000, 8_000_000, 15_000_000, 25_000_000, 50_000_000, 100_000_000, 200_000_000]
TUITION = 450_000
SAFE_MONTHS = 4  # rent a sensible player keeps aside
REBIRTH_SECONDS = 9  # the rebirth's wait before the new character
# Captions of the game-over screen, by what ended the life.
GAME_OVERS = {"交不起房租，被房东连人带行李请出了门。": "broke"}
EXAM_MONTHS = (6, 12)
SEMESTER_MONTHS = (3, 4, 5, 6, 9, 10, 11, 12)
RUN_SECONDS = 17  # five workdays
CLASS_SECONDS = 33  # ten class steps
AD_SECONDS = 3.5  # the stand-in's rewarded ad
REST_BELOW = 36  # rests until a shift leaves every need above the entry bar
CLASS_MONEY_SPARE = 20_000  # kept beyond the class fee (house level x 10,000) by a sensible player
SENSIBLE_TOP_HOUSE = 3  # the dearest house a sensible player rents
STUCK_LIMIT = 40  # looks at one unchanged screen before giving up

# The month's end: the bill, the report card, the mother's help.
MONTH_END = [
    "FeeCont::FeeDeath",
    "ReportCont::ScoreExit",
    "Deleteself::Momshelp_OK",
]
# Interruptions worth counting in the report of a life.
COUNTED = {"SuddenDeathCont::CloseAds": "sudden death", "CutMoneyEventMgr::ClickBtn": "life event"}
# Windows that interrupt the day, each with the button that closes it, in order of preference.
DISMISS = [
    "SuddenDeathCont::CloseAds",
    "GoAbroadCont::ResltwinOnlyClose",
    "CutMoneyEventMgr::ClickBtn",
    "CloseTipSlef::Click",
    "EventCont::SpecUpClose",
    "Deleteself::DeleteSelf",
    "deleteself2::deleteself",
    "NoticeMgr::Close",
    "Alert::No",
]


class Stuck(Exception):
    """The player met a screen it could not leave."""


class Player:
    """One scripted player of one save, deciding each tap from the screen and the HUD."""

    def __init__(self, game, policy, log):
        self.g = game
        self.policy = policy  # "sensible" or "careless"
        self.log = log
        self.counts = {}
        self.events = []
        self.last = None
        self.same = 0
        self.plan = None
        self.mode = 0
        self.playing = None  # the mode chosen on the title
        self.lives = []
        self.ads = True  # a sensible player watches the ads that pay
        self.home_texts = set()
        self.shifts = {}
        self.result = None
        self.broke = False
        self.low = None
        self.goal_points = (30, 65)  # study points aimed at by the exams of months 6 and 12
        self.tiers = {}  # (house, line): furniture tiers owned
        self.shopped = None  # the month of the last look at the shops

    # --- reading -----------------------------------------------------------------------------------
    def hud(self):
        g = self.g
        h = {k: g.get("float", k) for k in NEEDS + ["st", "point"]}
        h.update({k + "_max": g.get("float", k + "_Maxpoint") for k in NEEDS})
        h["month"] = g.get("int", "OneMonth")
        h["grade"] = g.get("int", "Grade")
        h["money"] = g.money()
        h["room"] = max(1, g.get("int", "Room_N"))
        h["exam_done"] = g.get("int", "Testcomplete")
        return h

    def count(self, what):
        self.counts[what] = self.counts.get(what, 0) + 1

    def note(self, text):
        self.events.append(text)
        if self.log:
            self.log.write("# " + text + "\n")

    # --- acting ------------------------------------------------------------------------------------
    def press(self, label, wait=0.2):
        if not self.g.press(label):
            return False
        if wait:
            self.g.wait(wait)
        return True

    def watch(self, s):
        """Counts looks at the same screen; a player that sees one screen too long is stuck."""
        key = (s.scene, tuple(s.texts), tuple(n for n, _ in s.buttons))
        if key == self.last:
            self.same += 1
            if self.same > STUCK_LIMIT:
                raise Stuck("the same screen came back %d times" % self.same)
        else:
            self.last, self.same = key, 0

    # --- one look, one decision ---------------------------------------------------------------------
    def step(self):
        s = self.g.screen()
        self.watch(s)
        for label in DISMISS:
            if s.has(label):
                if label in COUNTED:
                    self.count(COUNTED[label])
                self.press(s.find(label))
                return
        scenes = {"logo": lambda s: self.g.wait(0.5), "Start": self.title, "char_select": self.new_character,
                  "newone": self.home, "ptj": self.activity, "newone2": self.town, "ending": self.leave,
                  "Cashshop": self.leave, "rebirth": self.rebirth}
        scene = scenes.get(s.scene, self.unknown)
        scene(s)

    def unknown(self, s):
        raise Stuck("no idea what to do on scene " + s.scene)

    def leave(self, s):
        for label in ("scene_controll::back", "CashCont::Backbtn"):
            if s.has(label):
                self.press(s.find(label), 1)
                return
        self.g.wait(0.5)

    def title(self, s):
        mode = "StartScene::ToStartScene %d" % self.mode
        if s.has(mode):
            self.press(mode, 2.5)
            self.playing = self.mode
        else:
            self.g.wait(0.5)

    def new_character(self, s):
        """A woman named 小租, through the intro and the train, home."""
        for label, after in (("s1_1::woman_btn", 0.2), ("s1_1::OpenNameScreen_Woman", 0.2), ("type", 0),
                             ("s1_1::NameSaveClick", 0.3), ("s1_1::SaveOK", 0.3), ("s1_2::btn_go_1_5", 5.5),
                             ("s1_5::OK_select", 1.5)):
            if label == "type":
                self.g.must("type 小租")
                continue
            for _ in range(20):
                if self.g.screen().has(label):
                    break
                self.g.wait(0.5)
            if not self.press(label, after):
                raise Stuck("character creation wants " + label)
        self.note("a new character")

    # --- the first tour ---------------------------------------------------------------------------------
    def tutorial(self, s):
        """Taps what the tour points at: its copies of the controls, its panel, the first furniture."""
        for name, handlers in s.buttons:
            if "(Clone)" in name or name.startswith("Tutorial_Scene") or "tour" in handlers:
                if handlers:
                    self.press(handlers[0], 1.5)
                else:
                    self.g.tap(name)
                    self.g.wait(1.5)
                return
        for label in ("s3_7::btn_real_buy_yes", "s3_3::btn_bed_0", "s3_3::btn_living_0", "s3_3::btn_toilet_0"):
            if s.has(label):
                self.press(label, 1)
                return
        if s.text("请点击 返回"):
            for label in ("s3_3::back", "scene_controll::back"):
                if s.has(label):
                    self.press(label, 1.5)
                    return
        raise Stuck("the tour points at nothing that can be tapped")

    # --- home ----------------------------------------------------------------------------------------
    def home(self, s):
        if s.has("Tuto_1::Reallyskip"):
            return self.tutorial(s)
        if self.playing != self.mode:
            return self.to_title(s)
        if s.has("GoAbroadCont::CloseWindow"):
            return self.trip(s)
        for label in MONTH_END:
            if s.has(label):
                self.count(label.split("::")[1])
                if label == "FeeCont::FeeDeath":
                    h = self.hud()
                    self.note("bill of grade %d month %d: money %d, points %.1f, %s" % (
                        h["grade"], h["month"], h["money"], h["point"], json.dumps(self.counts)))
                self.press(s.find(label), 1)
                return
        h = self.hud()
        if h["st"] <= 0:
            if h["month"] in EXAM_MONTHS and not h["exam_done"] and s.has("scene_controll_2::studyScreen"):
                self.note("exam in grade %d, month %d, with %.1f points" % (h["grade"], h["month"], h["point"]))
                self.press("scene_controll_2::studyScreen", 1)
            else:
                self.g.wait(0.5)
            return
        if self.shop(h, s):
            return
        self.day(h, s)

    def trip(self, s):
        """The vacation's trip offer: a sensible player watches the ad that pays for the big city."""
        if self.policy == "sensible" and self.ads and s.has("Ads_Reward::ShowRewardedAd_5"):
            self.count("trip")
            self.press("Ads_Reward::ShowRewardedAd_5", AD_SECONDS)
        else:
            self.press("GoAbroadCont::CloseWindow", 1)

    def day(self, h, s):
        """Spends a few time points: rests while a need is low, else goes to class or to work."""
        if any(h[k] < REST_BELOW for k in NEEDS):
            open_needs = [k for k in NEEDS if h[k] < h[k + "_max"]]
            need = min(open_needs, key=lambda k: h[k], default=None)
            if need and s.has(FURNITURE[need]):
                self.count("furniture")
                self.press(FURNITURE[need], 2.5)
                return
        if self.wants_class(h) and s.has("scene_controll_2::studyScreen"):
            self.plan = "class"
            self.press("scene_controll_2::studyScreen", 1)
        elif s.has("scene_controll_2::btn_ptj"):
            self.plan = "job"
            self.press("scene_controll_2::btn_ptj", 1)
        else:
            self.g.wait(0.5)

    def wants_class(self, h):
        month = h["month"]
        if self.policy == "careless":
            # One shift a month pays for the books; the rest of the month is for class, whatever the rent.
            worked = self.shifts.get((h["grade"], month), 0)
            return month in SEMESTER_MONTHS and worked >= 1 and h["money"] >= h["room"] * 10000
        if month not in SEMESTER_MONTHS or h["money"] < h["room"] * 10000 + CLASS_MONEY_SPARE:
            return False
        goal = self.goal_points[SEMESTER_MONTHS.index(month) // 4]
        share = (SEMESTER_MONTHS.index(month) % 4 + 1) / 4
        return h["point"] < goal * share

    # --- the activity scene --------------------------------------------------------------------------
    def activity(self, s):
        if s.has("Tuto_1::Reallyskip"):
            return self.tutorial(s)
        if s.has("S2_4::GoToHome"):
            self.press("S2_4::GoToHome", 1)
            return
        if self.plan == "class":
            h = self.hud()
            need = max(CLASSES, key=lambda k: h[k])
            if s.has(CLASSES[need]):
                self.count("class")
                self.plan = None
                self.press(CLASSES[need], CLASS_SECONDS)
                return
        elif self.plan == "job":
            job = self.best_job(s)
            if job:
                self.count("job")
                h = self.hud()
                self.shifts[(h["grade"], h["month"])] = self.shifts.get((h["grade"], h["month"]), 0) + 1
                self.plan = None
                self.press(job, RUN_SECONDS)
                return
        if s.has("PtjManager::back"):
            self.plan = None
            self.press("PtjManager::back", 1)
            return
        self.g.wait(1)

    def best_job(self, s):
        h = self.hud()
        top = min(h[k + "_max"] for k in NEEDS)
        shown = [label for label, limit in JOBS if limit <= top and s.has(label)]
        return shown[-1] if shown else None

    # --- the town --------------------------------------------------------------------------------------
    def town(self, s):
        if s.has("Tuto_1::Reallyskip"):
            return self.tutorial(s)
        self.leave(s)

    def shop(self, h, s):
        """Buys what the house lacks; then a sensible player upgrades when the coming rent is safe, and a
        careless one buys whatever the wallet reaches."""
        rent = RENT[h["room"]]
        for line, piece in LINES.items():
            if not s.has(FURNITURE[piece]):
                return self.buy_furniture(line, h, reserve=0)
        if self.shopped == (h["grade"], h["month"]):
            return False
        self.shopped = (h["grade"], h["month"])  # one look at the shops a month
        if self.policy == "careless":
            reserve = 0
        else:
            reserve = rent * SAFE_MONTHS + TUITION
        for line in LINES:
            if self.tiers.get((h["room"], line), 1) < 3 and self.buy_furniture(line, h, reserve):
                return True
        top = len(RENT) - 1 if self.policy == "careless" else SENSIBLE_TOP_HOUSE
        if h["room"] < top and all(self.tiers.get((h["room"], line)) == 3 for line in LINES):
            next_rent = RENT[h["room"] + 1]
            if self.policy == "careless" or h["money"] > next_rent * SAFE_MONTHS * 2 + TUITION:
                return self.move_house(h)
        return False

    def buy_furniture(self, line, h, reserve):
        """The next tier of one furniture line, if its price leaves `reserve` in the wallet."""
        self.press("scene_controll_2::ButtonRentHoues", 1)
        self.press_first("s3_2::ButtonFurniture", 1)
        s = self.settled()
        tier = next((l for l in s.handlers() if l.startswith("s3_3::btn_%s_" % line)), None)
        bought = False
        if tier is None:
            if s.has("s3_3::back"):
                self.tiers[(h["room"], line)] = 3  # the line is full
        else:
            self.tiers[(h["room"], line)] = int(tier.rsplit("_", 1)[1])
            self.press(tier, 0.3)
            price = self.asked_price()
            if price is not None and h["money"] - price >= reserve and self.press_first("s3_7::btn_real_buy_yes", 1):
                self.count("furniture bought")
                self.note("bought %s tier %d of house %d for %d" % (line, self.tiers[(h["room"], line)] + 1,
                                                                     h["room"], price))
                self.tiers[(h["room"], line)] += 1
                bought = True
            else:
                self.press_first("s3_7::btn_real_buy_no", 0.3)
        self.go_home()
        return bought

    def move_house(self, h):
        self.press("scene_controll_2::ButtonRentHoues", 1)
        moved = self.press_first("s3_2::btn_buy", 0.3) and self.press_first("s3_7::btn_real_buy_yes", 1)
        if moved:
            self.count("moved")
            self.note("moved to house %d" % (h["room"] + 1))
        self.go_home()
        return moved

    def asked_price(self):
        """The amount the purchase confirmation asks for."""
        s = self.g.screen()
        if not s.text("真的要买吗"):
            return None
        for t in s.texts[s.texts.index("真的要买吗？") + 1:]:
            digits = t.replace(",", "").rstrip("G")
            if digits.isdigit():
                return int(digits)
        return None

    def settled(self):
        """The screen once the toasts that cover it have gone."""
        for _ in range(10):
            s = self.g.screen()
            if not any(name.startswith("notice") and not handlers for name, handlers in s.buttons):
                return s
            self.g.wait(0.5)
        return s

    def press_first(self, label, wait):
        found = self.g.screen().find(label)
        return bool(found) and self.press(found, wait)

    def go_home(self):
        for _ in range(5):
            s = self.g.screen()
            if s.scene == "newone":
                return
            if not self.press_first("scene_controll::back", 1.5):
                self.g.wait(0.5)

    # --- endings --------------------------------------------------------------------------------------
    def game_over(self, s):
        """A life that ended: a careless player who went broke starts over; anyone else goes on."""
        cause = next((t for t in s.texts if t in GAME_OVERS), "")
        self.note("game over: " + (GAME_OVERS.get(cause) or "?"))
        if GAME_OVERS.get(cause) == "broke":
            self.broke = True
        if self.broke:
            for label in ("SuddenDeathCont::OpenRebirthWin", "SuddenDeathCont::Reallyrebirth",
                          "SuddenDeathCont::BtnRebirth"):
                if not self.press_first(label, 1):
                    raise Stuck("the rebirth wants " + label)
            return
        self.count("continued")
        self.press(s.find("SuddenDeathCont::usegem"), 1)

    def rebirth(self, s):
        if s.has("Rebirth::OKbtn"):
            self.press("Rebirth::OKbtn", REBIRTH_SECONDS)
            self.note("reborn")
            self.result = "reborn"
        elif s.has("RbirthItem::Item5"):
            self.press("RbirthItem::Item5", 2.5)
        else:
            self.g.wait(0.5)

    def to_title(self, s):
        """Leaves home for the title: the graduation prompt's button, or the settings' sign-in again."""
        if s.named("title") and s.has("TimeCont::SuddenRebirth"):
            self.g.tap("title")
        elif s.has("ButtonCont::ButtonRelogin"):
            self.press("ButtonCont::ButtonRelogin", 1)
            return
        else:
            self.press_first("ButtonCont::OpenSettingWin", 0.5)
            return
        self.g.wait(3)

    # --- a life --------------------------------------------------------------------------------------
    def live(self, mode, policy, max_steps):
        """Plays one life of mode `mode` until it graduates (or, careless, goes broke and is reborn)."""
        self.mode, self.policy, self.result, self.broke = mode, policy, None, False
        self.counts, self.low = {}, None
        self.shopped, self.tiers, self.shifts = None, {}, {}
        self.note("a %s life in mode %d" % (policy, mode))
        for _ in range(max_steps):
            s = self.g.screen()
            if s.has("GraduateCont::CloseScene"):
                ending = " / ".join(t for t in s.texts if t and t not in self.home_texts)[:120]
                self.summary(mode, policy, "graduated", ending)
                self.press("GraduateCont::CloseScene", 1)
                return "graduated"
            if s.scene == "newone" and s.has("SuddenDeathCont::usegem"):
                self.game_over(s)
            else:
                self.step()
            if self.result == "reborn":
                self.summary(mode, policy, "broke and reborn", "")
                return "reborn"
            faults = self.g.faults()
            if faults:
                raise Stuck("faults: " + json.dumps(faults, ensure_ascii=False))
            if s.scene == "newone" and self.playing == self.mode:
                self.home_texts = set(s.texts)
                money = self.g.money()
                self.low = money if self.low is None else min(self.low, money)
        raise Stuck("no end of the life in %d looks" % max_steps)

    def summary(self, mode, policy, result, ending):
        h = self.hud()
        life = {"mode": mode, "policy": policy, "result": result, "ending": ending, "money": h["money"],
                "lowest money": self.low, "house": h["room"], "gems": self.g.get("int", "gem2"),
                "grade": h["grade"], "month": h["month"], "counts": dict(self.counts)}
        self.lives.append(life)
        self.note(json.dumps(life, ensure_ascii=False))


# The scenarios: which lives one save goes through, each (mode, policy, what ends it).
SCENARIOS = {
    # The tour, then a graduation in each mode, the title between them.
    "modes": [(0, "sensible", "graduated"), (1, "sensible", "graduated"), (2, "sensible", "graduated")],
    # The tour, a careless life that goes broke, a rebirth, and a sensible life to the end.
    "rebirth": [(0, "careless", "reborn"), (0, "sensible", "graduated")],
}


def run(args):
    data = args.data or tempfile.mkdtemp(prefix="rented-life-")
    log = open(args.log, "w") if args.log else None
    game = Game(args.drive, data, log=log)
    player = Player(game, "sensible", log)
    player.ads = not args.no_ads
    started = time.time()
    ok = True
    try:
        game.must("boot")
        for mode, policy, end in SCENARIOS[args.scenario]:
            result = player.live(mode, policy, args.steps)
            if result != end:
                raise Stuck("the %s life in mode %d ended %s" % (policy, mode, result))
    except (Stuck, DriveDied, AssertionError) as e:
        ok = False
        print("STUCK:", e)
        if game.proc.poll() is None:
            s = game.screen()
            print("scene", s.scene, "buttons", s.buttons, "texts", s.texts)
        print(game.stderr_tail())
    report = {"scenario": args.scenario, "ok": ok, "lives": player.lives, "seconds": round(time.time() - started, 1)}
    if not ok:
        report["events"] = player.events[-40:]
    print(json.dumps(report, ensure_ascii=False, indent=1))
    game.close()
    if not args.data:
        shutil.rmtree(data, ignore_errors=True)
    return 0 if ok else 1


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--drive", default="build/drive")
    ap.add_argument("--data", help="save folder (default: a new temporary one, removed at the end)")
    ap.add_argument("--scenario", choices=sorted(SCENARIOS), default="modes")
    ap.add_argument("--steps", type=int, default=100000, help="looks at the screen allowed for one life")
    ap.add_argument("--log", help="write every command here")
    ap.add_argument("--no-ads", action="store_true", help="a sensible player who never watches an ad")
    return run(ap.parse_args())


if __name__ == "__main__":
    sys.exit(main())
