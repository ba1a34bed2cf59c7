"""A customer's way through time: she walks, sits and turns with the chair, and triggers fire along it."""
import numpy as np

from kit import curves
from kit.vectors import lerp, smoothstep

# What the clips were made for: with these her feet stay planted.
WALK_SPEED = 1.3  # metres a second
CHAIR_FRONT = 0.45  # metres from the chair's origin to where she stands before it
SIT_SECONDS = 0.75

# The walk fades in and out of standing, so the root gathers and loses its speed over as long.
_EASE_SECONDS = 0.25


class Choreography:
    """Places are (x, z) on the floor. Yaws are degrees and are not wrapped, so that they blend the way they were meant."""

    def __init__(self, place, yaw):
        self.place, self.yaw = np.array(place, float), yaw
        self.seconds = 0
        self.keys = []  # (seconds, trigger)
        self._moves = []  # (start, length in seconds, share of the move -> (place, yaw))

    def pose(self, time):
        start, seconds, move = [entry for entry in self._moves if entry[0] <= time][-1]
        return move(min((time - start) / seconds, 1))

    def fire(self, trigger, ahead=0):
        self.keys.append((self.seconds - ahead, trigger))
        return self

    def walk(self, *places, turn_to=None, from_rest=True, to_rest=True):
        """Along a spline through `places`, facing where she goes. She turns into it, and to `turn_to`, as she steps."""
        line = curves.resample(curves.spline([self.place, *places], 200), 200)
        steps = np.diff(line, axis=0)
        length = np.linalg.norm(steps, axis=1).sum()
        seconds = length / WALK_SPEED + _EASE_SECONDS * (from_rest + to_rest) / 2
        times = np.linspace(0, seconds, len(steps))
        pace = np.minimum(times / _EASE_SECONDS if from_rest else 1, (seconds - times) / _EASE_SECONDS if to_rest else 1)
        covered = np.cumsum(np.minimum(pace, np.ones_like(times)))
        covered = (covered - covered[0]) / (covered[-1] - covered[0])
        headings = np.degrees(np.unwrap(np.arctan2(steps[:, 0], steps[:, 1])))
        headings += 360 * round((self.yaw - headings[0]) / 360)
        first_yaw = self.yaw

        def move(share):
            along = np.interp(share * seconds, times, covered)
            yaw = np.interp(along, np.linspace(0, 1, len(headings)), headings)
            yaw = lerp(first_yaw, yaw, smoothstep(0, 0.45, share * seconds))
            if turn_to is not None:
                yaw = lerp(yaw, turn_to, smoothstep(seconds - 0.6, seconds, share * seconds))
            return curves.sample(line, np.array([along]))[0], yaw

        return self.fire("Walk")._add(seconds, move)

    def slide(self, place, seconds):
        start, yaw = self.place, self.yaw
        return self._add(seconds, lambda share: (lerp(start, np.array(place), share), yaw))

    def wait_until(self, time):
        assert time > self.seconds, f"she needs until {self.seconds:.2f} s, and has until {time} s"
        return self.slide(self.place, time - self.seconds)

    def turn_with_chair(self, yaw, seconds):
        """The chair blends its two rotations linearly, which is quickest half way."""
        place, halves = self.place, np.radians([self.yaw, yaw]) / 2

        def move(share):
            return place, 2 * np.degrees(np.arctan2(lerp(*np.sin(halves), share), lerp(*np.cos(halves), share)))

        return self._add(seconds, move)

    def _add(self, seconds, move):
        self._moves.append((self.seconds, seconds, move))
        self.seconds += seconds
        self.place, self.yaw = move(1)
        return self
