"""Synthesises content/sounds/. Levels are set here, so the game plays every clip at volume 1.

Each file is decoded again and measured; one that is too hot, off level or clicks at its seam stops the run.
"""
import numpy as np

from kit.paths import CONTENT
from kit.sound import ogg
from kit.sound.signal import RATE, gain, loudness
from sounds import effects, music, voices

# LUFS. Loops are measured whole, one-shots over their loudest moment.
MENU_LEVEL, GAMEPLAY_LEVEL, DRAG_LEVEL, VOICE_LEVEL = -22, -24, -27, -19
MOMENT_SECONDS = 0.2
# Leaves headroom for sounds that overlap.
HIGHEST_PEAK = gain(-6)


def seam_jump(sound):
    """The kink where the end meets the start, as a multiple of the sharpest kink in the 10 ms around it."""
    reach = RATE // 200
    kinks = np.abs(np.diff(np.concatenate([sound[-reach:], sound[:reach]]), 2, axis=0))
    at_seam = [reach - 2, reach - 1]
    return kinks[at_seam].max() / np.delete(kinks, at_seam, axis=0).max()


def publish(name, sound, level, loops=False):
    window = None if loops else MOMENT_SECONDS
    path = CONTENT / "sounds" / f"{name}.ogg"
    ogg.write(path, sound * gain(level - loudness(sound, window)), quality=3)
    heard = ogg.read(path, sound.ndim)
    peak, heard_level = np.abs(heard).max(), loudness(heard, window)
    faults = {
        "changed its length": len(heard) != len(sound),
        "peaks too high": peak > HIGHEST_PEAK,
        "is off its level": abs(heard_level - level) > 0.7,
        "has an offset": abs(heard.mean()) > gain(-60),
        "clicks at its seam": loops and seam_jump(heard) > 1.5,
        "does not start and end in silence": not loops and np.abs(heard[[0, -1]]).max() > gain(-46),
    }
    print(f"{name:32}{len(heard) / RATE:6.2f} s {heard_level:6.1f} LUFS  peak {20 * np.log10(peak):5.1f} dB")
    if any(faults.values()):
        raise SystemExit(f"{name} " + " and ".join(fault for fault, found in faults.items() if found))


def main():
    publish("music/main_menu", music.main_menu(), MENU_LEVEL, loops=True)
    publish("music/gameplay", music.gameplay(), GAMEPLAY_LEVEL, loops=True)
    publish("sfx/braiding_formation", effects.braiding_formation(), DRAG_LEVEL, loops=True)
    publish("sfx/bangs_pull", effects.bangs_pull(), DRAG_LEVEL, loops=True)
    for name, level, sound in effects.one_shots():
        publish(f"sfx/{name}", sound, level)
    for name, sound in voices.clips():
        publish(f"voices/{name}", sound, VOICE_LEVEL)


if __name__ == "__main__":
    main()
