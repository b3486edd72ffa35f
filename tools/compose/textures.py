"""Accompaniment figures shared by the styles: chords struck on a rhythm grid, and bass
figures drawn from the chord sounding at each strike."""

from harmony import Chord, bass, close, pc_of
from score import hits, key_of, keys_of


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


def moved(ref, symbol):
    """Semitones from the pitch class `ref` to the chord's root, -5 to +6."""
    d = (Chord(symbol).root - pc_of(ref)) % 12
    return d - 12 if d > 6 else d


def along(bar, hand, text, ref, symbol=None, octave=0, velocity=None, offset=0):
    """A line written over the root `ref`, moved to the root of `symbol` (the measure's first
    chord when not given); a left-hand line that would sink under E1 goes up an octave, one
    that would climb over C4 down an octave where it can."""
    symbol = symbol or bar.symbols()[0]
    shift = moved(ref, symbol) + 12 * octave
    keys = [k for token in text.split() for k in keys_of(token.split(":")[1])]
    if hand == "l" and min(keys) + shift < key_of("E1"):
        shift += 12
    elif hand == "l" and max(keys) + shift > key_of("C4") and min(keys) + shift - 12 >= key_of("E1"):
        shift -= 12
    bar.line(hand, text, shift=shift, velocity=velocity, offset=offset)


def in_octaves(bar, text, velocity, lower_velocity):
    """A right-hand line doubled an octave under itself."""
    bar.line("r", text, velocity=velocity)
    bar.line("r", text, shift=-12, velocity=lower_velocity)


def under(symbol, center, ceiling, count, size=3):
    """The top `count` tones of the chord's close voicing about `center` that lie under
    `ceiling` (a melody note)."""
    return [n for n in close(symbol, center, size) if n < ceiling][-count:]
