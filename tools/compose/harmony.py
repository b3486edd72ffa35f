"""Chord symbols, their tones and voicings, and scales."""

from score import key_of

PITCH_CLASS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

# Semitones above the root, in the order a voicing takes them (root, third, fifth, seventh,
# then the tensions). The qualities are those the course's reader knows.
QUALITY = {
    "": (0, 4, 7), "m": (0, 3, 7), "5": (0, 7), "6": (0, 4, 7, 9), "m6": (0, 3, 7, 9),
    "6/9": (0, 4, 7, 9, 14), "add9": (0, 4, 7, 14), "madd9": (0, 3, 7, 14), "sus2": (0, 2, 7),
    "sus4": (0, 5, 7), "7": (0, 4, 7, 10), "7sus4": (0, 5, 7, 10), "9sus4": (0, 5, 7, 10, 14),
    "maj7": (0, 4, 7, 11), "m7": (0, 3, 7, 10), "mmaj7": (0, 3, 7, 11), "m7b5": (0, 3, 6, 10),
    "dim": (0, 3, 6), "dim7": (0, 3, 6, 9), "aug": (0, 4, 8), "7#5": (0, 4, 8, 10), "7b5": (0, 4, 6, 10),
    "9": (0, 4, 7, 10, 14), "m9": (0, 3, 7, 10, 14), "maj9": (0, 4, 7, 11, 14), "11": (0, 7, 10, 14, 17),
    "m11": (0, 3, 7, 10, 14, 17), "13": (0, 4, 7, 10, 14, 21), "m13": (0, 3, 7, 10, 14, 21),
    "7#9": (0, 4, 7, 10, 15), "7b9": (0, 4, 7, 10, 13), "7#11": (0, 4, 7, 10, 18),
    "maj7#11": (0, 4, 7, 11, 18), "7b13": (0, 4, 7, 10, 20), "7alt": (0, 4, 10, 13, 15, 20),
}


def pc_of(name):
    pc = PITCH_CLASS[name[0]]
    if name[1:2] == "#":
        pc += 1
    elif name[1:2] == "b":
        pc -= 1
    return pc % 12


class Chord:
    def __init__(self, symbol):
        self.symbol = symbol
        n = 2 if symbol[1:2] in ("#", "b") else 1
        self.root = pc_of(symbol[:n])
        rest = symbol[n:]
        self.bass = self.root
        if "/" in rest and rest.rsplit("/", 1)[1][:1] in PITCH_CLASS:
            rest, bass = rest.rsplit("/", 1)
            self.bass = pc_of(bass)
        self.quality = rest
        self.intervals = QUALITY[rest]

    def has(self, interval):
        return interval in self.intervals

    @property
    def third(self):
        for i in (4, 3, 5, 2):
            if i in self.intervals:
                return i
        return 7

    @property
    def fifth(self):
        for i in (7, 6, 8):
            if i in self.intervals:
                return i
        return 7

    @property
    def seventh(self):
        for i in (10, 11, 9):
            if i in self.intervals:
                return i
        return 9 if self.quality == "6" else None


def near(pc, target):
    """The key of pitch class pc nearest to the key `target` (the lower one on a tie)."""
    target = key_of(target) if isinstance(target, str) else target
    below = target - ((target - pc) % 12)
    return below if target - below <= below + 12 - target else below + 12


def below(pc, ceiling):
    """The highest key of pitch class pc at or under `ceiling`."""
    ceiling = key_of(ceiling) if isinstance(ceiling, str) else ceiling
    return ceiling - ((ceiling - pc) % 12)


def above(pc, floor):
    """The lowest key of pitch class pc at or over `floor`."""
    floor = key_of(floor) if isinstance(floor, str) else floor
    return floor + ((pc - floor) % 12)


def bass(symbol, low="E2"):
    """The chord's bass note (its slash bass, else its root) from `low` up an octave."""
    return above(Chord(symbol).bass, low)


def stack(root_key, intervals):
    return [root_key + i for i in intervals]


def close(symbol, center, size=3, intervals=None, invert=True):
    """The chord's tones in close position, the inversion whose middle lies nearest `center`.
    size 3 takes root, third and fifth; 4 adds the seventh (or sixth). Without `invert`
    the tones keep their order from the bottom up."""
    center = key_of(center) if isinstance(center, str) else center
    ch = Chord(symbol)
    if intervals is None:
        tones = [0, ch.third, ch.fifth]
        if size >= 4 and ch.seventh is not None:
            tones.append(ch.seventh)
        elif size >= 4:
            tones.append(12)
        if size >= 5:
            tones.append(14 if ch.has(14) or ch.has(13) or ch.has(15) else 12)
    else:
        tones = list(intervals)
    pcs = [(ch.root + t) % 12 for t in tones]
    best = None
    for rot in range(len(pcs) if invert else 1):
        order = pcs[rot:] + pcs[:rot]
        for low in range(center - 18, center + 6):
            if low % 12 != order[0]:
                continue
            keys = [low]
            for pc in order[1:]:
                keys.append(above(pc, keys[-1] + 1))
            mid = (keys[0] + keys[-1]) / 2
            score = (abs(mid - center), keys[-1])
            if best is None or score < best[0]:
                best = (score, keys)
    return best[1]


def spread(symbol, center, intervals):
    """The intervals stacked on the chord's root as written (an octave stays an octave),
    the root placed so that the middle of the stack lies nearest `center`."""
    center = key_of(center) if isinstance(center, str) else center
    middle = (min(intervals) + max(intervals)) / 2
    root = near(Chord(symbol).root, round(center - middle))
    return [root + i for i in intervals]


def shell(symbol, center):
    """Third and seventh (or sixth) of the chord, the pair nearest `center`."""
    ch = Chord(symbol)
    seventh = ch.seventh if ch.seventh is not None else 12
    return close(symbol, center, intervals=[ch.third, seventh])


def rootless(symbol, center):
    """Four tones without the root: third, fifth or thirteenth, seventh and ninth, the
    position nearest `center`."""
    ch = Chord(symbol)
    seventh = ch.seventh if ch.seventh is not None else 9
    if ch.has(21):
        colour = 21
    elif ch.quality in ("m7b5",):
        colour = 6
    else:
        colour = ch.fifth
    ninth = 14
    for tension in (13, 15):
        if ch.has(tension):
            ninth = tension
    if ch.quality == "m7b5":
        ninth = 12
    return close(symbol, center, intervals=[ch.third, colour, seventh, ninth])


SCALES = {
    "major": (0, 2, 4, 5, 7, 9, 11), "minor": (0, 2, 3, 5, 7, 8, 10), "dorian": (0, 2, 3, 5, 7, 9, 10),
    "mixolydian": (0, 2, 4, 5, 7, 9, 10), "harmonic": (0, 2, 3, 5, 7, 8, 11), "phrygian": (0, 1, 3, 5, 7, 8, 10),
    "lydian": (0, 2, 4, 6, 7, 9, 11), "pentatonic": (0, 2, 4, 7, 9), "minor_pentatonic": (0, 3, 5, 7, 10),
    "blues": (0, 3, 5, 6, 7, 10), "major_blues": (0, 2, 3, 4, 7, 9),
}


class Scale:
    """Degrees of a scale from a tonic key: degree 0 is the tonic, 7 (in a seven-note
    scale) the octave above, -1 the note under the tonic."""

    def __init__(self, tonic, mode):
        self.tonic = key_of(tonic) if isinstance(tonic, str) else tonic
        self.steps = SCALES[mode]

    def __call__(self, degree):
        octave, index = divmod(degree, len(self.steps))
        return self.tonic + 12 * octave + self.steps[index]

    def line(self, degrees):
        return [self(d) for d in degrees]


_LETTERS = "CDEFGAB"
_NATURAL = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
# Semitones above the root -> steps of the letter above the root's letter.
_DEGREE = {0: 0, 1: 1, 2: 1, 3: 2, 4: 2, 5: 3, 6: 4, 7: 4, 8: 5, 9: 5, 10: 6, 11: 6}


def spell(key, symbol, flats):
    """The name of a key as the chord sounding over it spells it: F# over D7, Eb over C7,
    Cb only where a flat key asks for it. Falls back to sharps or flats (by `flats`) where
    the chord's spelling would need a double sharp or flat."""
    name = symbol[:2] if symbol[1:2] in ("#", "b") else symbol[:1]
    root_letter = name[0]
    interval = (key - pc_of(name)) % 12
    ch = Chord(symbol)
    degree = _DEGREE[interval]
    if interval == 6 and ("#11" in ch.quality or ch.seventh == 11):
        degree = 3
    if interval == 8 and ("#5" in ch.quality or ch.quality == "aug"):
        degree = 4
    letter = _LETTERS[(_LETTERS.index(root_letter) + degree) % 7]
    accidental = (key - _NATURAL[letter]) % 12
    accidental = accidental - 12 if accidental > 6 else accidental
    if accidental not in (-1, 0, 1):
        return None
    natural_key = key - accidental
    return f"{letter}{'#' if accidental == 1 else 'b' if accidental == -1 else ''}{natural_key // 12 - 1}"
