#!/usr/bin/python3
"""A stand-in for hero-arena in tools/balance's tests: takes the autopilot's options and writes a report whose
runs depend on the level only. Level 3 fails as a game that broke does (a line on stderr, exit code 1, no
report); at level 4 every run times out; at any other level run i wins after 60 + 10 i seconds."""

import argparse
import json
import sys

parser = argparse.ArgumentParser()
for option in ("--player-level", "--runs", "--seed"):
    parser.add_argument(option, type=int, required=True)
for option in ("--report", "--data-dir", "--settings", "--log-level"):
    parser.add_argument(option, required=True)
for flag in ("--headless", "--autopilot", "--hold-level"):
    parser.add_argument(flag, action="store_true")
args = parser.parse_args()

if args.player_level == 3:
    print("hero-arena: the game failed: stand-in crash", file=sys.stderr)
    sys.exit(1)

runs = []
for i in range(args.runs):
    timeout = args.player_level == 4
    runs.append({"index": i, "player_level": args.player_level, "arenas": 3, "mobs_spawned": 6, "mobs_killed": 6,
                 "coins": 10 * args.player_level, "crates_opened": 1, "damage_taken": 5.0,
                 "result": "timeout" if timeout else "win", "sim_seconds": 900.0 if timeout else 60.0 + 10 * i,
                 "frames": 600, "xp_after": 0, "player_level_after": args.player_level})
with open(args.report, "w") as f:
    json.dump({"seed": args.seed, "runs": runs, "wall_seconds": 0.5, "frame_cost_us": {}}, f)
