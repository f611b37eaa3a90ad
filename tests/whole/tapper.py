#!/usr/bin/env python3
"""A seeded random tapper: it taps, drags, waits, drops the network and jumps the clock from several saves,
kills the game in the middle of play, and starts it again, looking for what a player must never meet.

What counts as a failure: the driver dying (a crash or a sanitizer report), any fault of the scene layer, a
screen with no way out, negative gems, a label that shows an escape instead of a line break, a start after a
kill that does not reach the title, and a purchase that a kill left half made.
"""

import argparse
import json
import os
import random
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
SAVES = {
    "new": [],
    "mid": FINISHED_TOUR + [("int", "Grade", "2"), ("int", "OneMonth", "10"), ("int", "OneSemes", "2"),
                            ("string", "final_money2", "2500000"), ("float", "st", "40"),
                            ("float", "point", "35"), ("int", "Room_N", "2"), ("int", "gem2", "120")],
    "rich": FINISHED_TOUR + [("string", "final_money2", "900000000000"), ("int", "gem2", "99999"),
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

    def tap_for(self, count):
        for i in range(count):
            try:
                self.act()
                self.check(deep=i % CHECK_EVERY == 0)
            except DriveDied:
                if self.g.proc.returncode == 0:
                    self.restart("the player quit")  # a way out of the game is a fair tap
                else:
                    raise


def kill_round(args, rng, env, data, log):
    """Starts, taps a little, kills the game in the middle of a frame, and starts it again."""
    t = Tapper(args.drive, data, rng, env, log)
    t.start(SAVES["mid"] if not os.path.exists(os.path.join(data, "save.db")) else ())
    t.tap_for(rng.randrange(3, 40))
    purchase = rng.random() < 0.5 and buy_furniture_until_killed(t, rng)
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
    return bool(purchase)


def buy_furniture_until_killed(t, rng):
    """Goes to the furniture shop and confirms a purchase, then lets the kill come while it is paid.
    Returns what the purchase was, or None when the shop could not be reached."""
    g = t.g
    g.cmd("play 0")
    for label in ("scene_controll_2::ButtonRentHoues", "s3_2::ButtonFurniture"):
        if not g.ok("press " + label):
            return None
        g.wait(1)
    tiers = [h for h in g.screen().handlers() if h.startswith("s3_3::btn_")]
    if not tiers:
        return None
    tier = rng.choice(tiers)
    line = tier.split("_")[-2]
    before = {"money": g.money(), "level": tiers_owned(g, line)}
    if not g.ok("press " + tier) or not g.screen().has("s3_7::btn_real_buy_yes"):
        return None
    # The press and the frames after it go out together; the kill comes while they run.
    g.proc.stdin.write("press s3_7::btn_real_buy_yes\nwait 2\n")
    g.proc.stdin.flush()
    time.sleep(rng.random() * 0.01)
    return {"line": line, **before}


def tiers_owned(g, line):
    return sum(g.get("int", "%s_num[%d]" % (line, t)) for t in range(3))


def check_purchase(t, p):
    """Either nothing happened or all of it did: the money paid and the tier owned go together."""
    g = t.g
    g.cmd("mode 0")
    money, level = g.money(), tiers_owned(g, p["line"])
    paid, owned = money != p["money"], level != p["level"]
    if paid != owned:
        raise Failure("a purchase half made: money %d -> %d, %s level %d -> %d" % (
            p["money"], money, p["line"], p["level"], level))


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--drive", default="build/drive")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--actions", type=int, default=3000, help="random actions, spread over the saves")
    ap.add_argument("--kills", type=int, default=5)
    ap.add_argument("--saves", default=",".join(SAVES), help="comma-separated saves to start from")
    ap.add_argument("--keep", help="keep the save folders and logs here")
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

    def tap_save(name):
        data = os.path.join(root, name)
        shutil.rmtree(data, ignore_errors=True)
        with open(os.path.join(root, name + ".log"), "w") as log:
            t = Tapper(args.drive, data, rng, env, log)
            try:
                t.start(SAVES[name])
                t.tap_for(per_save)
                t.check(deep=True)
            finally:
                report["actions"] += t.actions
                report["restarts"] += t.restarts
                report.setdefault("scenes", {})[name] = t.scenes
                if t.g:
                    t.g.kill()
                    t.g.close()

    def kill_once(data, log):
        report["purchases killed"] += kill_round(args, rng, env, data, log)
        report["kills"] += 1

    per_save = max(1, args.actions // len(saves))
    try:
        for name in saves:
            attempt("tapping from the %s save" % name, lambda: tap_save(name))
        data = os.path.join(root, "kills")
        shutil.rmtree(data, ignore_errors=True)
        with open(os.path.join(root, "kills.log"), "w") as log:
            for k in range(args.kills):
                attempt("kill %d" % (k + 1), lambda: kill_once(data, log))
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
