"""Accompaniment figures shared by the styles: chords struck on a rhythm grid, and bass
figures drawn from the chord sounding at each strike."""

from harmony import Chord, bass, close
from score import hits


def chords(bar, hand, grid, step, center, size=3, velocity=None, accent=None, gate=None, start=0, voicing=None):
    """The chord of each strike in close position about `center` (or as `voicing(symbol)`)."""
    def voice(i, t, symbol):
        return voicing(symbol) if voicing else close(symbol, center, size)
    return hits(bar, hand, grid, step, voice, velocity=velocity, accent=accent, gate=gate, start=start)


def figure(bar, hand, grid, step, intervals, low, velocity=None, accent=None, gate=None, start=0, ghost=40):
    """A bass figure: strike i plays intervals[i] (semitones, cycled; a tuple strikes
    several) above the chord's bass from `low` up an octave."""
    def voice(i, t, symbol):
        root = bass(symbol, low)
        step_i = intervals[i % len(intervals)]
        if isinstance(step_i, tuple):
            return [root + s for s in step_i]
        return root + step_i
    return hits(bar, hand, grid, step, voice, velocity=velocity, accent=accent, gate=gate, start=start, ghost=ghost)


def third(symbol):
    return Chord(symbol).third


def seventh(symbol):
    s = Chord(symbol).seventh
    return 10 if s is None else s
