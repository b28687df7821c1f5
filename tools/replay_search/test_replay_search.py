#!/usr/bin/env python3
"""The replay search finds a run over the step of a tiny level, where holding right alone stops."""
import json
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
BINARY = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(ROOT, "build", "app", "wobble")
FIXTURE = os.path.join(HERE, "fixture_step.json")


def play(replay, frames, tmp):
    dump = os.path.join(tmp, "dump.json")
    subprocess.run([BINARY, "--headless", "--scene", FIXTURE, "--replay", replay, "--frames", str(frames),
                    "--dump", dump, "--data-dir", tmp], check=True, capture_output=True)
    with open(dump) as f:
        return json.load(f)["classes"]["_game"]


class ReplaySearch(unittest.TestCase):
    def test_finds_a_run_over_the_step_that_holding_right_cannot_climb(self):
        with tempfile.TemporaryDirectory() as tmp:
            hold = os.path.join(tmp, "hold.json")
            with open(hold, "w") as f:
                json.dump({"scene": "replay_search_fixture", "events": [{"frame": 0, "key": "right", "down": True}]}, f)
            self.assertFalse(play(hold, 600, tmp)["well_done_vybehlo"])

            route = os.path.join(tmp, "route.json")
            with open(route, "w") as f:
                json.dump({"scene": FIXTURE, "waypoints": [{"x": 1.5, "do": "jump"}, {"do": "goal"}]}, f)
            out = os.path.join(tmp, "found.json")
            search = subprocess.run([sys.executable, os.path.join(HERE, "replay_search.py"), route, "--binary",
                                     BINARY, "--out", out], capture_output=True, text=True, cwd=ROOT)
            self.assertEqual(search.returncode, 0, search.stdout + search.stderr)
            self.assertIn("goal at frame", search.stdout)
            with open(out) as f:
                last = max(e["frame"] for e in json.load(f)["events"])
            self.assertTrue(play(out, last + 1, tmp)["well_done_vybehlo"])

    def test_a_route_without_waypoints_is_refused_with_its_file_named(self):
        with tempfile.TemporaryDirectory() as tmp:
            route = os.path.join(tmp, "route.json")
            with open(route, "w") as f:
                json.dump({"scene": FIXTURE, "waypoints": []}, f)
            search = subprocess.run([sys.executable, os.path.join(HERE, "replay_search.py"), route, "--binary",
                                     BINARY, "--out", os.path.join(tmp, "x.json")], capture_output=True, text=True)
            self.assertEqual(search.returncode, 2)
            self.assertIn("route.json: \"waypoints\" must be a non-empty list", search.stderr)


if __name__ == "__main__":
    unittest.main()
