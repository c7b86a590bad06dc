"""tools/balance: its figures against three hand-checked reports, a level whose runs all time out, a process that
fails while the other levels go on, and the goals it reports missed."""

import csv
import importlib.machinery
import io
import json
import math
import tempfile
import types
import unittest
from contextlib import redirect_stdout
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent.parent


def load_tool():
    # The tool has no .py suffix, so it is loaded from its path into a module of its own name.
    path = ROOT / "tools" / "balance"
    module = types.ModuleType("balance")
    module.__file__ = str(path)
    importlib.machinery.SourceFileLoader("balance", str(path)).exec_module(module)
    return module


balance = load_tool()


def outcome_of(report_name, level, process):
    runs, wall, error = balance.read_report(HERE / "data" / report_name)
    return balance.Outcome(balance.Job(level, process, len(runs), 0), runs, wall, error)


def timeouts_only(level, count):
    runs = [{"result": "timeout", "sim_seconds": 900.0, "frames": 54000, "damage_taken": 0.0, "coins": 0,
             "mobs_killed": 1} for _ in range(count)]
    return balance.Outcome(balance.Job(level, 0, count, 0), runs, 30.0)


class Figures(unittest.TestCase):
    def test_three_small_reports_give_the_hand_checked_figures(self):
        # Level 1: two processes, runs win 60 s, lose 30 s, win 90 s, timeout 900 s; level 2: one win of 120 s.
        outcomes = [outcome_of("L01-p0.json", 1, 0), outcome_of("L01-p1.json", 1, 1), outcome_of("L02-p0.json", 2, 0)]
        one, two = balance.summarize(outcomes)
        expected_one = {"level": 1, "runs": 4, "wins": 2, "losses": 1, "timeouts": 1, "win_rate": 0.5,
                        "length_median": 75.0,  # (60 + 90) / 2
                        "length_p90": 900.0,  # nearest rank: the 4th of 4
                        "damage_mean": 37.5, "coins_mean": 15.0, "mobs_killed_mean": 4.25,
                        "fps": 21600.0}  # 64800 frames in 2 + 1 s
        expected_two = {"level": 2, "runs": 1, "wins": 1, "win_rate": 1.0, "length_median": 120.0,
                        "length_p90": 120.0, "damage_mean": 50.5, "coins_mean": 40.0, "mobs_killed_mean": 12.0,
                        "fps": 2400.0}
        for summary, expected in ((one, expected_one), (two, expected_two)):
            for key, value in expected.items():
                self.assertAlmostEqual(summary[key], value, places=6, msg=f"level {summary['level']} {key}")
            self.assertEqual(summary["errors"], [])
        # Wilson 95 %: 2 of 4 is 0.150 to 0.850; 1 of 1 is 0.207 to 1.
        self.assertAlmostEqual(one["win_low"], 0.150036, places=5)
        self.assertAlmostEqual(one["win_high"], 0.849964, places=5)
        self.assertAlmostEqual(two["win_low"], 0.206543, places=5)
        self.assertEqual(two["win_high"], 1.0)

    def test_wilson_intervals_at_the_ends(self):
        cases = [((0, 3), (0.0, 0.561506)), ((3, 3), (0.438494, 1.0)), ((0, 0), (0.0, 1.0)),
                 ((36, 40), (0.769479, 0.960421))]
        for (wins, runs), (low, high) in cases:
            got = balance.wilson_interval(wins, runs)
            self.assertAlmostEqual(got[0], low, places=5, msg=f"{wins}/{runs}")
            self.assertAlmostEqual(got[1], high, places=5, msg=f"{wins}/{runs}")

    def test_a_level_whose_runs_all_time_out_keeps_its_row_and_says_so(self):
        summaries = balance.summarize([outcome_of("L02-p0.json", 2, 0), timeouts_only(5, 3)])
        timed_out = summaries[1]
        self.assertEqual((timed_out["runs"], timed_out["wins"], timed_out["timeouts"]), (3, 0, 3))
        self.assertEqual(balance.status_of(timed_out), "timeouts only")
        self.assertEqual(timed_out["length_median"], 900.0)
        table = balance.markdown(summaries, [], "settings.toml", "")
        self.assertRegex(table, r"\| 5 \| timeouts only \| 3 \| 0 / 0 / 3 \| 0% \(0%–56%\) \| 900\.0 \|")
        self.assertIn("level 5: median run 15.00 min, 11.00 min over 4", table)

    def test_levels_and_their_processes(self):
        self.assertEqual(balance.parse_levels("1-3,7,2"), [1, 2, 3, 7])
        for bad in ("0-3", "3-1", "a", "1-", "", "1,,2"):
            with self.assertRaises(ValueError, msg=bad):
                balance.parse_levels(bad)
        jobs = balance.plan_jobs([1, 2], 7, 3, 100)
        self.assertEqual([(j.level, j.process, j.runs, j.seed) for j in jobs],
                         [(2, 0, 3, 2100), (2, 1, 2, 2101), (2, 2, 2, 2102), (1, 0, 3, 1100), (1, 1, 2, 1101),
                          (1, 2, 2, 1102)])

    def test_goals_missed_say_by_how_much(self):
        def level(number, wins, runs, median):
            return {"level": number, "runs": runs, "wins": wins, "win_rate": wins / runs, "length_median": median}
        met = [level(1, 38, 40, 70), level(3, 36, 40, 100), level(7, 30, 40, 200), level(8, 20, 40, 150)]
        self.assertEqual(balance.goal_misses(met), [])
        missed = [level(1, 34, 40, 45), level(7, 20, 40, 200), level(8, 30, 40, 250),
                  {"level": 9, "runs": 0, "wins": 0}]
        self.assertEqual(balance.goal_misses(missed), [
            "level 9: no runs came back",
            "level 1: wins 85%, 5% short of 90 %",
            "level 8: wins 75%, not fewer than the 68% of the levels below 8",
            "level 1: median run 0.75 min, 0.25 min under 1",
            "level 8: median run 4.17 min, 0.17 min over 4",
        ])


class WholeTool(unittest.TestCase):
    """tools/balance against a stand-in game whose level 3 fails and whose level 4 only times out."""

    def test_a_failed_process_is_in_the_summary_and_the_other_levels_go_on(self):
        with tempfile.TemporaryDirectory() as folder:
            out = Path(folder)
            settings = out / "settings.toml"
            settings.write_text("[mobs]\nspeedMelee = 9.5\ncoinsPerMob = 2\n\n[combat]\nzoneVolumeSize = [1.0, 1.0, 1.0]\n")
            with redirect_stdout(io.StringIO()):
                code = balance.main(["--levels", "2-4", "--runs", "5", "--runs-per-process", "2", "--jobs", "3", "--seed", "0",
                                     "--out", str(out), "--settings", str(settings),
                                     "--binary", str(HERE / "fake_hero_arena.py")])
            self.assertEqual(code, 1)  # a level without runs
            summary = (out / "balance.md").read_text()
            self.assertIn("| 2 | ok | 5 | 5 / 0 / 0 |", summary)
            self.assertIn("| 3 | failed | 0 | 0 / 0 / 0 | — |", summary)
            self.assertIn("| 4 | timeouts only | 5 |", summary)
            self.assertIn("L03-p0 (2 runs, seed 3000): exit code 1: hero-arena: the game failed: stand-in crash",
                          summary)
            self.assertIn("- missed: level 3: no runs came back", summary)
            # The tuning values played with head the summary; keys the file leaves out are the shipped ones.
            self.assertLess(summary.index("speedMelee = 9.5"), summary.index("## By player level"))
            self.assertIn("speedRange = ", summary)

            with open(out / "balance.csv", newline="") as f:
                rows = list(csv.DictReader(f))
            self.assertEqual([(r["level"], r["process"], r["run"]) for r in rows],
                             [("2", "0", "0"), ("2", "0", "1"), ("2", "1", "0"), ("2", "1", "1"), ("2", "2", "0"),
                              ("4", "0", "0"), ("4", "0", "1"), ("4", "1", "0"), ("4", "1", "1"), ("4", "2", "0")])
            self.assertEqual(rows[1]["sim_seconds"], "70.0")
            for plot in ("win_rate.png", "run_length.png", "coins.png"):
                self.assertGreater((out / plot).stat().st_size, 1000, plot)


if __name__ == "__main__":
    unittest.main()
