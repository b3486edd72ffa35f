"""Blues: the 12-bar form (quick change where it fits) and 8-bar blues, shuffle and swing,
boogie-woogie left hands, blue notes (b3, b5, b7) and turnarounds."""

from fractions import Fraction

from harmony import Chord, bass, close, rootless, shell
from playing import tokens
from score import Piece, hits
from textures import along, figure

# The boogie walk up a chord and back, one interval a strike: a major (dominant) chord and
# a minor one, with the flat five as the minor walk's passing note.
WALK = {"major": [0, 4, 7, 9, 10, 9, 7, 4], "minor": [0, 3, 5, 6, 7, 6, 5, 3]}


def kind(symbol):
    return "minor" if Chord(symbol).third == 3 else "major"


def walk(bar, grid, step, low, velocity=None, down=False, accent=None):
    """The boogie walk through each chord of the measure: as many steps of it as the
    chord's share of the grid has strikes (the second half walks down when `down`)."""
    cells = [c for c in grid if c != " "]
    for start, length, symbol in bar.segments():
        first = int(start / step)
        count = int(length / step)
        part = "".join(cells[first:first + count])
        line = WALK[kind(symbol)]
        strikes = sum(1 for c in part if c in "xXg")
        intervals = line[4:] + line[:4] if down else line
        if strikes < len(line) and strikes <= 4 and not down:
            intervals = line[:4]
        figure(bar, "l", part, step, intervals, low, velocity=velocity, accent=accent, start=start)


def shuffle_dyads(bar, grid, step, low, velocity=None, pairs_per_sixth=2):
    """Root and fifth, root and sixth (minor sixth under a minor chord), the guitar-like
    shuffle: `pairs_per_sixth` strikes of each before it turns."""
    def voice(i, t, symbol):
        root = bass(symbol, low)
        sixth = 8 if kind(symbol) == "minor" else 9
        return [root, root + (7 if (i // pairs_per_sixth) % 2 == 0 else sixth)]
    hits(bar, "l", grid, step, voice, velocity=velocity)


def riff(bar, text, ref, symbol=None, octave=0, velocity=None, offset=0):
    """A right-hand line written over `ref` (a root), moved to the chord's root."""
    along(bar, "r", text, ref, symbol, octave=octave, velocity=velocity, offset=offset)


def turnaround(bar, key_root, octave=0, velocity=None):
    """The piano turnaround written over C: a falling line under the tonic, then the
    dominant seventh (measure 'C7 G7')."""
    riff(bar, "0:E4+C5:0.5 0.5:E4+B4:0.5 1:E4+Bb4:0.5 1.5:E4+A4:0.5 2:D4+F4+B4:1 3:F4+G4+B4:0.5",
         "C", "C" if key_root is None else key_root, octave=octave, velocity=velocity)


def walking_bass(bar, k, next_symbol, low="E2", seventh_on_one=False, enclose=False):
    """A walking bass, a quarter a beat: a chord of the whole measure from its root up through
    its third and fifth, two chords root and third then root; the last beat a half step from
    the next measure's root (under it in even measures, over it in odd ones). With
    `seventh_on_one` the first beat sounds the chord's seventh over its root; with `enclose`
    the last beat of odd measures closes in on the next root from both sides, in triplets."""
    segments = bar.segments()
    notes = []
    for start, length, symbol in segments:
        root = bass(symbol, low)
        notes += [root, root + Chord(symbol).third, root + 7] if length == 4 else [root]
    if len(segments) == 2:
        notes = [notes[0], notes[0] + Chord(segments[0][2]).third, notes[1]]
    target = bass(next_symbol.split()[0], low)
    notes.append(target - 1 if k % 2 == 0 else target + 1)
    seventh = Chord(segments[0][2]).seventh
    for i, n in enumerate(notes):
        keys = [n, n + seventh] if i == 0 and seventh_on_one and seventh else n
        if i == 3 and enclose and k % 2 == 1:
            bar.l(3, n, Fraction(2, 3), 78)
            bar.l(3 + Fraction(2, 3), target - 1, Fraction(1, 3), 72)
        else:
            bar.l(i, keys, 1, 84 if i % 2 == 0 else 78)


def lesson1():
    p = Piece("4/4", "C", "an 8-bar blues: part A a blue-note tune in the right hand over root-fifth, "
              "root-sixth shuffle quarters, part C right-hand shells on the beats, held, or answered "
              "by the blue third, over the boogie walked in quarters, up and back", swing=True, flats=True)
    tune = [
        "0:C4:0.5 0.5:Eb4:0.5 1:E4:1 2:G4:1 3:E4:1",
        "0:A4:1 1:G4:1 2:Eb4:0.5 2.5:E4:0.5 3:C4:1",
        "0:C4:0.5 0.5:Eb4:0.5 1:F4:1 2:A4:1 3:F4:1",
        "0:Ab4:0.5 0.5:A4:0.5 1:F4:1 2:Eb4:1 3:C4:1",
        "0:G4:1 1:E4:1 2:Eb4:0.5 2.5:E4:0.5 3:G4:1",
        "0:B4:1 1:G4:1 2:F4:1 3:D4:1",
        "0:E4:1 1:C4:1 2:F4:1 3:A4:1",
        "0:C4:1 1:E4:1 2:F4:1 3:D4:0.5",
    ]

    def a(bar, k):
        bar.line("r", tune[k])
        shuffle_dyads(bar, "xxxx", 1, "F2", velocity=76, pairs_per_sixth=1 if " " in bar.chords else 2)

    def c(bar, k):
        if k in (3, 7):
            bar.r(0, shell(bar.chords, "G4"), 2, 84)
            riff(bar, "2:Eb4:0.5 2.5:E4:0.5 3:G4:1", "C")
        elif k % 2 == 0:
            hits(bar, "r", "xxxx", 1, lambda i, t, s: shell(s, "G4"), velocity=84)
        else:
            hits(bar, "r", "x-x-", 1, lambda i, t, s: shell(s, "G4"), velocity=84)
        walk(bar, "xxxx", 1, "C2", velocity=80, down=k % 2 == 1)

    p.part_a = p.bars("C7 | C7 | F7 | F7 | C7 | G7 | C7 F7 | C7 G7", a)
    p.part_c = p.bars("F7 | F7 | C7 | C7 | G7 | F7 | C7 | G7", c)
    return p


def lesson2():
    p = Piece("6/8", "G", "an 8-bar slow blues in triplets, a bar of the form in two measures: part A "
              "a long-short call and its answer over the walking bass, part C a solo over the same "
              "bass to the end of the form", flats=True)
    form = Piece("12/8", "G", "", flats=True)
    call = "0:Bb4:1:72 1:B4:1 2:D5:1 3:B4+E5:2 5:D5:1 6:B4:2 8:G4:1 9:F4+Bb4:2 11:B4:1"
    answer = "0:B4+D5:2 2:F5:1 3:Bb4+D5:2 5:Bb4:1 6:G4+B4:5"

    def lh(bar, k):
        walk(bar, "x-xx-xx-xx-x", 1, "C2", velocity=80)

    def a(bar, k):
        if k == 6:
            bar.line("r", "0:G4+B4+D5+F5:3:100 3:D5:2 5:B4:1 6:C5+E5+G5+Bb5:3:100 9:G5:2 11:E5:1")
        elif k == 7:
            bar.line("r", "0:B4+D5+G5:2:100 2:Bb4:1 3:A4:2 5:Ab4:1 6:F#4+A4+C5+D5:5:100")
        else:
            riff(bar, call if k % 2 == 0 else answer, "G")
        lh(bar, k)

    solo = [
        "0:F#5:3 3:A5:2 5:F#5:1 6:E5:2 8:D5:1 9:A4+C5:3",
        "0:E5:2 2:C5:1 3:Bb4:2 5:G4:1 6:Eb5:1:70 7:E5:1 8:G5:1 9:E5:3",
        "0:D5:2 2:B4:1 3:G4:3 6:G#4:2 8:B4:1 9:B4+D5:3",
        "0:C#5:2 2:E5:1 3:G5:3 6:F#5:2 8:E5:1 9:A4+C5:2",
    ]

    def c(bar, k):
        bar.line("r", solo[k], velocity=94)
        lh(bar, k)

    p.part_a = p.halves(form.bars("G7 | C7 | G7 | G7", a))
    p.part_c = p.halves(form.bars("D7 | C7 | G7 E7 | A7 D7", c))
    return p


def lesson3():
    p = Piece("2/4", "F", "a quick-change 12-bar: part A a riff that follows the chords over root-fifth, "
              "root-sixth quarters, part C blue-note licks and shells on the backbeat over the boogie "
              "walked in quarters, with a turnaround", swing=True, flats=True)
    call = "0:Ab4:0.5:70 0.5:A4:0.5 1:C5:1"
    answer = "0:Eb5:0.5 0.5:D5:0.5 1:C5:1"

    def a(bar, k):
        riff(bar, call if k % 2 == 0 else answer, "F")
        shuffle_dyads(bar, "xx", 1, "E2", velocity=76, pairs_per_sixth=1)

    licks = [
        "0:C5:0.5 0.5:Eb5:0.5 1:F5:1",
        "0:F5:0.5 0.5:Eb5:0.5 1:C5:1",
        "0:A4:1 1:C5:0.5 1.5:Eb5:0.5",
        "0:F5:1 1:C5:1",
    ]

    def c(bar, k):
        if k == 11:
            bar.line("r", "0:G4+Bb4+E5:1:96 1:Bb4:0.5 1.5:B4:0.5")
            bar.line("l", "0:C2+C3:1:96 1:Bb2:0.5 1.5:B2:0.5")
            return
        if k % 2 == 0:
            riff(bar, licks[(k // 2) % 4], "F")
        else:
            hits(bar, "r", ".x", 1, lambda i, t, s: shell(s, "A4"), velocity=82)
        figure(bar, "l", "xx", 1, [0, 4] if k % 2 == 0 else [7, 9], "E2", velocity=80)

    p.part_a = p.bars("F7 | Bb7 | F7 | F7 | Bb7 | Bb7 | F7 | F7 | C7 | Bb7 | F7 | C7", a)
    p.part_c = p.bars("F7 | F7 | F7 | F7 | Bb7 | Bb7 | F7 | F7 | C7 | Bb7 | F7 | C7", c)
    return p


def lesson4():
    p = Piece("4/4", "B-flat", "boogie-woogie: part A chords on the backbeat, answered by blue-note fills, "
              "over the boogie walked in quarters, part C a chorus of blue-note licks, a tremolo and a "
              "turnaround over the walking boogie in swung eighths", swing=True, flats=True)

    def a(bar, k):
        if k == 11:
            turnaround(bar, "Bb")
        elif k % 2 == 1:
            hits(bar, "r", ".x..", 1, lambda i, t, s: close(s, "D5", 3), velocity=86)
            riff(bar, ["2:F5:0.5 2.5:Ab5:0.5 3:F5:1", "2:Db5:0.5:72 2.5:D5:0.5 3:F5:1",
                       "2:Ab5:0.5 2.5:F5:0.5 3:D5:1"][k // 4 % 3], "Bb",
                 octave=-1 if Chord(bar.chords).root == 3 else 0)
        else:
            hits(bar, "r", ".x.x", 1, lambda i, t, s: close(s, "D5", 3), velocity=86)
        walk(bar, "xxxx", 1, "A1", velocity=84, down=k % 2 == 1)

    # A chorus in the middle of the keyboard, a lick a measure, as written over each chord.
    licks = [
        "0:Db5:0.5:72 0.5:D5:0.5 1:F5:1 2:D5:1 3:Bb4:1",
        "0:G4:1 1:Bb4:0.5 1.5:Db5:0.5 2:Eb5:2",
        "0:F5:1 1:D5:0.5 1.5:Bb4:0.5 2:Ab4:1 3:F4:1",
        "0:D5+F5:0.5 0.5:Ab4:0.5 1:D5+F5:0.5 1.5:Ab4:0.5 2:D5+F5:2",
        "0:Gb4:0.5:72 0.5:G4:0.5 1:Bb4:1 2:Db5:1 3:Bb4:1",
        "0:Eb5:1 1:Db5:0.5 1.5:Bb4:0.5 2:G4:2",
        "0:F4:0.5 0.5:Ab4:0.5 1:Bb4:1 2:Db5:0.5:72 2.5:D5:0.5 3:F5:1",
        "0:D5:2 2:Bb4:1 3:Ab4:1",
        "0:A4:0.5 0.5:C5:0.5 1:Eb5:1 2:C5:1 3:A4:1",
        "0:G4:1 1:Bb4:1 2:Db5:0.5 2.5:Bb4:0.5 3:G4:1",
        "0:F4:1 1:Ab4:0.5 1.5:A4:0.5 2:Bb4:2",
    ]

    def c(bar, k):
        if k == 11:
            turnaround(bar, "Bb", octave=0)
        else:
            bar.line("r", licks[k])
        walk(bar, "xxxxxxxx", 0.5, "A1", velocity=82)

    p.part_a = p.bars("Bb7 | Bb7 | Bb7 | Bb7 | Eb7 | Eb7 | Bb7 | Bb7 | F7 | Eb7 | Bb7 | Bb7 F7", a)
    p.part_c = p.bars("Bb7 | Eb7 | Bb7 | Bb7 | Eb7 | Eb7 | Bb7 | Bb7 | F7 | Eb7 | Bb7 | Bb7 F7", c)
    return p


def lesson5():
    p = Piece("6/8", "A", "an 8-bar blues in a rolling six: part A a bent-note riff in long-short "
              "eighths over root-fifth, root-sixth dyads on the beats, part C double stops in the "
              "long-short rhythm over the bass walking on the beats")

    def a(bar, k):
        if k == 7:
            bar.line("r", "0:A4+C#5+E5:2:100 2:G4:1 3:G#4+B4+D5:3:96")
        elif k % 2 == 0:
            riff(bar, "0:C5:1:70 1:C#5:2 3:E5:2 5:A4:1", "A")
        else:
            riff(bar, "0:E5:2 2:C5:1 3:C#5:3", "A", octave=-1 if Chord(bar.chords).root == 2 else 0)
        shuffle_dyads(bar, "x--x--", 1, "D2", velocity=78, pairs_per_sixth=1)

    def c(bar, k):
        if k == 7:
            bar.line("r", "0:E4+C#5:2:96 2:Eb4+C5:1 3:D4+B4:3")
        else:
            base = ["0:A4+E5:2 2:G4+C#5:1 3:A4+C#5:2 5:G4+C#5:1",
                    "0:G4+C#5:2 2:E4+A4:1 3:E4+A4:3"][k % 2]
            riff(bar, base, "A", octave=-1 if Chord(bar.chords).root == 2 and k % 2 == 0 else 0)
        figure(bar, "l", "x--x--", 1, [0, 4] if k % 2 == 0 else [7, 9], "D2", velocity=80)

    p.part_a = p.bars("A7 | D7 | A7 | A7 | E7 | D7 | A7 D7 | A7 E7", a)
    p.part_c = p.bars("D7 | D7 | A7 | A7 | E7 | D7 | A7 | E7", c)
    return p


def lesson6():
    p = Piece("4/4", "C minor", "a minor 8-bar blues: part A a minor-pentatonic riff with the flat "
              "five over the minor boogie, part C shells and a call-and-answer with the left hand's "
              "octaves", swing=True, flats=True)

    def a(bar, k):
        if k == 7:
            bar.line("r", "0:C5:1 1:Eb5:0.5 1.5:F5:0.5 2:B4+D5+F5:1:100 3:Ab4:0.5")
        elif k % 2 == 0:
            riff(bar, "0:C5:0.5 0.5:Eb5:0.5 1:F5:0.5 1.5:Gb5:0.5 2:Eb5+G5:1 3:Eb5:0.5 3.5:C5:0.5", "C")
        else:
            riff(bar, "0:F4+Bb4:1 1:G4:0.5 1.5:Bb4:0.5 2:G4+C5:2", "C")
        walk(bar, "xxxxxxxx", 0.5, "C2", velocity=80)

    # The right hand's answers to its own shell, over each chord of part C.
    answers = [
        "2:F5:0.5 2.5:Ab5:0.5 3:F5:0.5 3.5:Eb5:0.5",
        "2:C5:0.5 2.5:Eb5:0.5 3:F5:1",
        "2:C5:0.5 2.5:Eb5:0.5 3:G5:0.5 3.5:F5:0.5",
        "2:G5:0.5 2.5:F5:0.5 3:Eb5:1",
        "2:Eb5:0.5 2.5:Gb5:0.5 3:F5:0.5 3.5:Eb5:0.5",
        "2:B4:0.5 2.5:D5:0.5 3:F5:1",
        "2:G4:0.5 2.5:Bb4:0.5 3:C5:0.5 3.5:Eb5:0.5",
    ]

    def c(bar, k):
        if k == 7:
            bar.line("r", "0:Eb4+Bb4:1 2:F4+B4:1:100 3:Ab4:0.5")
            bar.line("l", "0:C2+C3:1 1:G2:0.5 1.5:Bb2:0.5 2:G1+G2:1:96 3:B1:0.5")
            return
        bar.r(0, shell(bar.symbols()[0], "G4"), 1.5, 88)
        bar.line("r", answers[k])
        root = bass(bar.symbols()[0], "F1")
        bar.l(0, [root, root + 12], 1, 88)
        bar.l(1, root + 7, 0.5, 76)
        bar.l(1.5, root + 10, 0.5, 76)

    p.part_a = p.bars("Cm7 | Fm7 | Cm7 | Cm7 | Ab7 | G7 | Cm7 Fm7 | Cm7 G7", a)
    p.part_c = p.bars("Fm7 | Fm7 | Cm7 | Cm7 | Ab7 | G7 | Cm7 | G7", c)
    return p


def lesson7():
    p = Piece("6/8", "E", "a 12-bar in a fast six: part A sliding double stops over root-fifth, "
              "root-sixth dyads on the beats, part C triplet runs of the blues scale that answer a stop "
              "chord, over the long-short walking bass")

    def lh(bar, part):
        if part == "a":
            shuffle_dyads(bar, "x--x--", 1, "E2", velocity=80, pairs_per_sixth=1)
        else:
            walk(bar, "x-xx-x", 1, "E2", velocity=80)

    def a(bar, k):
        if k == 11:
            bar.line("r", "0:D#5+F#5+A5:3:100 3:D5+F5:1 4:C#5+E5:1 5:C5+D#5:1")
        else:
            riff(bar, ["0:G4+B4:1:70 1:G#4+B4:2 3:B4+E5:2 5:G#4+B4:1",
                       "0:A4+D5:2 2:G#4+B4:1 3:E4+G#4:3"][k % 2], "E")
        lh(bar, "a")

    runs = [
        "0:E5:2 2:G5:1 3:A5:2 5:B5:1",
        "0:E6:2 2:D6:1 3:B5:2 5:G5:1",
        "0:E5:1 1:D5:1 2:B4:1 3:G4:2 5:B4:1",
    ]

    def c(bar, k):
        if k % 4 == 0 and k < 8:
            bar.r(0, close(bar.chords, "B4", 4), 2, 104)
            bar.l(0, [bass(bar.chords, "E2"), bass(bar.chords, "E2") + 12], 2, 100)
            riff(bar, "3:G4:1 4:G#4:1 5:B4:1", "E")
            return
        if k == 11:
            bar.line("r", "0:D#5+F#5+A5:3:100 3:A4:1 4:G#4:1 5:F#4:1")
        else:
            riff(bar, runs[k % 3], "E", octave=-1 if k % 3 == 1 else 0)
        lh(bar, "c")

    p.part_a = p.bars("E7 | E7 | E7 | E7 | A7 | A7 | E7 | E7 | B7 | A7 | E7 | B7", a)
    p.part_c = p.bars("E7 | A7 | E7 | E7 | A7 | A7 | E7 | E7 | B7 | A7 | E7 | B7", c)
    return p


def lesson8():
    p = Piece("6/8", "E-flat", "a slow blues in twelve, a bar of the form in two measures: part A "
              "triplet chords that lean on the blue third over a walking bass through the first six "
              "bars, part C a singing solo with sixteenth runs and "
              "double stops through the last six, with the turnaround", flats=True)
    form = Piece("12/8", "E-flat", "", flats=True)

    def lh(bar):
        walk(bar, "x-xx-xx-xx-x", 1, "A1", velocity=80)

    def a(bar, k):
        # Each time the chord comes back its voicings climb a step further, and the bass
        # walks down where it walked up.
        centres = [("Bb4", "Eb5"), ("Bb4", "Eb5"), ("Eb5", "G5"), ("G4", "Bb4"), ("Eb5", "G5"), ("G4", "Bb4")][k]

        def voice(i, t, symbol):
            tones = close(symbol, centres[0] if t < 6 else centres[1], 4)
            return tones if i % 3 == 0 else tones[1:]
        hits(bar, "r", "Xxx Xxx Xxx Xxx", 1, voice, velocity=72, accent=88)
        walk(bar, "x-xx-xx-xx-x", 1, "A1", velocity=80, down=k in (2, 5))

    solo = [
        "0:G4:0.5 0.5:Ab4:0.5 1:Bb4:1 2:Eb5:1 3:Gb5:0.5:70 3.5:G5:2.5 6:F5:0.5 6.5:G5:0.5 7:F5:0.5 7.5:Eb5:0.5 8:Db5:1 9:G4+Db5:3",
        "0:C5:0.5 0.5:E5:0.5 1:G5:1 2:Bb5:1 3:A5:0.5 3.5:G5:0.5 4:E5:1 5:C5:1 6:Eb5:0.5:70 6.5:E5:2.5 9:C5+E5:3",
        "0:A5:2 2:F5:1 3:D5:0.5 3.5:C5:0.5 4:A4:0.5 4.5:C5:0.5 5:Eb5:1 6:A4+D5:1.5 7.5:C5:0.5 8:A4:1 9:C5+Eb5:3",
        "0:Bb4:0.5 0.5:C5:0.5 1:D5:0.5 1.5:Eb5:0.5 2:F5:1 3:Ab5:2 5:F5:1 6:Db5:0.5:70 6.5:D5:0.5 7:Bb4:0.5 7.5:Ab4:0.5 8:F4:1 9:D4+Ab4:3",
        "0:Eb5:1 1:Gb5:0.5:70 1.5:G5:0.5 2:Bb5:1 3:Db6:0.5 3.5:Bb5:0.5 4:G5:0.5 4.5:Eb5:0.5 5:Db5:1 "
        "6:Bb4+Eb5:1.5 7.5:G4:1.5 9:Bb4+Db5:3",
        "0:G4+Db5+Eb5:3:96 3:Gb4+C5+Eb5:3 6:F4+Bb4+D5:3:100 9:Ab4+Bb4+D5:2",
    ]

    def c(bar, k):
        bar.line("r", solo[k], velocity=94)
        lh(bar)

    p.part_a = p.halves(form.bars("Eb7 | Ab7 | Eb7 | Eb7 | Ab7 | Ab7", a))
    p.part_c = p.halves(form.bars("Eb7 | C7 | F7 | Bb7 | Eb7 | Eb7 Bb7", c))
    return p


def lesson9():
    p = Piece("3/4", "G minor", "a minor blues waltz: part A a swung tune of turns and pushed notes over "
              "root and chord, oom-pah-pah, part C the left hand walks the waltz with a step into each "
              "chord while the right answers its own licks with a chord pushed ahead of two",
              swing=True, flats=True)
    tune = [
        "0:D5:0.5 0.5:F5:0.25 0.75:F#5:0.25:70 1:G5:0.5 1.5:F5+Bb5:1.5",
        "0:A5:0.25 0.25:Bb5:0.25 0.5:A5:0.5 1:G5:0.5 1.5:Eb5:0.5 2:C5:0.5 2.5:D5:0.5",
        "0:Bb4:1/3 1/3:C5:1/3 2/3:Db5:1/3:70 1:D5:0.5 1.5:G4+Bb4:1.5",
        "0:G4:0.5 0.5:Bb4:0.5 1:D5:0.25 1.25:F5:0.25 1.5:G5:0.5 2:Bb5:0.5 2.5:A5:0.5",
        "0:G5:0.5 0.5:C5+Eb5:1 1.5:C5:0.5 2:Eb5:0.25 2.25:F5:0.25 2.5:Gb5:0.5:70",
        "0:F#5:0.5 0.5:A5:0.5 1:C6:0.5 1.5:A5:0.25 1.75:F#5:0.25 2:Eb5:1/3 2+1/3:D5:1/3 2+2/3:C5:1/3",
        "0:Bb4:0.5 0.5:D5:0.5 1:G5:0.5 1.5:F5:0.25 1.75:D5:0.25 2:Db5:0.5:70 2.5:D5:0.5",
        "0:F#4+C5:0.5 0.5:A4+D5:1 1.5:C5:0.5 2:F#4+A4:0.5",
    ]

    def a(bar, k):
        bar.line("r", tune[k], velocity=92)
        sym = bar.chords
        root = bass(sym, "E2")
        bar.l(0, root, 1, 84)
        ch = Chord(sym)
        chord = close(sym, "C4", intervals=[ch.third, ch.fifth, ch.seventh])
        bar.l(1, chord, 0.5, 66)
        bar.l(1.5, chord, 1, 62)
        bar.l(2.5, root + 7, 0.5, 70)

    prog_c = "Cm7 | Cm7 | Gm7 | Gm7 | Eb7 | D7 | Gm7 | D7".split(" | ")
    licks = [
        "0:G5:0.25 0.25:Ab5:0.25 0.5:G5:0.5 1:Eb5:0.5 2.5:Bb4:0.5",
        "0:C5:0.5 0.5:Eb5:0.25 0.75:F5:0.25 1:Gb5:0.5:70 2.5:Bb4:0.25 2.75:C5:0.25",
        "0:D5:0.5 0.5:F5:0.5 1:G5:0.25 1.25:Bb5:0.25 2.5:Bb4:0.5",
        "0:A5:0.5 0.5:G5:0.25 0.75:F5:0.25 1:D5:0.5 2.5:A4:0.25 2.75:Ab4:0.25",
        "0:Bb4:0.5 0.5:Db5:0.5 1:Eb5:0.25 1.25:G5:0.25 2.5:Bb5:0.5",
        "0:A5:0.25 0.25:F#5:0.25 0.5:Eb5:0.5 1:C5:0.5 2.5:D5:0.25 2.75:C5:0.25",
        "0:Bb4:0.5 0.5:D5:0.25 0.75:F5:0.25 1:G5:0.5 2.5:E5:0.25 2.75:Eb5:0.25",
        "0:F#5:0.5 0.5:Eb5:0.5 1:C5:0.5",
    ]

    def c(bar, k):
        sym = bar.chords
        root = bass(sym, "C2")
        nxt = bass(prog_c[(k + 1) % len(prog_c)], "C2")
        fifth = root + 7
        for beat, note in enumerate([root, root + Chord(sym).third, fifth]):
            bar.l(beat, note, 1 if beat < 2 else 0.5, 82)
        bar.l(2.5, min((nxt - 1, nxt + 1), key=lambda n: (abs(n - fifth), n)), 0.5, 76)
        bar.line("r", licks[k])
        bar.r(1.5, close(sym, "C5", 3), 1, 78)

    p.part_a = p.bars("Gm7 | Cm7 | Gm7 | Gm7 | Cm7 | D7 | Gm7 | D7", a)
    p.part_c = p.bars(" | ".join(prog_c), c)
    return p


def lesson10():
    p = Piece("2/4", "D", "a fast boogie 12-bar: part A the left hand rolling, an octave on each "
              "beat, under repeated off-beat shells, part C eighth-note triplet tremolos and a chromatic "
              "climb over the same walk in single notes", swing=True)

    def rolling(bar, k, octaves=True):
        def voice(i, t, symbol):
            root = bass(symbol, "F1")
            steps = [0, 4, 7, 9] if k % 2 == 0 else [10, 9, 7, 4]
            key = root + steps[i % 4]
            return [key, key + 12] if octaves and i % 2 == 0 else key
        hits(bar, "l", "xxxx", 0.5, voice, velocity=84)

    def a(bar, k):
        if k == 11:
            bar.line("r", "0:C5+E5+A5:0.5:100 0.5:C5+E5+A5:0.5 1:C#5+E5+G5+A5:1:104")
        else:
            hits(bar, "r", ".x.X" if k % 2 == 0 else "x.X.", 0.5,
                 lambda i, t, s: shell(s, "A4"), velocity=84, accent=98)
        rolling(bar, k)

    def c(bar, k):
        if k == 11:
            bar.line("r", "0:F5:0.25:70 0.25:F#5:0.25 0.5:A5:0.5 1:G5+A5+C#6:1:100")
        elif k % 2 == 0:
            ch = Chord(bar.chords)
            hi = close(bar.chords, "D5", intervals=[ch.third, 10])
            hits(bar, "r", "xxx x--", "1/3", [hi[0], hi[1], hi[0], hi], velocity=82)
        else:
            riff(bar, "0:A4:0.5 0.5:B4:0.5 1:C5:0.25:70 1.25:C#5:0.25 1.5:D5:0.5", "D")
        rolling(bar, k, octaves=False)

    p.part_a = p.bars("D7 | D7 | D7 | D7 | G7 | G7 | D7 | D7 | A7 | G7 | D7 | A7", a)
    p.part_c = p.bars("D7 | G7 | D7 | D7 | G7 | G7 | D7 | D7 | A7 | G7 | D7 | A7", c)
    return p


def lesson11():
    p = Piece("4/4", "F", "a jazzy 8-bar blues with the minor four: part A a tune that pushes ahead of "
              "the beat over the left hand's root, seventh and tenth in the Charleston rhythm, part C a "
              "walking bass under a solo line of triplets, sixteenth turns and shells struck off the beat",
              swing=True, flats=True)
    prog = "F7 | F7 | Bb7 | Bbm7 | F7 D7 | Gm7 C7 | F7 D7 | Gm7 C7".split(" | ")
    tune = [
        "0:C5:0.5 0.5:Eb5:0.25:70 0.75:E5:0.25 1:F5:0.5 1.5:C5+A5:1 2.5:G5:0.5 3:A4+F5:0.5 3.5:D5:0.5",
        "0:A4+Eb5:1 1:C5:0.5 1.5:A4:0.5 2:C5:1/3 2+1/3:D5:1/3 2+2/3:C5:1/3 3:A4:0.5 3.5:Eb4+C5:0.5",
        "0:D5+F5:1 1:D5:0.5 1.5:D5+Ab5:1 2.5:F5:0.5 3:Ab4+D5:0.5 3.5:Bb4:0.5",
        "0:Db5+F5:1.5 1.5:Db5:0.5 2:Ab4+C5:0.5 2.5:F4+Bb4:1 3.5:Ab4:0.5",
        "0:A4:0.5 0.5:C5:0.5 1:A4+F5:0.5 1.5:E5:0.5 2:F#5+C6:1 3:C5+A5:0.5 3.5:F#5:0.5",
        "0:F5:0.5 0.5:D5:0.5 1:Bb4:0.5 1.5:Bb4+G5:1 2.5:E5:0.5 3:Bb4+E5:1",
        "0:A5:1/3 1/3:Ab5:1/3 2/3:F5:1/3 1:A4+Eb5:0.5 1.5:C5:0.5 2:C5+F#5:0.5 2.5:C5+A5:1 3.5:F#5:0.5",
        "0:G5:0.5 0.5:F5:0.5 1:D5:0.5 1.5:Bb4:0.5 2:E4+Bb4:1.5",
    ]

    def tenths(symbol):
        root = bass(symbol, "E2")
        ch = Chord(symbol)
        return [root, root + ch.seventh, root + 12 + ch.third]

    def a(bar, k):
        bar.line("r", tune[k], velocity=92)
        for start, length, symbol in bar.segments():
            if length == 4:
                bar.l(0, tenths(symbol), 1.5, 74)
                bar.l(1.5, tenths(symbol), 1, 68)
                bar.l(3.5, tenths(symbol)[1:], 0.5, 64)
            else:
                bar.l(start, tenths(symbol), 1, 74)
                bar.l(start + 1.5, tenths(symbol)[:2], 0.5, 66)

    solo = [
        "0.5:A4+C5:0.5 1:Eb5:0.25:70 1.25:E5:0.25 1.5:G5:0.5 2:A5:0.5 2.5:Eb5+A5+C6:0.5 3:Bb5:0.25 3.25:A5:0.25 3.5:G5:0.25 3.75:Eb5:0.25",
        "0:D5:0.25 0.25:F5:0.25 0.5:Ab5:0.25 0.75:G5:0.25 1:F5:0.5 1.5:A4+Eb5:1 2.5:C5:0.5 3:A4:0.5 3.5:Eb4+C5:0.5",
        "0.5:D5:0.5 1:F5:0.5 1.5:D5+Ab5:1 2.5:G5:0.25 2.75:F5:0.25 3:D5:0.25 3.25:F5:0.25 3.5:Ab4+D5:0.5",
        "0:Db5:1/3 1/3:C5:1/3 2/3:Bb4:1/3 1:F4+Ab4:0.5 1.5:F4+Db5:1 2.5:Bb4:0.5 3:Db5:0.25 3.25:Eb5:0.25 3.5:F5:0.5",
        "0.5:A5:0.5 1:F5:0.25 1.25:E5:0.25 1.5:Eb5:0.25 1.75:C5:0.25 2:Eb5:0.25 2.25:E5:0.25 2.5:C5+F#5:1 3.5:C6:0.5",
        "0:Bb5:0.5 0.5:D6:0.25 0.75:F6:0.25 1:D6:0.5 1.5:Bb5+D6:1 2.5:G5:0.5 3:E5:1/3 3+1/3:G5:1/3 3+2/3:Bb5:1/3",
        "0.5:F5:0.5 1:C5:0.5 1.5:Eb4+A4:0.5 2:C5:0.25 2.25:Eb5:0.25 2.5:F#5:0.25 2.75:A5:0.25 3:C6:0.5 3.5:A5:0.5",
        "0:Bb5:0.25 0.25:A5:0.25 0.5:G5:0.5 1:F5:0.5 1.5:D5:0.5 2:E4+Bb4+D5:1 3.5:E5:0.5",
    ]

    def c(bar, k):
        bar.line("r", solo[k], velocity=94)
        walking_bass(bar, k, prog[(k + 1) % len(prog)], seventh_on_one=True)

    p.part_a = p.bars(" | ".join(prog), a)
    p.part_c = p.bars(" | ".join(prog), c)
    return p


def lesson12():
    p = Piece("6/8", "A-flat", "a 12-bar in six with a II-V turnaround: part A a rocking long-short "
              "boogie and a riff that climbs through the blue notes between its strikes, part C block "
              "chords against triplet runs that climb and fall", flats=True)

    def lh(bar):
        walk(bar, "x-xx-x", 1, "A1", velocity=82)

    def a(bar, k):
        sym = bar.symbols()[0]
        if k == 11:
            bar.line("r", "0:Ab4+C5+Eb5:2:96 2:G4+Bb4+Db5:1:90 3:G4+Bb4+Db5+Eb5:3:100")
        else:
            riff(bar, ["0:B4:0.5:70 0.5:C5:0.5 1:Eb5:2 4:F5:1 5:Gb5:1",
                       "1:Eb5:1 2:C5:2 4:Ab4:2"][k % 2], "Ab", sym)
        lh(bar)

    runs = ["0:Eb5:1 1:Db5:1 2:B4:1 3:Bb4:1 4:Ab4:1 5:F4:1",
            "0:Ab4:1 1:B4:1 2:C5:1 3:Eb5:1 4:F5:1 5:Ab5:1",
            "0:Gb5:1 1:F5:1 2:Eb5:1 3:D5:1:70 4:Db5:1 5:Bb4:1"]

    def c(bar, k):
        if k == 11:
            bar.line("r", "0:Ab4+Bb4+Db5+F5:2:100 2:F5:1 3:G4+Bb4+Db5+Eb5:3:100")
        elif k % 2 == 0:
            hits(bar, "r", "X-xX-x", 1, lambda i, t, s: close(s, "C5", 4), velocity=84, accent=100)
        else:
            riff(bar, runs[k // 2 % 3], "Ab", bar.symbols()[0])
        lh(bar)

    p.part_a = p.bars("Ab7 | Db7 | Ab7 | Ab7 | Db7 | Db7 | Ab7 | F7 | Bbm7 | Eb7 | Ab7 Db7 | Ab7 Eb7", a)
    p.part_c = p.bars("Ab7 | Db7 | Ab7 | Ab7 | Db7 | Db7 | Ab7 | F7 | Bbm7 | Eb7 | Ab7 F7 | Bbm7 Eb7", c)
    return p


def lesson13():
    p = Piece("2/4", "A minor", "a minor 8-bar blues: part A a triplet pickup riff in thirds, answered "
              "off the beat, over a swung minor boogie, part C crushed blue notes and sixteenth pickups "
              "against the left hand's stop chords, kicked a sixteenth late", swing=True)

    def a(bar, k):
        sym = bar.symbols()[0]
        if k == 7:
            bar.line("r", "0:A4+C5+E5:1:100 1:G#4+B4+E5:0.5:96")
        elif k % 2 == 0:
            riff(bar, "0:A4:1/3 1/3:C5:1/3 2/3:Eb5:1/3 1:C5+E5:0.5 1.5:A4+C5:0.5", "A", sym)
        else:
            riff(bar, "0.5:E5+G5:0.5 1:C5+E5:0.25 1.25:D5:0.25 1.5:C5:0.25 1.75:A4+C5:0.25", "A", sym)
        walk(bar, "xxxx", 0.5, "E2", velocity=80, down=k % 2 == 1)

    def c(bar, k):
        sym = bar.symbols()[0]
        root = bass(sym, "E2")
        if k == 7:
            bar.line("r", "0:D#5+E5:0.25:70 0.25:E5+G#5+B5:0.75:104 1:E5:0.5")
            bar.line("l", "0:E2+E3:1:100 1:B2:0.5")
            return
        bar.l(0, [root, root + 12], 0.5, 96)
        bar.l(0.75, [root, root + 12], 0.25, 84)
        bar.l(1.5, root + 7, 0.5, 70)
        riff(bar, ["0.5:D#5+E5:0.25:72 0.75:E5+A5:0.75 1.5:C5:0.25 1.75:Eb5:0.25",
                   "0.25:A5:0.25 0.5:G5:0.5 1:F#5:1/3 1+1/3:E5:1/3 1+2/3:D5:1/3"][k % 2], "A", sym)

    p.part_a = p.bars("Am | Dm | Am | E7 | Am | Dm | F7 E7 | Am E7", a)
    p.part_c = p.bars("Dm | Dm | Am | Am | F7 | E7 | Am F7 | E7", c)
    return p


def lesson14():
    p = Piece("2/4", "D-flat", "boogie-woogie against itself: part A right-hand triplets from just "
              "after the downbeat over the left hand's swung eighths, part C sixths that slide into the "
              "chord over walking octaves", swing=True, flats=True)

    def lh(bar, k):
        walk(bar, "xxxx", 0.5, "Ab1", velocity=84, down=k % 2 == 1)

    def a(bar, k):
        sym = bar.symbols()[0]
        if k == 7:
            bar.line("r", "0:Db5+F5+Ab5:1:100 1:C5+Eb5+Gb5+Ab5:0.75:100")
        else:
            ch = Chord(sym)
            top = close(sym, "F5", intervals=[0, ch.third, 7])
            hits(bar, "r", ".xxxxx", "1/3", [top[1], top[0], top[1], top[2], top[1] + 1 if k % 4 == 2 else top[1]],
                 velocity=80)
        lh(bar, k)

    def c(bar, k):
        sym = bar.symbols()[0]
        if k == 7:
            bar.line("r", "0:F4+Db5:0.5 0.5:E4+C5:0.5 1:Eb4+C5:0.5:100")
        else:
            riff(bar, ["0:E5+C6:0.25:70 0.25:F5+Db6:0.75 1:Db5+Bb5:0.5 1.5:F5+Db6:0.5",
                       "0.5:Ab4+F5:0.5 1:Gb4+Eb5:0.25 1.25:E4+C5:0.25:70 1.5:F4+Db5:0.5"][k % 2],
                 "Db", sym, octave=-1 if Chord(sym).root in (6, 8) and k % 2 == 0 else 0)
        root = bass(sym, "E1")
        hits(bar, "l", "xxxx", 0.5, [[root, root + 12], [root + 7, root + 19], [root + 9, root + 21], [root + 7, root + 19]],
             velocity=82)

    p.part_a = p.bars("Db7 | Gb7 | Db7 | Db7 | Ab7 | Gb7 | Db7 Gb7 | Db7 Ab7", a)
    p.part_c = p.bars("Gb7 | Gb7 | Db7 | Db7 | Ab7 | Gb7 | Db7 | Ab7", c)
    return p


def block(symbol, top, size=4):
    """A block chord under a melody note: the note and the chord's tones nearest under it
    (third, fifth, seventh and ninth, the melody's own pitch class left out), `size` keys in
    all, within an octave."""
    ch = Chord(symbol)
    seventh = ch.seventh if ch.seventh is not None else 9
    tones = {(ch.root + i) % 12 for i in (ch.third, ch.fifth, seventh, 14)} - {top % 12}
    keys = [top]
    for key in range(top - 1, top - 12, -1):
        if len(keys) == size:
            break
        if key % 12 in tones:
            keys.append(key)
    return sorted(keys)


def lesson15():
    p = Piece("4/4", "G", "a jazz blues chorus (I IV I ii-V, IV #IVdim, I VI, ii V): part A a shout "
              "chorus, the tune in block chords pushed ahead of the beat, over a walking bass with "
              "chromatic approach notes, part C a solo with triplets and double-time sixteenth runs "
              "over the same changes", swing=True)
    prog = "G7 | C7 | G7 | Dm7 G7 | C7 | C#dim7 | G7 | E7 | Am7 | D7 | G7 E7 | Am7 D7".split(" | ")
    shout = [
        "0.5:D5:1.5:100 2:F5:0.5 2.5:E5:1:100 3.5:D5:0.5",
        "0:E5:0.5 0.5:G5:1:100 1.5:Bb5:0.5 2.5:A5:1.5:100",
        "0.5:D5:1.5:100 2:F5:0.5 2.5:E5:1:100 3.5:D5:0.5",
        "0:F5:0.5 0.5:A5:1:100 1.5:F5:0.5 2.5:F5:1:100 3.5:E5:0.5",
        "0.5:E5:1.5:100 2:G5:0.5 2.5:Bb5:1:100 3.5:A5:0.5",
        "0:G5:0.5 0.5:E5:1:100 1.5:C#5:0.5 2.5:Bb4:1.5:100",
        "0.5:D5:1:100 1.5:B4:0.5 2:D5:0.5 2.5:F5:1:100 3.5:E5:0.5",
        "0:D5:0.5 0.5:G#5:1:100 1.5:B5:0.5 2.5:D5:1.5:100",
        "0.5:C5:1.5:100 2:E5:0.5 2.5:G5:1:100 3.5:E5:0.5",
        "0:F#5:0.5 0.5:A5:1:100 1.5:C6:0.5 2.5:A5:1.5:100",
        "0.5:B4:1:100 1.5:D5:0.5 2:D5:0.5 2.5:G#5:1:100 3.5:E5:0.5",
        "0:C5:0.5 0.5:E5:1:100 1.5:G5:0.5 2:F#5:0.5 2.5:A5:1:100",
    ]

    def walking(bar, k):
        walking_bass(bar, k, prog[(k + 1) % len(prog)], seventh_on_one=True, enclose=True)

    def a(bar, k):
        line = list(tokens(shout[k]))
        starts = {start for start, _, _ in line}
        for start, keys, length in line:
            top = keys[0]
            if length >= 1:
                # A pushed chord is slid into from a half step under its top, a sixteenth
                # before, where the hand is free.
                if start - Fraction(1, 2) not in starts and start >= Fraction(1, 2):
                    bar.r(start - Fraction(1, 4), top - 1, Fraction(1, 4), 72)
                bar.r(start, block(bar.chord_at(start), top), length, 100)
            else:
                bar.r(start, block(bar.chord_at(start), top, 3), length, 86)
        walking(bar, k)

    solo = [
        "0.5:D5:0.5 1:F5:0.25 1.25:F#5:0.25 1.5:G5:0.25 1.75:B5:0.25 2:F5+D6:0.5 2.5:C6:0.5 "
        "3:B5:0.25 3.25:A5:0.25 3.5:G5:0.25 3.75:F5:0.25",
        "0:E5:0.5 0.5:G5:0.5 1:Bb5:1/3 1+1/3:A5:1/3 1+2/3:G5:1/3 2:E5:0.25 2.25:F5:0.25 2.5:Eb5:0.25 "
        "2.75:D5:0.25 3:G4+C5:0.5 3.5:Bb4+E5:0.5",
        "0.5:B4:0.5 1:D5:0.25 1.25:E5:0.25 1.5:B4+F5:0.5 2:F#5:0.5 2.5:G5:0.25 2.75:F5:0.25 3:D5:0.25 "
        "3.25:B4:0.25 3.5:D5:0.5",
        "0:A5:0.5 0.5:F5:0.5 1:D5:0.25 1.25:E5:0.25 1.5:F5:0.25 1.75:A5:0.25 2:F5+B5:0.5 2.5:Ab5:0.25 "
        "2.75:G5:0.25 3:F5:0.5 3.5:D5:0.5",
        "0:E5:1/3 1/3:G5:1/3 2/3:Bb5:1/3 1:Bb5+D6:0.5 1.5:C6:0.5 2:Bb5:0.25 2.25:A5:0.25 2.5:G5:0.25 "
        "2.75:E5:0.25 3:C5:0.5 3.5:Bb4+E5:0.5",
        "0.5:C#5:0.5 1:E5:0.25 1.25:G5:0.25 1.5:Bb5:0.5 2:G5+C#6:0.5 2.5:Bb5:0.25 2.75:G5:0.25 3:E5:0.25 "
        "3.25:C#5:0.25 3.5:Bb4:0.5",
        "0:B4+D5:0.5 0.5:G5:0.5 1:F5:0.25 1.25:E5:0.25 1.5:D5:0.25 1.75:B4:0.25 2:D5:0.5 2.5:B4+F5:1 3.5:G#5:0.5",
        "0:D5+B5:0.5 0.5:G#5:0.5 1:E5:0.25 1.25:F5:0.25 1.5:E5:0.25 1.75:D5:0.25 2:C5:0.25 2.25:B4:0.25 "
        "2.5:G#4:0.5 3:B4:1/3 3+1/3:D5:1/3 3+2/3:F5:1/3",
        "0:G5:0.5 0.5:C6:0.5 1:E6:0.5 1.5:G6:0.25 1.75:E6:0.25 2:D6:0.25 2.25:C6:0.25 2.5:E5+A5:1 3.5:F#5:0.5",
        "0:A5:0.25 0.25:G5:0.25 0.5:F#5:0.25 0.75:E5:0.25 1:D5:0.5 1.5:C5+F#5:1 2.5:A5:0.5 3:C6:0.25 "
        "3.25:B5:0.25 3.5:A5:0.5",
        "0:B5:1/3 1/3:A5:1/3 2/3:G5:1/3 1:F5:0.5 1.5:D5:0.5 2:G#5:0.5 2.5:F5:0.25 2.75:E5:0.25 3:D5:0.25 "
        "3.25:C5:0.25 3.5:B4:0.5",
        "0:C5:0.5 0.5:E5:0.5 1:G5:0.5 1.5:B5:0.5 2:C6:0.25 2.25:B5:0.25 2.5:A5:0.5 3:F#5+C6:1",
    ]

    # The left hand comps under the solo, rootless, off the beat.
    comping = ["x--x --.x", ".x-- .x-x", "...x -x.x", ".x-x -x--"]

    def c(bar, k):
        bar.line("r", solo[k], velocity=94)
        hits(bar, "l", comping[k % 4], 0.5, lambda i, t, s: rootless(s, "C4"), velocity=68)

    p.part_a = p.bars(" | ".join(prog), a)
    p.part_c = p.bars(" | ".join(prog), c)
    return p


LESSONS = {k: globals()[f"lesson{k}"] for k in range(1, 16)}
