"""Measures, notes and their written form: the tokens START:PITCHES:LENGTH[:VELOCITY]."""

from fractions import Fraction

RIGHT_VELOCITY = 90
LEFT_VELOCITY = 80
LOWEST_KEY = 21    # A0
HIGHEST_KEY = 108  # C8

_LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_SHARP_NAMES = ["C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"]
_FLAT_NAMES = ["C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab", "A", "Bb", "B"]


def key_of(name):
    """'C4' is 60 (middle C), 'F#3' 54, 'Bb2' 46."""
    pc = _LETTERS[name[0]]
    rest = name[1:]
    if rest[:1] in ("#", "b"):
        pc += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + pc


def pitch_text(key, flats):
    names = _FLAT_NAMES if flats else _SHARP_NAMES
    return f"{names[key % 12]}{key // 12 - 1}"


def beats(value):
    """A number of beats as an exact fraction: 1, 0.5, '2/3', Fraction(4, 3)."""
    if isinstance(value, float):
        return Fraction(value).limit_denominator(1000)
    if isinstance(value, str):
        return parse_beats(value)
    return Fraction(value)


def beats_text(value):
    """Whole beats as '2', thousandths as '1.375', anything else as '2/3' or '1+1/3'."""
    f = beats(value)
    if f.denominator == 1:
        return str(f.numerator)
    whole, rest = divmod(f.numerator, f.denominator)
    if 1000 % f.denominator == 0:
        places = f"{rest * (1000 // f.denominator):03d}".rstrip("0")
        return f"{whole}.{places}"
    fraction = f"{rest}/{f.denominator}"
    return f"{whole}+{fraction}" if whole else fraction


def keys_of(pitches):
    """A pitch, or several: 60, 'C4', 'C4+E4+G4', [60, 64], ('C4', 67)."""
    if isinstance(pitches, int):
        return (pitches,)
    if isinstance(pitches, str):
        return tuple(key_of(p) for p in pitches.split("+"))
    out = ()
    for p in pitches:
        out += keys_of(p)
    return out


class Note:
    def __init__(self, start, keys, length, velocity):
        self.start = beats(start)
        self.keys = tuple(sorted(keys))
        self.length = beats(length)
        self.velocity = velocity


class Bar:
    """One measure: its chord symbols and the notes of each hand, in beats from its start."""

    def __init__(self, chords, beats_per_measure):
        self.chords = chords
        self.beats = Fraction(beats_per_measure)
        self.right = []
        self.left = []

    def symbols(self):
        return self.chords.split(" ")

    def chord_at(self, t):
        """The chord sounding at beat t: the first symbol, or the second from half-way."""
        symbols = self.symbols()
        return symbols[-1] if len(symbols) == 2 and beats(t) >= self.beats / 2 else symbols[0]

    def segments(self):
        """(start, length, symbol) of each chord of the measure."""
        symbols = self.symbols()
        if len(symbols) == 1:
            return [(Fraction(0), self.beats, symbols[0])]
        half = self.beats / 2
        return [(Fraction(0), half, symbols[0]), (half, half, symbols[1])]

    def add(self, hand, start, pitches, length, velocity=None):
        note = Note(start, keys_of(pitches), length, velocity)
        if note.start < 0 or note.length <= 0 or note.start + note.length > self.beats:
            raise ValueError(f"note at {note.start} for {note.length} does not fit a measure of {self.beats} beats")
        for k in note.keys:
            if not LOWEST_KEY <= k <= HIGHEST_KEY:
                raise ValueError(f"key {k} is outside the piano")
        (self.right if hand == "r" else self.left).append(note)
        return self

    def r(self, start, pitches, length, velocity=None):
        return self.add("r", start, pitches, length, velocity)

    def l(self, start, pitches, length, velocity=None):
        return self.add("l", start, pitches, length, velocity)

    def line(self, hand, text, shift=0, velocity=None, offset=0):
        """Notes written as tokens, with names ('0:C4:1 1:E4+G4:0.5:40'), moved by `shift`
        semitones and `offset` beats."""
        for token in text.split():
            fields = token.split(":")
            start = beats(fields[0]) + beats(offset)
            keys = [k + shift for k in keys_of(fields[1])]
            v = int(fields[3]) if len(fields) > 3 else velocity
            self.add(hand, start, keys, beats(fields[2]), v)
        return self

    def shifted(self, semitones, chords):
        """A copy of this measure moved by a number of semitones, under other chords."""
        bar = Bar(chords, self.beats)
        for hand, notes in (("r", self.right), ("l", self.left)):
            for n in notes:
                bar.add(hand, n.start, [k + semitones for k in n.keys], n.length, n.velocity)
        return bar

    REACH = 16  # a tenth: the widest a hand holds at once

    def thin(self):
        """Keys a hand strikes together that span more than a tenth are thinned to what it
        reaches: the right hand keeps its top (the tune) and the comp under it within reach,
        the left hand its bottom (the bass) and what lies within reach above it."""
        for hand, notes in (("r", self.right), ("l", self.left)):
            for strike in sorted({n.start for n in notes}):
                together = [n for n in notes if n.start == strike]
                keys = [k for n in together for k in n.keys]
                anchor = max(keys) if hand == "r" else min(keys)
                if max(keys) - min(keys) <= Bar.REACH:
                    continue
                for n in together:
                    n.keys = tuple(k for k in n.keys if abs(k - anchor) <= Bar.REACH)
                    if not n.keys:
                        notes.remove(n)

    def drop_far_comping(self, beat):
        """A hand that plays a tune and strikes chords under it cannot leap more than an octave
        between them in less than a beat: such a chord is left out (the tune stays)."""
        for notes in (self.right, self.left):
            changed = True
            while changed:
                changed = False
                times = sorted({n.start for n in notes})
                for before, at, after in zip([None] + times, times, times[1:] + [None]):
                    here = [n for n in notes if n.start == at]
                    keys = [k for n in here for k in n.keys]
                    if len(keys) < 2:
                        continue
                    for other in (before, after):
                        if other is None or abs(other - at) >= beat:
                            continue
                        there = [k for n in notes if n.start == other for k in n.keys]
                        if len(there) == 1 and abs(centre_of(there) - centre_of(keys)) > 12:
                            for n in here:
                                notes.remove(n)
                            changed = True
                            break
                    if changed:
                        break

    def let_go(self):
        """A key held while the same hand strikes further away than it can reach is let go at
        that strike: a hand holds at most a tenth at once. The keys farthest from the new
        strike go first."""
        for notes in (self.right, self.left):
            for strike in sorted({n.start for n in notes}):
                struck = [k for n in notes if n.start == strike for k in n.keys]
                held = [n for n in notes if n.start < strike < n.start + n.length]
                while held:
                    keys = struck + [k for n in held for k in n.keys]
                    if max(keys) - min(keys) <= Bar.REACH:
                        break
                    middle = (min(struck) + max(struck)) / 2
                    far = max(held, key=lambda n: max(abs(k - middle) for k in n.keys))
                    far.length = strike - far.start
                    held.remove(far)

    def without(self, hand):
        bar = Bar(self.chords, self.beats)
        for h, notes in (("r", self.right), ("l", self.left)):
            if h != hand:
                for n in notes:
                    bar.add(h, n.start, n.keys, n.length, n.velocity)
        return bar

    def struck(self):
        """Every key struck, as (hand, start, key, length, velocity), a key that is struck again
        while it still sounds cut off at the new strike (and a key struck twice at once, by
        either hand, struck once): one key cannot sound twice."""
        strikes = [[h, n.start, k, n.length, n.velocity] for h, notes in (("r", self.right), ("l", self.left))
                   for n in notes for k in n.keys]
        kept = []
        for key in sorted({s[2] for s in strikes}):
            same = sorted((s for s in strikes if s[2] == key), key=lambda s: s[1])
            for s in same:
                if kept and kept[-1][2] == key and kept[-1][1] == s[1]:
                    continue
                if kept and kept[-1][2] == key and kept[-1][1] + kept[-1][3] > s[1]:
                    kept[-1][3] = s[1] - kept[-1][1]
                kept.append(list(s))
        return kept

    def hand_text(self, hand, flats):
        """The hand's tokens in time order; keys struck together for as long and as hard
        make one token."""
        from harmony import spell

        def name(key, start):
            return spell(key, self.chord_at(start), flats) or pitch_text(key, flats)

        default = RIGHT_VELOCITY if hand == "r" else LEFT_VELOCITY
        chords = {}
        for h, start, key, length, velocity in self.struck():
            if h == hand:
                v = default if velocity is None else velocity
                chords.setdefault((start, length, v), []).append(key)
        tokens = []
        for (start, length, v), keys in sorted(chords.items(), key=lambda item: (item[0][0], min(item[1]), item[0][1])):
            token = f"{beats_text(start)}:{'+'.join(name(k, start) for k in sorted(keys))}:{beats_text(length)}"
            if v != default:
                token += f":{v}"
            tokens.append(token)
        return " ".join(tokens)


def played_start(start, swing, onsets=()):
    """Where a written time sounds. With swing, an eighth on the off-beat half of a beat (b + 1/2)
    is played late, at b + 2/3; a beat in which either hand strikes on a sixteenth (b + 1/4 or
    b + 3/4, `onsets` being every start of the measure) stays straight, so that its sixteenths
    keep their even spacing."""
    start = beats(start)
    whole = Fraction(start.numerator // start.denominator)
    if not swing or start - whole != Fraction(1, 2):
        return start
    if any(Fraction(t) - whole in (Fraction(1, 4), Fraction(3, 4)) for t in onsets):
        return start
    return whole + Fraction(2, 3)


def centre(notes):
    """Half-way between the lowest and the highest key of notes struck together."""
    return centre_of([k for n in notes for k in n.keys])


def centre_of(keys):
    return (min(keys) + max(keys)) / 2


def parse_beats(text):
    if "+" in text:
        whole, fraction = text.split("+")
        return Fraction(int(whole)) + Fraction(fraction)
    return Fraction(text)


def hits(bar, hand, grid, step, pitches, velocity=None, start=0, accent=None, ghost=40, gate=None):
    """Strikes written as a grid of steps: 'x' a note, 'X' an accented one, 'g' a ghost
    note, '-' holds the note before, '.' a rest; spaces only group the steps. Each strike
    takes the next of `pitches` (cycled). `gate` caps a strike's length."""
    step = beats(step)
    cells = [c for c in grid if c != " "]
    if not isinstance(pitches, list) and not callable(pitches):
        pitches = [pitches]
    strike = 0
    for i, c in enumerate(cells):
        if c not in "xXg":
            continue
        held = 1
        while i + held < len(cells) and cells[i + held] == "-":
            held += 1
        length = step * held
        if gate is not None:
            length = min(length, beats(gate))
        v = velocity
        if c == "X":
            v = accent if accent is not None else min(127, (velocity or 90) + 20)
        elif c == "g":
            v = ghost
        t = beats(start) + step * i
        keys = pitches(strike, t, bar.chord_at(t)) if callable(pitches) else pitches[strike % len(pitches)]
        bar.add(hand, t, keys, length, v)
        strike += 1
    return bar


class Piece:
    """A lesson's piece: meter, swing and the measures of part A and part C."""

    METERS = {"2/4": (2, 4), "3/4": (3, 4), "4/4": (4, 4), "6/8": (6, 8), "12/8": (12, 8)}

    def __init__(self, meter, key, about, swing=False, flats=False):
        self.meter = meter
        self.key = key
        self.beats, self.unit = Piece.METERS[meter]
        self.swing = swing
        self.flats = flats
        self.about = about
        self.part_a = []
        self.part_c = []

    def bar(self, chords):
        return Bar(chords, self.beats)

    def bars(self, progression, write):
        """Measures over a progression written 'C | F | G7 C | ...': write(bar, k) fills
        measure k (from 0)."""
        out = []
        for k, chords in enumerate(c.strip() for c in progression.split("|")):
            bar = Bar(" ".join(chords.split()), self.beats)
            write(bar, k)
            out.append(bar)
        return self.for_two_hands(out)

    def for_two_hands(self, bars):
        """The measures as two hands play them: chords thinned to a hand's reach, held keys
        let go where the hand moves on, chords left out under a tune that is out of reach, and
        bar lines met an octave nearer."""
        beat = 3 if self.unit == 8 else 1
        for bar in bars:
            bar.thin()
            bar.let_go()
            bar.drop_far_comping(beat)
        self.keep_hands_close(bars)
        return bars

    def halves(self, bars):
        """Each measure of a piece in 12/8 as two measures of this one, in 6/8: the slow
        blues's bar of four felt beats becomes two measures of two, at half the tempo."""
        out = []
        for bar in bars:
            symbols = bar.symbols()
            for half in (0, 1):
                piece_bar = Bar(symbols[min(half, len(symbols) - 1)], self.beats)
                for hand, notes in (("r", bar.right), ("l", bar.left)):
                    for n in notes:
                        start = n.start - 6 * half
                        if 0 <= start < 6:
                            piece_bar.add(hand, start, n.keys, min(n.length, 6 - start), n.velocity)
                out.append(piece_bar)
        return self.for_two_hands(out)

    # Where each hand may be moved to: the left hand from E1 to C4, the right from G3 to C8.
    HAND_KEYS = {"l": (28, 60), "r": (55, 108)}

    def keep_hands_close(self, bars):
        """A hand that would leap more than an octave over a bar line in less than a beat plays
        the new measure an octave nearer, where the hand's keys allow it: a bass line or a riff
        that climbs through a measure comes back down to meet the next, as a player would."""
        beat = 3 if self.unit == 8 else 1
        for hand in ("l", "r"):
            low, high = Piece.HAND_KEYS[hand]
            for k in range(1, len(bars)):
                before = bars[k - 1].right if hand == "r" else bars[k - 1].left
                after = bars[k].right if hand == "r" else bars[k].left
                if not before or not after:
                    continue
                last = max(n.start for n in before)
                first = min(n.start for n in after)
                if bars[k - 1].beats - last + first >= beat:
                    continue
                move = centre([n for n in after if n.start == first]) - centre([n for n in before if n.start == last])
                if abs(move) <= 12:
                    continue
                shift = -12 if move > 0 else 12
                # The measure before ends an octave nearer, where the strike before its last is
                # near enough to that; else the new measure moves an octave.
                ending = [n for n in before if n.start == last]
                keys = [key - shift for n in ending for key in n.keys]
                earlier = [n for n in before if n.start < last]
                if earlier and low <= min(keys) and max(keys) <= high:
                    previous = max(n.start for n in earlier)
                    if last - previous >= beat or abs(centre_of(keys) - centre([n for n in earlier if n.start == previous])) <= 12:
                        for n in ending:
                            n.keys = tuple(key - shift for key in n.keys)
                        continue
                keys = [key + shift for n in after for key in n.keys]
                other = [key for n in (bars[k].left if hand == "r" else bars[k].right) for key in n.keys]
                apart = not other or (min(keys) > max(other) if hand == "r" else max(keys) < min(other))
                if low <= min(keys) and max(keys) <= high and apart:
                    for n in after:
                        n.keys = tuple(key + shift for key in n.keys)

    def played_start(self, start, bar):
        return played_start(start, self.swing, [n.start for n in bar.right + bar.left])

    def measures_json(self, bars):
        return [{"chords": b.chords, "right": b.hand_text("r", self.flats), "left": b.hand_text("l", self.flats)}
                for b in bars]

    def to_json(self):
        return {"meter": self.meter, "swing": self.swing,
                "part_a": self.measures_json(self.part_a), "part_c": self.measures_json(self.part_c)}
