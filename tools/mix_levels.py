#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The TORVA developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Measures the game's own mix: the level of the "RA" voice and of the music
pieces, as the sound output plays them, recorded with SDL's disk driver.

    python3 tools/mix_levels.py BUILD_FOLDER [--seconds N]

Runs BUILD_FOLDER/torva_audiocheck once for RA and once per piece (N seconds
each, default 20), each into a capture of its own, and prints for each the
RMS and the peak in dBFS. The voice is measured over the span from its first
to its last sounding sample (the clip starts and ends silent, so this is one
loop of it as the story plays it); a piece's RMS over its capture without
the first second, its peak over the whole capture. The last line gives the difference of the RMS levels and the
highest sum of the voice's and a piece's peaks, which is how loud the two
can get together. Exits with 1 when a capture is silent.
"""
import argparse
import array
import math
import os
import subprocess
import sys
import tempfile

RATE = 44100  # the output's rate; the capture is interleaved stereo float32
CHANNELS = 2
SOUNDING = 1e-4  # samples below this count as silence when finding the voice


def capture(check, item, seconds, folder):
    path = os.path.join(folder, item + ".raw")
    env = dict(os.environ, SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=path,
               QT_QPA_PLATFORM="offscreen")
    subprocess.run([check, "--seconds", str(seconds), item], env=env, check=True,
                   stdout=subprocess.DEVNULL, cwd=folder)
    samples = array.array("f")
    with open(path, "rb") as raw:
        samples.frombytes(raw.read())
    if sys.byteorder != "little":
        samples.byteswap()
    return samples


def db(value):
    return 20 * math.log10(value) if value > 0 else float("-inf")


def levels(samples):
    if not samples:
        return 0.0, 0.0
    rms = math.sqrt(sum(x * x for x in samples) / len(samples))
    return rms, max(abs(x) for x in samples)


def sounding_span(samples):
    loud = [i for i, x in enumerate(samples) if abs(x) > SOUNDING]
    if not loud:
        return samples[:0]
    first = loud[0] - loud[0] % CHANNELS
    last = loud[-1] - loud[-1] % CHANNELS + CHANNELS
    return samples[first:last]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("build")
    parser.add_argument("--seconds", type=int, default=20)
    args = parser.parse_args()
    check = os.path.abspath(os.path.join(args.build, "torva_audiocheck"))
    with tempfile.TemporaryDirectory() as folder:
        voice = sounding_span(capture(check, "RA", 1, folder))
        pieces = {}
        for piece in ("TORVAM1.MID", "TORVAM2.MID"):
            samples = capture(check, piece, args.seconds, folder)
            pieces[piece] = samples
    voice_rms, voice_peak = levels(voice)
    print(f"RA voice     RMS {db(voice_rms):6.1f} dBFS  peak {db(voice_peak):6.1f} dBFS"
          f"  ({len(voice) // CHANNELS} frames)")
    worst = 0.0
    silent = voice_rms == 0
    for piece, samples in pieces.items():
        rms, _ = levels(samples[RATE * CHANNELS:])
        _, peak = levels(samples)
        silent = silent or rms == 0
        worst = max(worst, peak)
        print(f"{piece:12} RMS {db(rms):6.1f} dBFS  peak {db(peak):6.1f} dBFS"
              f"  (voice RMS minus music RMS {db(voice_rms) - db(rms):5.1f} dB)")
    print(f"voice and music peaks together at most {voice_peak + worst:.3f}"
          f" ({db(voice_peak + worst):.1f} dBFS)")
    return 1 if silent else 0


if __name__ == "__main__":
    sys.exit(main())
