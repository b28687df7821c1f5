#!/usr/bin/env python3
"""Finds a replay that takes the blob along a route of waypoints to the goal.

    tools/replay_search/replay_search.py ROUTE.json [--binary build/app/wobble] [--out FILE] [--jobs 4]

The route names the level and the waypoints, in the order the blob meets them:

    { "scene": "level001",                       name under data/scenes/, or a scene file
      "replay_scene": "level001",                the replay's "scene" (default: the scene's own name)
      "out": "tests/replays/level001_goal.json", where the replay goes (--out overrides)
      "star": true,                              the run must take the star
      "waypoints": [
        {"x": 30},                     roll on past x = 30 (a marker of progress, no action)
        {"x": 76, "do": "jump"},       jump when the blob reaches x = 76
        {"x": 140, "do": "inflate"},   jump and hold up (float) from x = 140
        {"x": 60, "do": "wait"},       stop at x = 60 and wait before rolling on
        {"x": 120, "do": "left"},      turn round at x = 120 (and "right" to turn back)
        {"do": "die"},                 roll on until the blob dies, then restart from the checkpoint
        {"do": "goal"} ] }             roll on until the goal

The blob holds the current direction (right at the start) between waypoints. For each waypoint the
tool finds the frame at which the blob gets there, then tries variations of the action (when exactly to
press, how long to hold, how long to wait) in headless runs of the game, and keeps the ones that get
furthest a fixed time later. It goes segment by segment, keeping the found prefix; when no variation of
a segment gets on, it goes back and takes the next best variation of the segment before. Runs go in
parallel processes (at most --jobs, 4 by default: the machine is usually shared).
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

FPS = 60
KEYS = {1: "right", -1: "left"}
# How many variations of each segment are kept to fall back on.
BEAM = 3
# The longest the blob may take from one waypoint to the next.
MAX_SEGMENT_FRAMES = 90 * FPS
# Variations of each action: frames before (-) or after (+) the arrival at the waypoint to press up,
# and how many frames to hold it or to wait.
JUMP_OFFSETS = range(-18, 13, 3)
JUMP_HOLDS = (3, 6, 12)
INFLATE_OFFSETS = range(-15, 10, 3)
INFLATE_HOLDS = (20, 40, 60, 90, 120, 160, 200)
WAITS = (15, 30, 60, 90, 120, 180, 240, 300)
# How often a waypoint may be missed, over all the variations before it, before the search gives up.
MAX_FAILURES = 8
# A restart is pressed this long after a death (the failure screen takes a moment to come up).
RESTART_DELAY = 60


class RouteError(Exception):
    pass


class Game:
    """Runs the game headless on a list of input events and reads back where the blob is."""

    def __init__(self, binary, scene, replay_scene, jobs):
        self.binary = binary
        self.scene = scene
        self.replay_scene = replay_scene
        self.pool = ThreadPoolExecutor(max_workers=jobs)
        self.jobs = jobs
        self.cache = {}
        self.runs = 0

    def state(self, events, frames):
        key = (json.dumps(events, sort_keys=True), frames)
        if key not in self.cache:
            self.cache[key] = self._run(events, frames)
        return self.cache[key]

    def states(self, trials):
        """States for (events, frames) pairs, run in parallel."""
        return list(self.pool.map(lambda t: self.state(*t), trials))

    def _run(self, events, frames):
        self.runs += 1
        with tempfile.TemporaryDirectory() as tmp:
            replay = os.path.join(tmp, "replay.json")
            dump = os.path.join(tmp, "dump.json")
            with open(replay, "w") as f:
                json.dump({"scene": self.replay_scene, "events": events}, f)
            cmd = [self.binary, "--headless", "--scene", self.scene, "--replay", replay, "--frames",
                   str(max(frames, 1)), "--dump", dump, "--data-dir", tmp]
            done = subprocess.run(cmd, capture_output=True, text=True)
            if done.returncode != 0 or not os.path.exists(dump):
                last = (done.stderr.strip().splitlines() or ["exit %d" % done.returncode])[-1]
                raise RouteError("the game did not run: " + last)
            with open(dump) as f:
                d = json.load(f)
        body = next((o for o in d["objects"] if o["path"] == "ja/SoftBody"), None)
        game = d["classes"].get("_game", {})
        return {
            "x": body["position"][0] if body else float("nan"),
            "y": body["position"][1] if body else float("nan"),
            "dead": bool(game.get("failed_vybehlo")),
            "won": bool(game.get("well_done_vybehlo")),
            "score": game.get("score", 0),
            "stars": game.get("stars", 0),
        }

    def first_frame(self, events, start, holds, limit):
        """The first frame in (start, limit] whose state satisfies holds, or None. Assumes that once
        it holds it keeps holding, and narrows the range with one parallel batch of runs at a time."""
        lo, hi = start, min(start + FPS * 4, limit)
        while not holds(self.state(events, hi)):
            if hi >= limit:
                return None
            lo, hi = hi, min(limit, hi + (hi - lo) * 2)
        while hi - lo > 1:
            step = (hi - lo) / (self.jobs + 1)
            probes = sorted({int(lo + step * (i + 1)) for i in range(self.jobs)} - {lo, hi})
            for frame, state in zip(probes, self.states([(events, f) for f in probes])):
                if holds(state):
                    hi = frame
                    break
                lo = frame
        return hi


class Plan:
    """A found prefix: its events, the frame from which new events may follow, the held direction."""

    def __init__(self, events=(), frame=0, direction=1):
        self.events = list(events)
        self.frame = frame
        self.direction = direction

    def then(self, frame, *presses, direction=None):
        """A copy with key presses (key, down, frame offset) added at frame."""
        extra = [{"frame": frame + off, "key": key, "down": down} for key, down, off in presses]
        last = max([frame] + [e["frame"] for e in extra])
        return Plan(self.events + extra, last, self.direction if direction is None else direction)


def beyond(state, x, direction):
    return (state["x"] - x) * direction >= 0


def passed(x, direction):
    return lambda s: s["dead"] or s["won"] or beyond(s, x, direction)


def variations(plan, waypoint, arrival):
    """The candidate continuations of plan at this waypoint, reached at frame arrival."""
    action = waypoint.get("do")
    held = KEYS[plan.direction]
    if action in ("jump", "inflate"):
        offsets, holds = (JUMP_OFFSETS, JUMP_HOLDS) if action == "jump" else (INFLATE_OFFSETS, INFLATE_HOLDS)
        return [plan.then(max(plan.frame, arrival + o), ("up", True, 0), ("up", False, h))
                for o in offsets for h in holds]
    if action == "wait":
        return [plan.then(arrival, (held, False, 0), (held, True, w)) for w in WAITS]
    if action in ("left", "right"):
        turn = 1 if action == "right" else -1
        return [plan.then(arrival, (held, False, 0), (KEYS[turn], True, 0), direction=turn)]
    if action == "die":
        return [plan.then(arrival, ("space", True, RESTART_DELAY), ("space", False, RESTART_DELAY + 2))]
    if action is None:
        return [Plan(plan.events, arrival, plan.direction)]
    raise RouteError(f"waypoint {waypoint}: unknown action {action!r} (jump, inflate, wait, left, "
                     "right, die, goal)")


class Search:
    def __init__(self, game, waypoints, log):
        self.game = game
        self.waypoints = waypoints
        self.log = log
        self.failures = [0] * len(waypoints)

    def arrival(self, plan, waypoint):
        """The frame at which plan brings the blob to the waypoint alive, or None."""
        action = waypoint.get("do")
        limit = plan.frame + MAX_SEGMENT_FRAMES
        if action in ("die", "goal"):
            return self.game.first_frame(plan.events, plan.frame, lambda s: s["dead"] or s["won"], limit)
        return self.game.first_frame(plan.events, plan.frame, passed(waypoint["x"], plan.direction), limit)

    def solve(self, plan, index=0):
        """A plan that reaches the goal from this waypoint on, or None."""
        waypoint = self.waypoints[index]
        label = f"waypoint {index + 1}/{len(self.waypoints)} ({describe(waypoint)})"
        arrival = self.arrival(plan, waypoint)
        state = self.game.state(plan.events, arrival) if arrival is not None else None
        action = waypoint.get("do")
        wanted = "won" if action == "goal" else "dead" if action == "die" else None
        if state is None or (state["dead"] and wanted != "dead") or (state["won"] and wanted != "won"):
            why = "not reached" if state is None else "died first" if state["dead"] else "won first"
            self.log(f"{label}: {why} after frame {plan.frame}")
            self.failures[index] += 1
            if self.failures[index] > MAX_FAILURES:
                raise RouteError(f"{label} is {why} whatever comes before it: look at the route or the "
                                 "level there")
            return None
        if action == "goal":
            # The state after `arrival` frames is that of frame arrival - 1, the first frame is 0.
            self.log(f"{label}: goal at frame {arrival - 1} ({(arrival - 1) / FPS:.1f} s)")
            return plan.then(arrival, (KEYS[plan.direction], False, 0))
        kept = self.best(variations(plan, waypoint, arrival), index)
        self.log(f"{label}: reached at frame {arrival} (x {state['x']:.1f}); kept "
                 + ", ".join(f"x {score:.1f}" for score, _ in kept))
        for _, candidate in kept:
            found = self.solve(candidate, index + 1)
            if found is not None:
                return found
            self.log(f"{label}: trying its next variation")
        return None

    def best(self, candidates, index):
        """The BEAM candidates that get furthest towards the next waypoint by a common horizon."""
        if len(candidates) == 1:
            return [(0.0, candidates[0])]
        nxt = self.waypoints[index + 1]
        direction = candidates[0].direction
        here = self.waypoints[index].get("x", 0.0)
        distance = abs(nxt.get("x", here + 20 * direction) - here)
        horizon = max(c.frame for c in candidates) + int(min(900, max(90, distance / 8 * FPS + FPS)))
        states = self.game.states([(c.events, horizon) for c in candidates])
        scored = []
        for c, s in zip(candidates, states):
            # A death beyond the next waypoint is that waypoint's business.
            if s["dead"] and nxt.get("do") != "die" and not ("x" in nxt and beyond(s, nxt["x"], direction)):
                continue
            score = float("inf") if s["won"] else (s["x"] - here) * direction
            scored.append((score, -c.frame, c))
        scored.sort(key=lambda t: (t[0], t[1]), reverse=True)
        kept, seen = [], set()
        for score, _, c in scored:
            if round(score, 1) not in seen:
                seen.add(round(score, 1))
                kept.append((score, c))
            if len(kept) == BEAM:
                break
        return kept


def describe(waypoint):
    action = waypoint.get("do", "pass")
    return f"{action} at x {waypoint['x']}" if "x" in waypoint else action


def scene_name(scene):
    """The name the game gives the scene: a file's own "name", or the name under data/scenes/."""
    if not scene.endswith(".json"):
        return scene
    try:
        with open(scene) as f:
            return json.load(f)["name"]
    except (OSError, ValueError, KeyError, TypeError) as e:
        raise RouteError(f"{scene}: cannot read the scene's name ({e})")


def load_route(path):
    try:
        with open(path) as f:
            route = json.load(f)
    except (OSError, ValueError) as e:
        raise RouteError(f"{path}: {e}")
    waypoints = route.get("waypoints")
    if not isinstance(waypoints, list) or not waypoints:
        raise RouteError(f"{path}: \"waypoints\" must be a non-empty list")
    for i, w in enumerate(waypoints):
        if w.get("do") not in ("die", "goal") and not isinstance(w.get("x"), (int, float)):
            raise RouteError(f"{path}: waypoints[{i}] needs a number \"x\"")
    if waypoints[-1].get("do") != "goal":
        waypoints.append({"do": "goal"})
    if "scene" not in route:
        raise RouteError(f"{path}: \"scene\" is missing")
    return route


def main():
    parser = argparse.ArgumentParser(description="Find a replay that follows a route to the goal.")
    parser.add_argument("route")
    parser.add_argument("--binary", default="build/app/wobble")
    parser.add_argument("--out")
    parser.add_argument("--jobs", type=int, default=4)
    args = parser.parse_args()
    try:
        route = load_route(args.route)
        out = args.out or route.get("out")
        if not out:
            raise RouteError("no output file: give --out or \"out\" in the route")
        scene = route["scene"]
        replay_scene = route.get("replay_scene") or scene_name(scene)
        game = Game(args.binary, scene, replay_scene, max(1, min(args.jobs, 4)))
        found = Search(game, route["waypoints"], lambda line: print(line, flush=True)).solve(Plan(
            [{"frame": 0, "key": "right", "down": True}]))
        if found is None:
            print(f"no run found ({game.runs} runs)")
            return 1
        end = game.state(found.events, found.frame + 10)
        if route.get("star") and end["stars"] < 1:
            print(f"the run reaches the goal but misses the star ({game.runs} runs)")
            return 1
        with open(out, "w") as f:
            json.dump({"scene": replay_scene, "events": found.events}, f, indent=1, sort_keys=True)
            f.write("\n")
        # The game's own judgement of the written file, as the level checks read it.
        with tempfile.TemporaryDirectory() as tmp:
            check = subprocess.run([args.binary, "--headless", "--scene", scene, "--replay", out, "--expect",
                                    "goal", "--data-dir", tmp], capture_output=True, text=True)
        print(f"wrote {out} ({game.runs} runs): {check.stdout.strip()}")
        return 0 if check.returncode == 0 else 1
    except RouteError as e:
        print(f"replay_search: {e}", file=sys.stderr)
        return 2


if __name__ == "__main__":
    sys.exit(main())
