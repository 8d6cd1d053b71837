#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Kestrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The whole program against the converter alone: the real Kestrix, on an X display, is started with a folder of
short files, the batch is started with F5 and timed to its statistic; in the same round "xargs -P" runs the very
command lines Kestrix ran (taken once, before the rounds, from a converter stand-in that notes its arguments and
hands over to the real converter). The two runs of a round alternate in order. Per round it reads from /proc
Kestrix's own CPU time (without its children's) over the batch and its peak resident size, and takes the
longest gap between two possible frames of the window from the program's frame probe (KESTRIX_FRAME_PROBE).

Run through bench/program/run.sh, which provides the display and a session bus of their own.
"""
import argparse
import os
import resource
import shlex
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

CONVERTER = shutil.which("ffmpeg") or "/usr/bin/ffmpeg"
TICKS = os.sysconf("SC_CLK_TCK")

SETS = {
    # name: (profile, files, maker)
    "wav": ("Opus (nur Audio)", "wav"),
    "video": ("MP4 1280x720 für Internet mittel (3000 kBit, 25 fps)", "mp4"),
}


def run(command, **kwargs):
    return subprocess.run(command, check=True, stdin=subprocess.DEVNULL, **kwargs)


def make_media(folder, kind, count):
    """count inputs of the set in folder, made by the converter's own sources; kept between runs."""
    os.makedirs(folder, exist_ok=True)
    jobs = []
    for i in range(count):
        if kind == "wav":
            path = os.path.join(folder, "ton%03d.wav" % i)
            command = [CONVERTER, "-v", "error", "-y", "-f", "lavfi", "-i",
                       "sine=frequency=%d:sample_rate=48000:duration=20" % (220 + i), "-ac", "2", path]
        else:
            path = os.path.join(folder, "film%03d.mp4" % i)
            command = [CONVERTER, "-v", "error", "-y", "-f", "lavfi", "-i",
                       "testsrc2=size=1280x720:rate=25:duration=5", "-f", "lavfi", "-i",
                       "sine=frequency=%d:sample_rate=48000:duration=5" % (220 + i), "-c:v", "libx264",
                       "-preset", "veryfast", "-c:a", "aac", "-shortest", path]
        if os.path.exists(path) and os.path.getsize(path) > 0:
            continue
        jobs.append(subprocess.Popen(command, stdin=subprocess.DEVNULL))
        if len(jobs) >= 4:
            jobs.pop(0).wait()
    for job in jobs:
        job.wait()


def write_settings(program, home, converter, profile, slots, outdir):
    # The settings file is named after the program file.
    name = os.path.basename(program)
    folder = os.path.join(home, ".config", name)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".ini"), "w", encoding="utf-8") as ini:
        ini.write("[FFMPEG]\nPath=%s\nParallel=%d\nMitSound=0\n" % (converter, slots))
        ini.write("[Dateiname]\nOutPath=%s\nVorhandene=1\n" % outdir)
        ini.write("[Ausgabe]\nProfilgruppe=0\nProfile=%s\n" % profile)


def environment(home, probe):
    env = dict(os.environ)
    env.update({"HOME": home, "XDG_CONFIG_HOME": os.path.join(home, ".config"),
                "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
                "XDG_CACHE_HOME": os.path.join(home, ".cache"),
                "XDG_STATE_HOME": os.path.join(home, ".local", "state"),
                "QT_QPA_PLATFORM": "xcb", "KESTRIX_FRAME_PROBE": probe})
    env.pop("APPDATA", None)
    env.pop("U3_APP_DATA_PATH", None)
    return env


def xdotool(*args):
    result = subprocess.run(["xdotool", *args], stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, text=True)
    return result.stdout.split()


def own_cpu_seconds(pid):
    """(utime, stime) of the process itself, without its children's."""
    with open("/proc/%d/stat" % pid) as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return int(fields[11]) / TICKS, int(fields[12]) / TICKS


def peak_resident_mb(pid):
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    return 0.0


def outputs(outdir):
    try:
        return len(os.listdir(outdir))
    except FileNotFoundError:
        return 0


def clear(outdir):
    shutil.rmtree(outdir, ignore_errors=True)
    os.makedirs(outdir)


def kestrix_batch(program, home, inputs, outdir, count, converter, profile, slots, probe, perf=None):
    """Starts the program on the folder, presses F5 and waits for the statistic. Returns the figures."""
    clear(outdir)
    write_settings(program, home, converter, profile, slots, outdir)
    if os.path.exists(probe):
        os.remove(probe)
    process = subprocess.Popen([program, inputs], env=environment(home, probe), stdin=subprocess.DEVNULL,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        windows = []
        deadline = time.monotonic() + 60
        while not windows and time.monotonic() < deadline:
            windows = xdotool("search", "--onlyvisible", "--pid", str(process.pid))
            time.sleep(0.1)
        if not windows:
            raise RuntimeError("the main window did not appear")
        # The list fills and the output names are made after the window shows.
        time.sleep(2.0)
        xdotool("windowfocus", "--sync", windows[0])
        recorder = None
        if perf:
            # Kestrix alone, over the batch only; its converters are other processes and stay out.
            recorder = subprocess.Popen(["perf", "record", "-q", "-F", "999", "--call-graph", "dwarf,16384", "-p",
                                         str(process.pid), "-o", perf], stdin=subprocess.DEVNULL,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(1.0)
        cpu0 = own_cpu_seconds(process.pid)
        start = time.monotonic()
        xdotool("key", "F5")
        # Cheap waiting while the converters run, then close looking for the statistic.
        while outputs(outdir) < count and time.monotonic() - start < 3600:
            time.sleep(0.05)
        while not xdotool("search", "--onlyvisible", "--name", "^Statistik$"):
            if process.poll() is not None or time.monotonic() - start > 3600:
                raise RuntimeError("no statistic")
            time.sleep(0.01)
        wall = time.monotonic() - start
        cpu1 = own_cpu_seconds(process.pid)
        user, system = cpu1[0] - cpu0[0], cpu1[1] - cpu0[1]
        cpu = user + system
        peak = peak_resident_mb(process.pid)
        if recorder is not None:
            recorder.send_signal(signal.SIGINT)
            recorder.wait()
    finally:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
    gap = 0
    if os.path.exists(probe):
        with open(probe) as lines:
            for line in lines:
                at, longest = (int(x) for x in line.split())
                # A line covers the second before it.
                if start * 1000 < at - 1000 and at <= (start + wall) * 1000 + 1000:
                    gap = max(gap, longest)
    done = outputs(outdir)
    if done != count:
        raise RuntimeError("Kestrix wrote %d of %d outputs" % (done, count))
    return {"wall": wall, "cpu": cpu, "user": user, "system": system, "peak": peak, "gap": gap}


def xargs_batch(commands_file, outdir, count, slots):
    clear(outdir)
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.monotonic()
    run(["xargs", "-P", str(slots), "-L", "1", "-a", commands_file, CONVERTER], stdout=subprocess.DEVNULL,
        stderr=subprocess.DEVNULL)
    wall = time.monotonic() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    done = outputs(outdir)
    if done != count:
        raise RuntimeError("xargs wrote %d of %d outputs" % (done, count))
    cpu = (after.ru_utime + after.ru_stime) - (before.ru_utime + before.ru_stime)
    return {"wall": wall, "cpu": cpu}


def xargs_quote(argument):
    if "'" in argument or "\n" in argument:
        raise RuntimeError("an argument xargs cannot take quoted: %r" % argument)
    return "'" + argument + "'"


def capture_commands(program, work, home, inputs, outdir, count, profile, slots, probe):
    """One untimed batch through a converter stand-in that notes each command line."""
    log = os.path.join(work, "commands")
    shutil.rmtree(log, ignore_errors=True)
    os.makedirs(log)
    stand_in = os.path.join(work, "ffmpeg-noting")
    with open(stand_in, "w") as script:
        script.write("#!/bin/sh\nprintf '%%s\\0' \"$@\" > %s/$$\nexec %s \"$@\"\n" % (shlex.quote(log),
                                                                                     shlex.quote(CONVERTER)))
    os.chmod(stand_in, 0o755)
    kestrix_batch(program, home, inputs, outdir, count, stand_in, profile, slots, probe)
    lines = []
    for name in sorted(os.listdir(log), key=int):
        with open(os.path.join(log, name), "rb") as noted:
            arguments = noted.read().decode("utf-8").split("\0")[:-1]
        # The program also asks the converter which encoders it has; only conversions count.
        if "-i" in arguments:
            lines.append(" ".join(xargs_quote(a) for a in arguments))
    if len(lines) != count:
        raise RuntimeError("noted %d command lines for %d files" % (len(lines), count))
    commands_file = os.path.join(work, "commands.txt")
    with open(commands_file, "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")
    return commands_file, lines[0]


def spread(values, unit="", scale=1.0, digits=2):
    values = [v * scale for v in values]
    return "%.*f%s (%.*f–%.*f)" % (digits, statistics.median(values), unit, digits, min(values), digits,
                                   max(values))


def bench_set(args, name, count):
    profile, _ = SETS[name]
    work = os.path.join(args.work, name)
    inputs = os.path.join(args.work, "media-%s-%d" % (name, count))
    make_media(inputs, name, count)
    outdir = os.path.join(work, "aus")
    home = os.path.join(work, "home")
    probe = os.path.join(work, "frames.txt")
    os.makedirs(work, exist_ok=True)
    commands_file, example = capture_commands(args.program, work, home, inputs, outdir, count, profile, args.slots,
                                              probe)
    print("== %s: %d files → \"%s\", %d slots, %d rounds" % (name, count, profile, args.slots, args.rounds))
    print("   command line: ffmpeg %s" % example)
    rows = []
    for round_number in range(args.rounds):
        load = os.getloadavg()[0]
        order = ["kestrix", "xargs"] if round_number % 2 == 0 else ["xargs", "kestrix"]
        result = {}
        for side in order:
            if side == "kestrix":
                perf = None
                if args.perf and round_number == 0:
                    perf = os.path.abspath("%s-%s.data" % (args.perf, name))
                result[side] = kestrix_batch(args.program, home, inputs, outdir, count, CONVERTER, profile,
                                             args.slots, probe, perf)
            else:
                result[side] = xargs_batch(commands_file, outdir, count, args.slots)
        k, x = result["kestrix"], result["xargs"]
        rows.append((k, x, load))
        print("   round %d (%s first, load %.2f): Kestrix %.2f s, xargs %.2f s, ratio %.3f; Kestrix CPU %.1f ms/file,"
              " (user %.1f, system %.1f), peak %.0f MB, longest frame gap %d ms; converters' CPU %.0f ms/file"
              % (round_number + 1, order[0], load, k["wall"], x["wall"], k["wall"] / x["wall"],
                 k["cpu"] * 1000 / count, k["user"] * 1000 / count, k["system"] * 1000 / count, k["peak"], k["gap"],
                 x["cpu"] * 1000 / count))
        sys.stdout.flush()
    ks = [r[0] for r in rows]
    xs = [r[1] for r in rows]
    print("   Kestrix wall          %s" % spread([k["wall"] for k in ks], " s"))
    print("   xargs wall            %s" % spread([x["wall"] for x in xs], " s"))
    print("   ratio Kestrix/xargs   %s  (paired per round)" % spread([k["wall"] / x["wall"] for k, x in zip(ks, xs)],
                                                                      digits=3))
    print("   Kestrix CPU per file  %s" % spread([k["cpu"] / count for k in ks], " ms", 1000, 1))
    print("   of it system time     %s" % spread([k["system"] / count for k in ks], " ms", 1000, 1))
    print("   share of converters'  %s" % spread([k["cpu"] / x["cpu"] for k, x in zip(ks, xs)], " %", 100, 2))
    print("   Kestrix peak resident %s" % spread([k["peak"] for k in ks], " MB", digits=0))
    print("   longest frame gap     %s" % spread([k["gap"] for k in ks], " ms", digits=0))
    print("   load average          %s" % spread([r[2] for r in rows]))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", default="build/main/Kestrix")
    parser.add_argument("--wavs", type=int, default=100)
    parser.add_argument("--clips", type=int, default=24)
    parser.add_argument("--slots", type=int, default=4)
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--sets", default="wav,video")
    parser.add_argument("--perf", default=None,
                        help="record Kestrix's first timed batch of each set with perf into PREFIX-<set>.data "
                             "(the perf run's own figures are then not comparable)")
    parser.add_argument("--work", default=None, help="folder for media and outputs (kept); default a new one")
    args = parser.parse_args()
    if "DISPLAY" not in os.environ:
        sys.exit("needs an X display (bench/program/run.sh starts Xvfb)")
    args.program = os.path.abspath(args.program)
    created = args.work is None
    args.work = os.path.abspath(args.work or tempfile.mkdtemp(prefix="kestrix-program-bench-"))
    print("machine: %d processors, load %.2f %.2f %.2f" % (os.cpu_count(), *os.getloadavg()))
    try:
        for name in args.sets.split(","):
            bench_set(args, name, args.wavs if name == "wav" else args.clips)
    finally:
        if created:
            shutil.rmtree(args.work, ignore_errors=True)


if __name__ == "__main__":
    main()
