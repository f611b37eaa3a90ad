"""One game played through the headless driver: commands in, one JSON reply a line out."""

import json
import os
import subprocess


class DriveDied(Exception):
    """The driver stopped answering: it crashed, was killed or hit a sanitizer report."""


class Screen:
    """What a player could see and tap at one moment."""

    def __init__(self, reply):
        self.scene = reply.get("scene", "")
        self.texts = reply.get("texts", [])
        self.buttons = [(b["name"], b["handlers"]) for b in reply.get("buttons", [])]

    def handlers(self):
        return [h for _, hs in self.buttons for h in hs]

    def has(self, handler):
        """True when a shown button runs `handler` (with or without an argument)."""
        return any(h == handler or h.startswith(handler + " ") for h in self.handlers())

    def find(self, handler):
        """The first full handler label that starts with `handler`, or None."""
        for h in self.handlers():
            if h == handler or h.startswith(handler + " "):
                return h
        return None

    def text(self, part):
        return any(part in t for t in self.texts)

    def named(self, name):
        return any(n == name for n, _ in self.buttons)


class Game:
    """A running driver process on one save folder."""

    def __init__(self, drive, data, env=None, log=None):
        self.drive = drive
        self.data = data
        self.log = log
        full_env = dict(os.environ)
        full_env.setdefault("SDL_AUDIODRIVER", "dummy")
        full_env.setdefault("SDL_VIDEODRIVER", "dummy")
        full_env.update(env or {})
        self.stderr_path = os.path.join(data, "drive.err")
        os.makedirs(data, exist_ok=True)
        self.err = open(self.stderr_path, "ab")
        self.proc = subprocess.Popen(
            [drive, "--data", data],
            stdin=subprocess.PIPE,
            stdout=subprocess.PIPE,
            stderr=self.err,
            text=True,
            bufsize=1,
            env=full_env,
        )
        self.actions = 0

    def cmd(self, line):
        if self.log:
            self.log.write(line + "\n")
        try:
            self.proc.stdin.write(line + "\n")
            self.proc.stdin.flush()
            reply = self.proc.stdout.readline()
        except (BrokenPipeError, OSError):
            reply = ""
        if not reply:
            self.proc.wait()
            raise DriveDied(f"the driver died on `{line}` with status {self.proc.returncode}")
        return json.loads(reply)

    def ok(self, line):
        reply = self.cmd(line)
        return reply.get("ok", False)

    def must(self, line):
        reply = self.cmd(line)
        if not reply.get("ok"):
            raise AssertionError(f"`{line}` failed: {reply.get('error')}")
        return reply

    def screen(self):
        return Screen(self.cmd("screen"))

    def press(self, label):
        self.actions += 1
        return self.ok("press " + label)

    def tap(self, name):
        self.actions += 1
        return self.ok("tap " + name)

    def wait(self, seconds):
        self.must(f"wait {seconds:g}")

    # Reads for checks and reports only: the players decide from the screen.
    def get(self, kind, key):
        return self.must(f"get {kind} {key}")["value"]

    def money(self):
        return int(self.get("string", "final_money2") or 0)

    def faults(self):
        return self.must("faults")["faults"]

    def stderr_tail(self, lines=40):
        self.err.flush()
        try:
            with open(self.stderr_path, "rb") as f:
                return b"\n".join(f.read().splitlines()[-lines:]).decode("utf-8", "replace")
        except OSError:
            return ""

    def kill(self):
        if self.proc.poll() is None:
            self.proc.kill()
        self.proc.wait()

    def close(self):
        if self.proc.poll() is None:
            try:
                self.proc.stdin.close()
            except OSError:
                pass
            try:
                self.proc.wait(timeout=60)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        self.err.close()
