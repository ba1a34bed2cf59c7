"""Ogg Vorbis through sox."""
import subprocess

import numpy as np

from kit.sound.signal import RATE

_RAW = ["-t", "raw", "-e", "floating-point", "-b", "32", "-L", "-r", str(RATE)]


def write(path, sound, quality):
    """`quality` runs from -1 to 10."""
    path.parent.mkdir(parents=True, exist_ok=True)
    # -R fixes the stream's serial number, so the same sound gives the same bytes.
    command = ["sox", "-R", *_RAW, "-c", str(sound.ndim), "-", "-C", str(quality), "--comment", "", path]
    subprocess.run(command, input=sound.astype("<f4").tobytes(), check=True)


def read(path, channels):
    data = subprocess.run(["sox", path, *_RAW, "-"], stdout=subprocess.PIPE, check=True).stdout
    sound = np.frombuffer(data, "<f4").astype(float)
    return sound if channels == 1 else sound.reshape(-1, channels)
