#!/usr/bin/env python3
"""Launch to first drawn frame, in a window: the game, a plain SDL program showing one picture,
and LOVE 11 showing that picture when it is installed. Rounds run the programs one after the
other in turn, so that a change in the machine's load falls on all of them alike; each run is
timed from just before it starts to its first presented frame (first_frame_stamp.so, preloaded,
stamps the monotonic clock there and ends the program). Prints the medians and the ratios.

Run it on a display (xvfb-run), e.g.:
    xvfb-run -a -s '-screen 0 1280x720x24' bench/launch/launch_bench.py build --runs 40
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
PICTURE = os.path.join(REPO, "assets", "Loddig_bg.png")


def first_frame_seconds(command, env, stamp_library):
    read_end, write_end = os.pipe()
    run_env = dict(env, LD_PRELOAD=stamp_library, FIRST_FRAME_FD=str(write_end))
    start = time.monotonic_ns()
    process = subprocess.Popen(command, env=run_env, pass_fds=(write_end,),
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    os.close(write_end)
    with os.fdopen(read_end) as stamp:
        text = stamp.read().strip()
    _, errors = process.communicate()
    if not text:
        raise RuntimeError(f"{command[0]} drew no frame (exit {process.returncode}): "
                           f"{errors.decode(errors='replace').strip()}")
    return (int(text) - start) / 1e9


def contenders(build, work, other_game):
    settings = os.path.join(work, "settings.txt")
    found = [("game", [os.path.join(build, "chaat-corner"), "--settings", settings])]
    if other_game:
        found.append(("other game build", [other_game, "--settings",
                                           os.path.join(work, "other-settings.txt")]))
    found += [
        ("plain SDL, one picture", [os.path.join(build, "bench", "plain-sdl-picture"), PICTURE])]
    love = shutil.which("love")
    if love:
        game = os.path.join(work, "love")
        os.makedirs(game)
        shutil.copy(PICTURE, os.path.join(game, "picture.png"))
        with open(os.path.join(game, "conf.lua"), "w") as conf:
            conf.write("function love.conf(t)\n"
                       "  t.window.width = 1136\n  t.window.height = 640\nend\n")
        with open(os.path.join(game, "main.lua"), "w") as main:
            main.write("local picture\n"
                       "function love.load() picture = love.graphics.newImage('picture.png') end\n"
                       "function love.draw() love.graphics.draw(picture, 0, 0) end\n")
        found.append(("LOVE 11, one picture", [love, game]))
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("build", help="the build folder (holds chaat-corner and bench/)")
    parser.add_argument("--runs", type=int, default=30, help="rounds (default 30)")
    parser.add_argument("--cores", default="0,1", help="taskset's CPU list (default 0,1)")
    parser.add_argument("--other-game", help="another build's chaat-corner, measured beside it")
    args = parser.parse_args()
    if not os.environ.get("DISPLAY"):
        sys.exit("launch_bench: no DISPLAY; run it under xvfb-run")
    stamp_library = os.path.join(args.build, "bench", "first_frame_stamp.so")
    # No sound device on a build machine: each program's own silent driver, so none of them
    # spends its launch trying devices that are not there.
    env = dict(os.environ, SDL_AUDIODRIVER=os.environ.get("SDL_AUDIODRIVER", "dummy"),
               ALSOFT_DRIVERS=os.environ.get("ALSOFT_DRIVERS", "null"))
    with tempfile.TemporaryDirectory(prefix="chaat-launch-") as work:
        programs = contenders(args.build, work, args.other_game)
        times = {name: [] for name, _ in programs}
        for name, command in programs:  # one run each first, not counted: files into the cache
            first_frame_seconds(["taskset", "-c", args.cores] + command, env, stamp_library)
        for _ in range(args.runs):
            for name, command in programs:
                times[name].append(first_frame_seconds(
                    ["taskset", "-c", args.cores] + command, env, stamp_library))
    medians = {name: statistics.median(values) for name, values in times.items()}
    game = medians["game"]
    print(f"launch to first frame, medians of {args.runs} interleaved runs on cores {args.cores}:")
    for name, median in medians.items():
        spread = statistics.quantiles(times[name], n=4) if len(times[name]) > 1 else [median] * 3
        line = f"  {name:24} {median * 1000:7.1f} ms  (quartiles {spread[0] * 1000:.1f}-" \
               f"{spread[2] * 1000:.1f})"
        if name != "game":
            line += f"   game / this: {game / median:.2f}x"
        print(line)


if __name__ == "__main__":
    main()
