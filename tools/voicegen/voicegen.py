#!/usr/bin/env python3
"""Writes one spoken clip per tile face (kana_NN.wav) from espeak-ng's Japanese voice.

Usage: voicegen.py <output folder>

The faces, in atlas cell order, are read from board/face_table.h. Each
kana is spoken by espeak-ng (the kana itself: the Japanese voice reads Latin
letters as English), then trimmed of leading and trailing silence, faded at
both ends and scaled to one loudness here, in plain integer and float
arithmetic, so that a rerun writes the same bytes. Every clip ends in 250 ms
of digital silence: an audio server may drop the last few hundredths of a
second of a stream as it closes, and this way that is silence, not the vowel.
"""

import array
import math
import pathlib
import re
import subprocess
import sys
import tempfile
import wave

ROOT = pathlib.Path(__file__).resolve().parents[2]
FACE_TABLE = ROOT / "board" / "face_table.h"
COUNTS = ROOT / "board" / "tile.h"

VOICE = "ja"
WORDS_PER_MINUTE = "130"  # slower than espeak-ng's 175, for learners
RATE = 22050
WINDOW = RATE // 100  # 10 ms loudness windows
SILENT_BELOW = 0.03  # a window quieter than 3 % of the loudest window is silence
MARGIN = RATE // 50  # 20 ms kept around the speech, so soft onsets stay whole
FADE = RATE // 200  # 5 ms ramps, so a cut never clicks
TARGET_RMS = 0.12 * 32767  # loudness of the speech windows, about -18 dBFS
PEAK_LIMIT = 0.89 * 32767  # about -1 dBFS
# Said alone, ん is a nasal of 0.1 s that no speed lengthens; doubled it is held
# as a learner hears it at the end of a word.
SPOKEN = {"ん": "んん", "を": "お"}
# を is read "o" in modern Japanese, as お is: both faces get the same clip.
TAIL = RATE // 4  # 250 ms of digital silence after the speech


def face_count():
    found = re.search(r"inline constexpr int FaceCount = (\d+);", COUNTS.read_text(encoding="utf-8"))
    if not found:
        raise SystemExit(f"no FaceCount in {COUNTS}")
    return int(found.group(1))


def read_faces():
    pattern = re.compile(r'\{"([^"]+)", "([a-z]+)", TVowel::[AIUEO]\}')
    faces = pattern.findall(FACE_TABLE.read_text(encoding="utf-8"))
    expected = face_count()
    if len(faces) != expected:
        raise SystemExit(f"expected {expected} faces in {FACE_TABLE}, found {len(faces)}")
    return faces


def speak(kana, folder):
    path = pathlib.Path(folder) / "raw.wav"
    subprocess.run(["espeak-ng", "-v", VOICE, "-s", WORDS_PER_MINUTE, "-w", str(path), kana],
                   check=True, stdin=subprocess.DEVNULL)
    with wave.open(str(path), "rb") as raw:
        if (raw.getnchannels(), raw.getsampwidth(), raw.getframerate()) != (1, 2, RATE):
            raise SystemExit(f"espeak-ng wrote an unexpected format for {kana}")
        samples = array.array("h", raw.readframes(raw.getnframes()))
    if sys.byteorder == "big":
        samples.byteswap()
    return samples


def window_rms(samples):
    result = []
    for start in range(0, len(samples), WINDOW):
        part = samples[start:start + WINDOW]
        result.append(math.sqrt(sum(s * s for s in part) / len(part)))
    return result


def trim(samples):
    loudness = window_rms(samples)
    threshold = max(loudness) * SILENT_BELOW
    voiced = [i for i, level in enumerate(loudness) if level >= threshold]
    begin = max(0, voiced[0] * WINDOW - MARGIN)
    end = min(len(samples), (voiced[-1] + 1) * WINDOW + MARGIN)
    speech = [loudness[i] for i in voiced]
    speech_rms = math.sqrt(sum(level * level for level in speech) / len(speech))
    return [float(s) for s in samples[begin:end]], speech_rms


def shape(samples, speech_rms):
    gain = TARGET_RMS / speech_rms
    peak = max(abs(s) for s in samples)
    gain = min(gain, PEAK_LIMIT / peak)
    count = len(samples)
    out = array.array("h")
    for i, s in enumerate(samples):
        ramp = min(1.0, (i + 1) / FADE, (count - i) / FADE)
        out.append(int(round(s * gain * ramp)))
    out.extend([0] * TAIL)
    return out


def write(path, samples):
    if sys.byteorder == "big":
        samples.byteswap()
    with wave.open(str(path), "wb") as clip:
        clip.setnchannels(1)
        clip.setsampwidth(2)
        clip.setframerate(RATE)
        clip.writeframes(samples.tobytes())


def main():
    if len(sys.argv) != 2:
        raise SystemExit("usage: voicegen.py <output folder>")
    out = pathlib.Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as folder:
        for index, (kana, romanisation) in enumerate(read_faces()):
            samples, speech_rms = trim(speak(SPOKEN.get(kana, kana), folder))
            clip = shape(samples, speech_rms)
            write(out / f"kana_{index:02d}.wav", clip)
            print(f"kana_{index:02d}.wav {romanisation:>3} {len(clip) / RATE:.3f} s")


if __name__ == "__main__":
    main()
