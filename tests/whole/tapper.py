#!/usr/bin/env python3
"""A seeded random tapper: it taps, drags, waits, drops the network and jumps the clock from several saves,
kills the game in the middle of play, and starts it again, looking for what a player must never meet.

What counts as a failure: the driver dying (a crash or a sanitizer report), any fault of the scene layer, a
screen with no way out (no button at all, or only buttons that leave the same screen), negative gems, a label
that shows an escape instead of a line break, a start after a kill that does not reach the title, and a
purchase that a kill left half made (furniture, a car, an outfit, a hairstyle, a pet, an idol costume or a
cash-shop item: the price paid and the thing owned go together).
"""

import argparse
import json
import os
import random
import re
import shutil
import signal
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # the source folder stays clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from game import DriveDied, Game  # noqa: E402

# Saves to start from: the values written before the first start (mode 0's slot unless a key says more).
PLAYER = '{"channel":17,"gameId":1,"id":1,"nick":"小租","openId":"tapper","sex":1}'
FINISHED_TOUR = [("record", "user", PLAYER), ("int", "Sex", "1"), ("int", "s1_1", "1"), ("int", "Tutorial_Int", "1"),
                 ("int", "present", "1"), ("int", "Lv1_bed", "1"),
                 ("int", "Lv1_living", "1"), ("int", "Lv1_toilet", "1")]
# A life in play has its four needs (a new character starts them at 50); without them it dies at once.
ALIVE = [("float", need, "60") for need in ("hp", "mp", "int", "happy")]
SAVES = {
    "new": [],
    "mid": FINISHED_TOUR + ALIVE + [("int", "Grade", "2"), ("int", "OneMonth", "10"), ("int", "OneSemes", "2"),
                            ("string", "final_money2", "2500000"), ("float", "st", "40"),
                            ("float", "point", "35"), ("int", "Room_N", "2"), ("int", "gem2", "120")],
    "rich": FINISHED_TOUR + ALIVE + [("string", "final_money2", "900000000000"), ("int", "gem2", "99999"),
                             ("int", "Room_N", "12"), ("int", "Grade", "3"), ("int", "OneMonth", "4"),
                             ("float", "hp_Maxpoint", "150"), ("float", "mp_Maxpoint", "150"),
                             ("float", "int_Maxpoint", "150"), ("float", "happy_Maxpoint", "150")],
    # Values a damaged or hand-edited save could hold: out of range, garbage, or of the wrong kind.
    "damaged": FINISHED_TOUR + [("int", "Room_N", "99"), ("int", "OneMonth", "0"), ("int", "Pet_N", "-1"),
                                ("int", "Grade", "9"), ("int", "OneSemes", "7"), ("string", "final_money2", "abc"),
                                ("int", "gem2", "-50"), ("float", "st", "-30"), ("float", "hp", "-5"),
                                ("float", "point", "1000"), ("int", "Clothes_N", "999"), ("int", "Hair_N", "-3"),
                                ("int", "Testcomplete", "7"),
                                ("record", "user", '{"nick":5,"sex":9,"id":"x","channel":-1}')],
    "damaged2": FINISHED_TOUR + [("int", "Room_N", "0"), ("int", "OneMonth", "13"), ("int", "Pet_N", "500"),
                                 ("string", "final_money2", "-99999999999999999999"), ("float", "st", "1e30"),
                                 ("float", "mp", "nan"), ("int", "Car_N", "-7"), ("int", "Lover_N", "88"),
                                 ("int", "Rebirth", "-1"), ("int", "EveryPoint", "-400"),
                                 ("string", "LastTime", "yesterday-ish")],
}
WAY_OUT_WAIT = 30  # seconds a screen without buttons may take to offer one
CHECK_EVERY = 25  # actions between the slower checks
DEAD_END_PROBES = 12  # buttons tried before a window is taken to lead somewhere
PICKS = 5  # items a kill round asks for before it takes the shop to be closed to this life
TAP_SHARE = 0.8  # of a time limit, what the taps may take before the kills
NOTICE_SECONDS = 3  # how long a notice may take to fade, so that it is not taken for a new screen


def signature(s):
    """What tells one screen from another: the scene, its texts and its buttons."""
    return (s.scene, tuple(sorted(s.texts)), tuple(sorted((n, tuple(h)) for n, h in s.buttons)))


class Failure(Exception):
    """Something a player must never meet."""


class Tapper:
    """One seeded run of random actions on one save folder."""

    def __init__(self, drive, data, rng, env, log):
        self.drive, self.data, self.rng, self.env, self.log = drive, data, rng, env, log
        self.g = None
        self.actions = 0
        self.restarts = 0
        self.scenes = {}  # looks at each scene, to show where the taps went
        self.online = True
        self.clock = time.mktime((2026, 3, 2, 10, 0, 0, 0, 0, -1))

    # --- the process ------------------------------------------------------------------------------------
    def start(self, save=()):
        self.g = Game(self.drive, self.data, env=self.env, log=self.log)
        for kind, key, value in save:
            self.g.must(("record %s %s" if kind == "record" else "set " + kind + " %s %s") % (key, value))
        self.g.must("seed %d" % self.rng.randrange(1 << 30))
        self.g.must("boot")
        self.g.wait(4)

    def restart(self, why):
        """The player opens the game again on the same save."""
        self.g.close()
        self.restarts += 1
        self.start()
        s = self.g.screen()
        if s.scene not in ("logo", "Start"):
            raise Failure("after %s the game started on %r" % (why, s.scene))

    # --- actions -----------------------------------------------------------------------------------------
    def act(self):
        self.actions += 1
        r = self.rng.random()
        g = self.g
        if r < 0.55:
            s = g.screen()
            if s.buttons:
                name, handlers = self.rng.choice(s.buttons)
                if handlers:
                    g.cmd("press " + self.rng.choice(handlers))
                else:
                    g.cmd("tap " + name)
        elif r < 0.70:
            g.cmd("touch %d %d" % (self.rng.randrange(1080), self.rng.randrange(1920)))
        elif r < 0.74:
            x, y = self.rng.randrange(1080), self.rng.randrange(1920)
            g.cmd("drag %d %d %d %d" % (x, y, self.rng.randrange(1080), self.rng.randrange(1920)))
        elif r < 0.78:
            g.cmd("back")
        elif r < 0.90:
            g.cmd("wait %.2f" % self.rng.choice([0.1, 0.5, 1, 2, 3, 5, 17, 33, 60]))
        elif r < 0.93:
            self.online = not self.online
            g.cmd("net " + ("on" if self.online else "off"))
        elif r < 0.96:
            # Forward by minutes to days, now and then back by an hour.
            self.clock += self.rng.choice([60, 900, 3600, 86400, 3 * 86400, -3600])
            g.cmd("clock " + time.strftime("%Y-%m-%dT%H:%M:%S", time.localtime(self.clock)))
        else:
            g.cmd("type " + self.rng.choice(["小租", "abc", "12345", "🐱", "<color=red>x</color>", " "]))

    # --- checks ------------------------------------------------------------------------------------------
    def check(self, deep):
        g = self.g
        s = g.screen()
        self.scenes[s.scene] = self.scenes.get(s.scene, 0) + 1
        if any("\\n" in t for t in s.texts):
            raise Failure("a label shows an escape: %r" % [t for t in s.texts if "\\n" in t])
        if not deep:
            return
        faults = g.faults()
        if faults:
            raise Failure("faults: " + json.dumps(faults, ensure_ascii=False))
        if s.scene not in ("", "logo") and g.get("int", "gem2") < 0:
            raise Failure("negative gems: %d" % g.get("int", "gem2"))
        if not s.buttons and s.scene not in ("logo",):
            self.way_out()
        elif s.buttons:
            self.not_a_dead_end(s)

    def way_out(self):
        """A screen without buttons must offer one after a while, or leave by the back key."""
        for _ in range(WAY_OUT_WAIT):
            self.g.wait(1)
            if self.g.screen().buttons:
                return
        self.g.cmd("back")
        s = self.g.screen()
        if not s.buttons:
            raise Failure("no way out of %s: %s" % (s.scene, json.dumps(s.texts, ensure_ascii=False)[:400]))

    def not_a_dead_end(self, s):
        """A window whose every button (and the back key) leaves the same screen behind is a dead end.
        A change that is gone again a few seconds later (a notice that fades) leads nowhere either."""
        before = signature(s)
        probes = sorted({"press " + h for h in s.handlers()} | {"tap " + n for n, hs in s.buttons if not hs})
        for probe in probes[:DEAD_END_PROBES] + ["back"]:
            self.g.cmd(probe)
            self.g.wait(0.5)
            if signature(self.g.screen()) != before:
                self.g.wait(NOTICE_SECONDS)
                if signature(self.g.screen()) != before:
                    return
        if len(probes) > DEAD_END_PROBES:
            return  # some buttons were left untried
        # A press may lead on after a delay (a farewell line before the next scene).
        for _ in range(WAY_OUT_WAIT):
            self.g.wait(1)
            if signature(self.g.screen()) != before:
                return
        raise Failure("a dead end on %s: every button leaves %s" % (
            s.scene, json.dumps([n for n, _ in s.buttons], ensure_ascii=False)[:400]))

    def tap_for(self, count, deadline=None):
        for i in range(count):
            if deadline and time.time() > deadline:
                return
            try:
                self.act()
                self.check(deep=i % CHECK_EVERY == 0)
            except DriveDied:
                if self.g.proc.returncode == 0:
                    self.restart("the player quit")  # a way out of the game is a fair tap
                else:
                    raise


def kill_round(args, rng, env, data, log, kind):
    """Starts, taps a little, kills the game in the middle of a frame (while a purchase of `kind` is paid, if
    one is named), and starts it again."""
    t = Tapper(args.drive, data, rng, env, log)
    t.start(SAVES["mid"] if not os.path.exists(os.path.join(data, "save.db")) else ())
    t.tap_for(rng.randrange(3, 40))
    purchase = kind and buy_until_killed(t, rng, kind)
    if not purchase:
        # The kill lands somewhere in the frames of a long wait.
        t.g.proc.stdin.write("wait 30\n")
        t.g.proc.stdin.flush()
        time.sleep(rng.random() * 0.05)
    os.kill(t.g.proc.pid, signal.SIGKILL)
    t.g.kill()
    t.g.close()
    t.start()
    s = t.g.screen()
    if s.scene not in ("logo", "Start"):
        raise Failure("a start after a kill came to %r: %s" % (s.scene, t.g.stderr_tail(5)))
    faults = t.g.faults()
    if faults:
        raise Failure("faults after a kill: " + json.dumps(faults, ensure_ascii=False))
    if purchase:
        check_purchase(t, purchase)
    t.g.close()
    return purchase["kind"] if purchase else None


def keys_held(g, keys):
    return sum(g.get("int", k) for k in keys)


# What each shop sells, how a player reaches its confirm button, and the saved keys that say what is owned.
# `pick` is a list of handler prefixes: one shown button among them is pressed at random to choose the item.
HOME_TO_STREET = ["scene_controll_2::btn_shopping"]
PETS = ["cat", "dog", "pig", "rabbit", "d_fox", "rocoon", "fox", "alphadog", "pangguin", "chick", "alpaca", "turtle",
        "ele", "snake", "panda", "parret", "dragon", "tiger", "elepant", "kang", "pinix", "pega", "babychick",
        "waterdog", "monkey", "wolf"]
PURCHASES = {
    "furniture": {"money": 0, "go": ["scene_controll_2::ButtonRentHoues", "s3_2::ButtonFurniture"],
                  "pick": ["s3_3::btn_"], "then": [], "confirm": ["s3_7::btn_real_buy_yes"],
                  "owned": ["%s_num[%d]" % (line, t) for line in ("bed", "living", "toilet") for t in range(3)]},
    # A stall first (paid and waited for, so it is part of "before"), then a car into it.
    "car": {"money": 60000000, "go": HOME_TO_STREET + ["s3_1::btn_car_shop", "s3_4::ButtonStall",
                                                      "s3_4::BuyStallCar", "s3_4::BuyStallPanelYes",
                                                      "s3_4::ButtonBazaar"],
            "pick": ["s3_4::btn_car_"], "then": [], "confirm": ["s3_7::btn_real_buy_yes"],
            "owned": ["car_park_num%d" % c for c in range(20)] + ["car_stallBuy%d" % c for c in range(20)]},
    "outfit": {"money": 60000000, "go": HOME_TO_STREET + ["s3_1::btn_clothes_shop"], "pick": ["s3_5::btn_clo_"],
               "then": ["s3_5::btn_buy"], "confirm": ["s3_7::btn_real_buy_yes"],
               "owned": ["cont_%s_clothse[%d]" % (s, n) for s in "wm" for n in range(50)]},
    "hairstyle": {"money": 60000000, "go": HOME_TO_STREET + ["s3_1::btn_hair_shop"], "pick": ["s3_6::btn_hair_"],
                  "then": ["s3_6::btn_buy"], "confirm": ["s3_7::btn_real_buy_yes"],
                  "owned": ["cash_hair_%s_N%d" % (s, n) for s in ("Woman", "Man") for n in range(42)],
                  # An owned style that is not worn stays on sale: buying it again takes the money only.
                  "again": lambda g, item: "cash_hair_%s_N%s" % ("Woman" if g.get("int", "Sex") == 1 else "Man",
                                                                re.match(r"s3_6::btn_hair_(\d+)", item).group(1))},
    "pet": {"money": 60000000, "go": HOME_TO_STREET + ["s3_1::btn_pet_shop"],
            "pick": ["s3_7::btn_" + p for p in PETS], "then": ["s3_7::btn_buy"],
            "confirm": ["s3_7::btn_real_buy_yes"],
            "owned": ["pet_%d" % p for p in range(27)]},
    "idol costume": {"money": 60000000, "set": [("int", "Grade", "3"), ("int", "idolOpen", "1")],
                     "go": ["ButtonCont::OpenOXTT", "IdolMgr::ClickBtn 1"], "pick": ["IdolClothesItem::ClickBuyBtn"],
                     "then": [], "confirm": None,
                     "owned": ["idolClothes%d%d" % (s, n) for s in (0, 1) for n in range(40)]},
    "cash shop": {"gems": 5000, "go": ["ButtonCont::GotoCashScreen"],
                  "pick": ["CashCont::AlbaPay_btn", "CashCont::Timebuff_btn", "CashCont::Btn_Libaoshop"],
                  "then": ["CashCont::Select_Limit_car"],
                  "confirm": ["CashCont::Confirm_Buy_Btn", "nomoreads::Yes_buy"],
                  "owned": ["Albapaybuff", "BUff_Purchase", "limit_pac_4", "car_park_num19"]},
}

KILL_SHOPS = list(PURCHASES)


def buy_until_killed(t, rng, kind):
    """Goes to a shop and confirms a purchase of `kind`, then lets the kill come while it is paid.
    Returns what the purchase was, or None when the shop could not be reached."""
    g = t.g
    shop = PURCHASES[kind]
    g.cmd("play 0")
    g.wait(1)
    for kind_of, key, value in shop.get("set", []):
        g.must("set %s %s %s" % (kind_of, key, value))
    if shop.get("money"):
        g.must("set string final_money2 %d" % shop["money"])
    if "gems" in shop:
        g.must("set int gem2 %d" % shop["gems"])
    for label in shop["go"]:
        found = g.screen().find(label)
        if found:
            g.cmd("press " + found)
        g.wait(1)
    item = confirm = None
    for _ in range(PICKS):
        item, confirm = pick_and_ask(g, rng, shop)
        if confirm:
            break
        g.wait(NOTICE_SECONDS)  # a refusal's notice covers the shop for a moment
    if not confirm:
        return None
    g.wait(0.2)  # what was set and bought on the way is saved before the count is taken
    before = {"kind": kind, "money": g.money(), "gems": g.get("int", "gem2"), "owned": keys_held(g, shop["owned"]),
              "owned again": "again" in shop and g.get("int", shop["again"](g, item)) == 1}
    # The press and the frames after it go out together; the kill comes while they run.
    g.proc.stdin.write("press %s\nwait 2\n" % confirm)
    g.proc.stdin.flush()
    time.sleep(rng.random() * 0.01)
    return before


def pick_and_ask(g, rng, shop):
    """Chooses one item of the shop at random and asks for it; returns the item and the confirm button that the
    shop then shows, or None for that button when it turned the item down (owned, locked, or sold for what is
    not at hand)."""
    items = [h for h in g.screen().handlers() if any(h.startswith(p) for p in shop["pick"])]
    if not items:
        return None, None
    item = rng.choice(items)
    if shop["confirm"] is None:
        return item, item  # the item's own button buys it: the kill comes while that press runs
    if not g.ok("press " + item):
        return item, None
    g.wait(0.5)
    for label in shop["then"]:
        found = g.screen().find(label)
        if found:
            g.cmd("press " + found)
            g.wait(0.5)
    s = g.screen()
    shown = [c for c in shop["confirm"] if s.has(c)]
    return item, s.find(shown[0]) if shown else None


def check_purchase(t, p):
    """Either nothing happened or all of it did: the price paid and the item owned go together."""
    g = t.g
    g.cmd("mode 0")
    money, gems, owned = g.money(), g.get("int", "gem2"), keys_held(g, PURCHASES[p["kind"]]["owned"])
    paid, got = money != p["money"] or gems != p["gems"], owned != p["owned"]
    if paid != got and not (p["owned again"] and paid):
        raise Failure("a %s purchase half made: money %d -> %d, gems %d -> %d, owned %d -> %d" % (
            p["kind"], p["money"], money, p["gems"], gems, p["owned"], owned))


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--drive", default="build/drive")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--actions", type=int, default=3000, help="random actions, spread over the saves")
    ap.add_argument("--kills", type=int, default=5)
    ap.add_argument("--saves", default=",".join(SAVES), help="comma-separated saves to start from")
    ap.add_argument("--keep", help="keep the save folders and logs here")
    ap.add_argument("--seconds", type=float, help="stop when this time is up: four fifths for taps, the rest kills")
    ap.add_argument("--keep-going", action="store_true", help="record a failure and go on with the next part")
    args = ap.parse_args()
    env = {"ASAN_OPTIONS": "detect_leaks=0:abort_on_error=0:exitcode=86",
           "UBSAN_OPTIONS": "print_stacktrace=1:halt_on_error=1:exitcode=87"}
    root = args.keep or tempfile.mkdtemp(prefix="rented-tapper-")
    os.makedirs(root, exist_ok=True)
    rng = random.Random(args.seed)
    saves = args.saves.split(",")
    started = time.time()
    report = {"seed": args.seed, "actions": 0, "kills": 0, "purchases killed": 0, "restarts": 0}
    failures = []

    def attempt(where, fn):
        """Runs one part; a failure is recorded, and the run goes on to the next part with --keep-going."""
        try:
            fn()
        except (Failure, DriveDied, AssertionError) as e:
            failures.append("%s: %s" % (where, e))
            print("FAILED", where, e)
            if not args.keep_going:
                raise

    def deadline(share):
        return started + args.seconds * share if args.seconds else None

    def tap_save(name):
        data = os.path.join(root, name)
        shutil.rmtree(data, ignore_errors=True)
        with open(os.path.join(root, name + ".log"), "w") as log:
            t = Tapper(args.drive, data, rng, env, log)
            try:
                t.start(SAVES[name])
                t.tap_for(per_save, deadline(TAP_SHARE * (saves.index(name) + 1) / len(saves)))
                t.check(deep=True)
            finally:
                report["actions"] += t.actions
                report["restarts"] += t.restarts
                report.setdefault("scenes", {})[name] = t.scenes
                if t.g:
                    t.g.kill()
                    t.g.close()

    def kill_once(k, data, log):
        # Every fourth kill lands in plain play; the others go round the shops in turn.
        kind = None if k % 4 == 3 else KILL_SHOPS[(k - k // 4) % len(KILL_SHOPS)]
        bought = kill_round(args, rng, env, data, log, kind)
        report["kills"] += 1
        if kind and not bought:
            missed = report.setdefault("shops not reached", {})
            missed[kind] = missed.get(kind, 0) + 1
        if bought:
            report["purchases killed"] += 1
            killed = report.setdefault("killed in", {})
            killed[kind] = killed.get(kind, 0) + 1

    per_save = max(1, args.actions // len(saves))
    try:
        for name in saves:
            attempt("tapping from the %s save" % name, lambda: tap_save(name))
        data = os.path.join(root, "kills")
        shutil.rmtree(data, ignore_errors=True)
        with open(os.path.join(root, "kills.log"), "w") as log:
            for k in range(args.kills):
                if args.seconds and time.time() > deadline(1):
                    break
                attempt("kill %d" % (k + 1), lambda: kill_once(k, data, log))
    except (Failure, DriveDied, AssertionError):
        pass
    ok = not failures
    if failures:
        report["failures"] = failures
        for name in os.listdir(root):
            err = os.path.join(root, name, "drive.err")
            if os.path.exists(err):
                with open(err, "rb") as f:
                    tail = f.read().decode("utf-8", "replace").splitlines()[-30:]
                if any("ERROR" in line or "runtime error" in line for line in tail):
                    print("\n".join(tail))
    report["ok"] = ok
    report["seconds"] = round(time.time() - started, 1)
    print(json.dumps(report, ensure_ascii=False))
    if not args.keep:
        shutil.rmtree(root, ignore_errors=True)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
