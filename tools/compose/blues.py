"""Blues: the 12-bar form (quick change where it fits) and 8-bar blues, shuffle and swing,
boogie-woogie left hands, blue notes (b3, b5, b7) and turnarounds."""

from harmony import Chord, bass, close, shell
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


# Four-beat licks written over C7, swung; moved to the chord they are played over.
LICKS = [
    "0:Eb5:0.5:70 0.5:E5:0.5 1:G5:1 2:Bb5:0.5 2.5:A5:0.5 3:G5:1",
    "0:G5:0.5 0.5:Eb5:0.5 1:C5:0.5 1.5:Bb4:0.5 2:C5:2",
    "0:C5+Eb5:0.5:72 0.5:C5+E5:0.5 1:C5+E5:0.5 1.5:C5+E5:0.5 2:Bb4+D5:0.5 2.5:A4+C5:0.5 3:G4+Bb4:1",
    "0:G5:1/3 1/3:Gb5:1/3 2/3:F5:1/3 1:Eb5:1/3 1+1/3:C5:1/3 1+2/3:Bb4:1/3 2:C5:1 3:G4:1",
    "0:G5:0.5 0.5:G5:0.5 1:G5:0.5 1.5:Eb5:0.5 2:E5:1 3:C5:1",
    "0:C6:0.5 0.5:Bb5:0.5 1:G5:0.5 1.5:Gb5:0.5 2:F5:0.5 2.5:Eb5:0.5 3:C5:1",
    "0:E5:1 1:C5:0.5 1.5:A4:0.5 2:C5:2",
    "0.5:G4:0.5 1:Bb4:0.5 1.5:C5:0.5 2:Eb5:0.25:70 2.25:E5:0.75 3:G5:0.5 3.5:E5:0.5",
]


def turnaround(bar, key_root, octave=0, velocity=None):
    """The piano turnaround written over C: a falling line under the tonic, then the
    dominant seventh (measure 'C7 G7')."""
    riff(bar, "0:E4+C5:0.5 0.5:E4+B4:0.5 1:E4+Bb4:0.5 1.5:E4+A4:0.5 2:D4+F4+B4:1 3:F4+G4+B4:0.5",
         "C", "C" if key_root is None else key_root, octave=octave, velocity=velocity)


def lesson1():
    p = Piece("4/4", "C", "an 8-bar blues: part A a two-bar blue-note tune in the right hand over "
              "root-fifth, root-sixth shuffle quarters, part C right-hand shells on 2 and 4, held, "
              "or answered by the blue third, over the walking boogie in swung eighths", swing=True, flats=True)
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
            riff(bar, "2:Eb4:0.5 2.5:E4:0.5 3:G4:0.5", "C")
        elif k % 2 == 0:
            hits(bar, "r", ".x.x", 1, lambda i, t, s: shell(s, "G4"), velocity=84)
        else:
            hits(bar, "r", "x-x-", 1, lambda i, t, s: shell(s, "G4"), velocity=84)
        walk(bar, "xxxxxxxx", 0.5, "C2", velocity=80)

    p.part_a = p.bars("C7 | C7 | F7 | F7 | C7 | G7 | C7 F7 | C7 G7", a)
    p.part_c = p.bars("F7 | F7 | C7 | C7 | G7 | F7 | C7 | G7", c)
    return p


def lesson2():
    p = Piece("6/8", "G", "an 8-bar slow blues in triplets, a bar of the form in two measures: part A "
              "a long-short call and its answer over the walking bass, part C a solo over the same "
              "bass to the end of the form", flats=True)
    form = Piece("12/8", "G", "", flats=True)
    call = "0:Bb4:1:72 1:B4:1 2:D5:1 3:E5:2 5:D5:1 6:B4:2 8:G4:1 9:Bb4:2 11:B4:1"
    answer = "0:D5:2 2:F5:1 3:D5:2 5:Bb4:1 6:G4:5"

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
        "0:E5:2 2:G5:1 3:Bb5:3 6:A5:2 8:G5:1 9:E5:3",
        "0:Eb5:1:70 1:E5:2 3:C5:3 6:Bb4:2 8:G4:1 9:A4:3",
        "0:Bb4:1:70 1:B4:2 3:D5:2 5:E5:1 6:G5:3 9:F5:2 11:D5:1",
        "0:E5:2 2:D5:1 3:Bb4:2 5:A4:1 6:G4:6",
        "0:F#5:3 3:A5:2 5:F#5:1 6:E5:2 8:D5:1 9:C5:3",
        "0:E5:2 2:C5:1 3:Bb4:2 5:G4:1 6:Eb5:1:70 7:E5:1 8:G5:1 9:E5:3",
        "0:D5:2 2:B4:1 3:G4:3 6:G#4:2 8:B4:1 9:D5:3",
        "0:C#5:2 2:E5:1 3:G5:3 6:F#5:2 8:E5:1 9:C5:2",
    ]

    def c(bar, k):
        bar.line("r", solo[k + 4], velocity=94)
        lh(bar, k)

    p.part_a = p.halves(form.bars("G7 | C7 | G7 | G7", a))
    p.part_c = p.halves(form.bars("D7 | C7 | G7 E7 | A7 D7", c))
    return p


def lesson3():
    p = Piece("2/4", "F", "a quick-change 12-bar: part A a riff that follows the chords over shuffle "
              "dyads, part C swung triplet licks and off-beat shells over the boogie walk, with a "
              "turnaround", swing=True, flats=True)
    call = "0:Ab4:0.25:70 0.25:A4:0.75 1:C5:0.5 1.5:Eb5:0.5"
    answer = "0:D5:0.5 0.5:C5:0.5 1:A4:1"

    def a(bar, k):
        riff(bar, call if k % 2 == 0 else answer, "F")
        shuffle_dyads(bar, "xxxx", 0.5, "E2", velocity=76)

    licks = [
        "0:F5:1/3 1/3:Eb5:1/3 2/3:C5:1/3 1:Ab4:0.25:70 1.25:A4:0.75",
        "1:Ab4+D5:0.5:84 1.5:A4+D5:0.5",
        "0:C5:0.5 0.5:Eb5:0.5 1:F5:0.5 1.5:Ab5:0.25:70 1.75:A5:0.25",
        "0:F5:1 1:Eb5:0.5 1.5:C5:0.5",
    ]

    def c(bar, k):
        if k == 11:
            bar.line("r", "0:G4+Bb4+E5:1:96 1:Bb4:1/3 1+1/3:B4:1/3 1+2/3:C5:1/3")
            bar.line("l", "0:C2+C3:1:96 1:Bb2:0.5 1.5:B2:0.5")
            return
        if k % 2 == 0:
            riff(bar, licks[(k // 2) % 4], "F")
        else:
            hits(bar, "r", ".x.x", 0.5, lambda i, t, s: shell(s, "A4"), velocity=82)
        walk(bar, "xxxx", 0.5, "E2", velocity=80, down=k % 2 == 1)

    p.part_a = p.bars("F7 | Bb7 | F7 | F7 | Bb7 | Bb7 | F7 | F7 | C7 | Bb7 | F7 | C7", a)
    p.part_c = p.bars("F7 | F7 | F7 | F7 | Bb7 | Bb7 | F7 | F7 | C7 | Bb7 | F7 | C7", c)
    return p


def lesson4():
    p = Piece("4/4", "B-flat", "boogie-woogie: part A off-beat chord stabs, answered by blue-note fills, over the walking boogie in "
              "swung eighths, part C a solo chorus of blue-note licks, tremolo and a turnaround",
              swing=True, flats=True)

    def a(bar, k):
        if k == 11:
            turnaround(bar, "Bb")
        elif k % 2 == 1:
            hits(bar, "r", ".x.x", 0.5, lambda i, t, s: close(s, "D5", 4), velocity=86)
            riff(bar, ["2:F5:0.5 2.5:Ab5:0.5 3:F5:0.5 3.5:D5:0.5", "2:Db5:0.25:72 2.25:D5:0.75 3:F5:1",
                       "2:Ab5:0.5 2.5:F5:0.5 3:Db5:0.25:72 3.25:D5:0.75"][k // 4 % 3], "Bb")
        elif k % 4 == 2:
            hits(bar, "r", ".x.x x-.x", 0.5, lambda i, t, s: close(s, "D5", 4), velocity=86, accent=100)
        else:
            hits(bar, "r", ".x.x .x..", 0.5, lambda i, t, s: close(s, "D5", 4), velocity=86)
        walk(bar, "xxxxxxxx", 0.5, "A1", velocity=84)

    order = [0, 1, 4, 2, 0, 5, 3, 6, 1, 7, 4]

    def c(bar, k):
        if k == 11:
            turnaround(bar, "Bb", octave=0)
        elif k == 3:
            bar.line("r", "0:D5+Ab5:1/3 1/3:F5:1/3 2/3:D5+Ab5:1/3 1:F5:1/3 1+1/3:D5+Ab5:1/3 "
                     "1+2/3:F5:1/3 2:D5+Ab5:1.5")
        else:
            riff(bar, LICKS[order[k]], "C", octave=-1 if Chord(bar.chords).root in (5, 6, 7) else 0)
        walk(bar, "xxxxxxxx", 0.5, "A1", velocity=82)

    p.part_a = p.bars("Bb7 | Bb7 | Bb7 | Bb7 | Eb7 | Eb7 | Bb7 | Bb7 | F7 | Eb7 | Bb7 | Bb7 F7", a)
    p.part_c = p.bars("Bb7 | Eb7 | Bb7 | Bb7 | Eb7 | Eb7 | Bb7 | Bb7 | F7 | Eb7 | Bb7 | Bb7 F7", c)
    return p


def lesson5():
    p = Piece("6/8", "A", "an 8-bar blues in a rolling six: part A a bent-note riff over long-short "
              "root-fifth, root-sixth dyads, part C triplet double stops over a walking bass")

    def dyads(bar):
        shuffle_dyads(bar, "x-xx-x", 1, "E2", velocity=78, pairs_per_sixth=2)

    def a(bar, k):
        if k == 7:
            bar.line("r", "0:A4+C#5+E5:2:100 2:G4:1 3:G#4+B4+D5+E5:3:96")
        elif k % 2 == 0:
            riff(bar, "0:C5:0.5:70 0.5:C#5:1.5 2:E5:1 3:A5:2 5:G5:1", "A")
        else:
            riff(bar, "0:E5:2 2:C5:0.5:70 2.5:C#5:0.5 3:A4:3", "A")
        dyads(bar)

    def c(bar, k):
        if k == 7:
            bar.line("r", "0:C#5+A5:2:96 2:C5+G5:1 3:B4+G#5:3")
        else:
            base = ["0:C#5+A5:1 1:C5+G5:1:70 2:C#5+A5:1 3:A4+E5:2 5:G4+C#5:1",
                    "0:A4+E5:2 2:G4+C#5:1 3:E4+A4:3"][k % 2]
            riff(bar, base, "A")
        walk(bar, "x-xx-x", 1, "E2", velocity=80)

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
            riff(bar, "0:C5:0.5 0.5:Eb5:0.5 1:F5:0.5 1.5:Gb5:0.5 2:G5:1 3:Eb5:0.5 3.5:C5:0.5", "C")
        else:
            riff(bar, "0:Bb4:1 1:G4:0.5 1.5:Bb4:0.5 2:C5:2", "C")
        walk(bar, "xxxxxxxx", 0.5, "C2", velocity=80)

    def c(bar, k):
        ch = Chord(bar.symbols()[0])
        if k == 7:
            bar.line("r", "0:Eb4+Bb4:1 2:F4+B4:1:100 3:Ab4:0.5")
            bar.line("l", "0:C2+C3:1 1:G2:0.5 1.5:Bb2:0.5 2:G1+G2:1:96 3:B1:0.5")
            return
        bar.r(0, shell(bar.symbols()[0], "G4"), 1.5, 88)
        riff(bar, "2:C5:0.5 2.5:Eb5:0.5 3:G5:0.5 3.5:F5:0.5" if k % 2 == 0 else "2:G5:0.5 2.5:F5:0.5 3:Eb5:1", "C",
             octave=-1 if ch.root in (7, 8) else 0)
        root = bass(bar.symbols()[0], "C2")
        bar.l(0, [root, root + 12], 1, 88)
        bar.l(1, root + 7, 0.5, 76)
        bar.l(1.5, root + 10, 0.5, 76)

    p.part_a = p.bars("Cm7 | Fm7 | Cm7 | Cm7 | Ab7 | G7 | Cm7 Fm7 | Cm7 G7", a)
    p.part_c = p.bars("Fm7 | Fm7 | Cm7 | Cm7 | Ab7 | G7 | Cm7 | G7", c)
    return p


def lesson7():
    p = Piece("6/8", "E", "a 12-bar in a fast six: part A sliding double stops and the open-string "
              "boogie, part C triplet runs of the blues scale that answer a stop chord")

    def lh(bar):
        shuffle_dyads(bar, "x-xx-x", 1, "E2", velocity=80, pairs_per_sixth=1)

    def a(bar, k):
        if k == 11:
            bar.line("r", "0:D#5+F#5+A5:3:100 3:D5+F5:1 4:C#5+E5:1 5:C5+D#5:1")
        else:
            riff(bar, ["0:G4+B4:0.5:70 0.5:G#4+B4:1.5 2:G#4+B4:1 3:B4+E5:2 5:G#4+B4:1",
                       "0:A4+D5:2 2:G#4+B4:1 3:E4+G#4:3"][k % 2], "E")
        lh(bar)

    runs = [
        "0:E5:1 1:G5:1 2:A5:1 3:Bb5:1 4:B5:1 5:D6:1",
        "0:E6:2 2:D6:1 3:B5:1 4:A5:1 5:G5:1",
        "0:E5:1 1:D5:1 2:B4:1 3:G4:1 4:G#4:1 5:B4:1",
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
        lh(bar)

    p.part_a = p.bars("E7 | E7 | E7 | E7 | A7 | A7 | E7 | E7 | B7 | A7 | E7 | B7", a)
    p.part_c = p.bars("E7 | A7 | E7 | E7 | A7 | A7 | E7 | E7 | B7 | A7 | E7 | B7", c)
    return p


def lesson8():
    p = Piece("6/8", "E-flat", "a slow blues in twelve, a bar of the form in two measures: part A "
              "triplet chords that lean on the blue third over a walking bass through the first six "
              "bars, part C a singing solo with sixteenth runs through the last six, with the "
              "turnaround", flats=True)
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
        "0:Eb5:3 3:Gb5:0.5:70 3.5:G5:2.5 6:Bb5:2 8:G5:1 9:Eb5:3",
        "0:Db5:2 2:C5:1 3:Ab4:3 6:Gb4:1:70 7:G4:2 9:Bb4:3",
        "0:Eb5:1 1:F5:1 2:Gb5:1 3:G5:3 6:Bb5:0.5 6.5:Ab5:0.5 7:G5:0.5 7.5:F5:0.5 8:Eb5:1 9:C5:3",
        "0:Eb5:6 6:Db5:2 8:Bb4:1 9:G4:3",
        "0:Ab5:3 3:Gb5:2 5:Eb5:1 6:Cb5:1:70 7:C5:2 9:Eb5:3",
        "0:Db5:2 2:C5:1 3:Bb4:1 4:Ab4:1 5:Gb4:1 6:F4:3 9:Ab4:3",
        "0:G4:1 1:Bb4:1 2:Eb5:1 3:G5:3 6:F5:0.5 6.5:G5:0.5 7:F5:0.5 7.5:Eb5:0.5 8:Db5:1 9:Bb4:3",
        "0:C5:3 3:E5:2 5:G5:1 6:Bb5:3 9:G5:3",
        "0:A5:2 2:F5:1 3:D5:1 4:C5:1 5:Bb4:1 6:C5:3 9:Eb5:3",
        "0:Bb4:3 3:Db5:2 5:Bb4:1 6:Ab4:3 9:F4:3",
        "0:Eb5:2 2:Gb5:1 3:G5:3 6:Bb5:1 7:Ab5:1 8:Gb5:1 9:Eb5:3",
        "0:G4+Db5+Eb5:3:96 3:Gb4+C5+Eb5:3 6:F4+Bb4+D5:3:100 9:Ab4+Bb4+D5:2",
    ]

    def c(bar, k):
        bar.line("r", solo[k + 6], velocity=94)
        lh(bar)

    p.part_a = p.halves(form.bars("Eb7 | Ab7 | Eb7 | Eb7 | Ab7 | Ab7", a))
    p.part_c = p.halves(form.bars("Eb7 | C7 | F7 | Bb7 | Eb7 | Eb7 Bb7", c))
    return p


def lesson9():
    p = Piece("3/4", "G minor", "a minor blues waltz: part A a swung tune over root and chord, "
              "oom-pah-pah, part C the left hand walks the waltz while the right answers in shells",
              swing=True, flats=True)
    tune = [
        "0:D5:1.5 1.5:Bb4:0.5 2:G4:1",
        "0:Eb5:1.5 1.5:C5:0.5 2:G4:1",
        "0:D5:0.5 1:F5:0.5 1.5:E5:0.5 2:D5:1",
        "0:Bb4:2 2:A4:0.5 2.5:Bb4:0.5",
        "0:C5:1 1:Eb5:1 2:G5:1",
        "0:F#5:1.5 1.5:Eb5:0.5 2:C5:1",
        "0:D5:0.5 0.5:Bb4:0.5 1:A4:0.5 1.5:Bb4:0.5 2:G4:1",
        "0:A4:1 1:C5:1 2:F#4:0.5",
    ]

    def a(bar, k):
        bar.line("r", tune[k], velocity=92)
        sym = bar.chords
        root = bass(sym, "E2")
        bar.l(0, root, 1, 84)
        bar.l(1, shell(sym, "C4"), 1, 66)
        bar.l(2, shell(sym, "C4"), 1, 66)

    def c(bar, k):
        sym = bar.chords
        figure(bar, "l", "xxx", 1, [0, 7, 10] if k % 2 == 0 else [12, 10, 7], "C2", velocity=82)
        hits(bar, "r", ".x-", 1, lambda i, t, s: shell(s, "G4") + [close(s, "D5")[-1]], velocity=80)
        riff(bar, ["0:G5:0.5 0.5:F5:0.5", "0:Db5:0.5:70 0.5:D5:0.5", "0:Bb5:0.5 0.5:A5:0.5",
                   "0:G5:1"][k % 4], "G", sym, octave=0 if k % 4 != 2 else -1)

    p.part_a = p.bars("Gm7 | Cm7 | Gm7 | Gm7 | Cm7 | D7 | Gm7 | D7", a)
    p.part_c = p.bars("Cm7 | Cm7 | Gm7 | Gm7 | Eb7 | D7 | Gm7 | D7", c)
    return p


def lesson10():
    p = Piece("2/4", "D", "a fast boogie 12-bar: part A rolling octaves in the left hand under "
              "repeated off-beat chords, part C eighth-note triplet tremolos and a chromatic climb",
              swing=True)

    def rolling(bar, k):
        def voice(i, t, symbol):
            root = bass(symbol, "F1")
            steps = [0, 4, 7, 9] if k % 2 == 0 else [10, 9, 7, 4]
            return [root + steps[i % 4], root + steps[i % 4] + 12]
        hits(bar, "l", "xxxx", 0.5, voice, velocity=84)

    def a(bar, k):
        if k == 11:
            bar.line("r", "0:C5+E5+A5:0.5:100 0.5:C5+E5+A5:0.5 1:C#5+E5+G5+A5:1:104")
        else:
            hits(bar, "r", ".xXx" if k % 2 == 0 else "x.Xx", 0.5, lambda i, t, s: close(s, "A4", 4),
                 velocity=84, accent=98)
        rolling(bar, k)

    def c(bar, k):
        if k == 11:
            bar.line("r", "0:F5:0.25:70 0.25:F#5:0.25 0.5:A5:0.5 1:G5+A5+C#6:1:100")
        elif k % 2 == 0:
            ch = Chord(bar.chords)
            hi = close(bar.chords, "D5", intervals=[ch.third, 10])
            hits(bar, "r", "xxx xxx", "1/3", [hi[0], hi[1]] * 3, velocity=82)
        else:
            riff(bar, "0:A4:0.5 0.5:B4:0.5 1:C5:0.25:70 1.25:C#5:0.25 1.5:D5:0.5", "D")
        rolling(bar, k)

    p.part_a = p.bars("D7 | D7 | D7 | D7 | G7 | G7 | D7 | D7 | A7 | G7 | D7 | A7", a)
    p.part_c = p.bars("D7 | G7 | D7 | D7 | G7 | G7 | D7 | D7 | A7 | G7 | D7 | A7", c)
    return p


def lesson11():
    p = Piece("4/4", "F", "a jazzy 8-bar blues with the minor four: part A a two-beat bass of roots "
              "and fifths under a tune with blue thirds, part C a walking bass and a solo line with "
              "triplets", swing=True, flats=True)
    tune = [
        "0:A4:1 1:C5:0.5 1.5:Ab4:0.5 2:A4:1 3:F4:1",
        "0:C5:0.5 0.5:Eb5:0.5 1:D5:1 2:C5:1 3:A4:1",
        "0:D5:1.5 1.5:F5:0.5 2:D5:1 3:Bb4:1",
        "0:Db5:1.5 1.5:Bb4:0.5 2:Ab4:1 3:F4:1",
        "0:A4:1 1:C5:1 2:F#5:1 3:Eb5:0.5 3.5:C5:0.5",
        "0:Bb4:1 1:D5:1 2:E5:1 3:G5:1",
        "0:F5:1.5 1.5:C5:0.5 2:Eb5:1 3:C5:0.5 3.5:A4:0.5",
        "0:Bb4:1 1:G4:1 2:E4+Bb4:1.5",
    ]

    def two_beat(bar):
        for start, length, symbol in bar.segments():
            root = bass(symbol, "E2")
            if length == 4:
                bar.l(0, root, 2, 82)
                bar.l(2, root + 7 if root + 7 < 55 else root - 5, 2, 76)
            else:
                bar.l(start, root, length, 82)

    def a(bar, k):
        bar.line("r", tune[k], velocity=92)
        for start, length, symbol in bar.segments():
            bar.r(start + 1 if length == 4 else start, shell(symbol, "C4"), 1, 62)
        two_beat(bar)

    solo = [
        "0:C5:1/3 1/3:Eb5:1/3 2/3:E5:1/3 1:G5:1 2:A5:0.5 2.5:F5:0.5 3:Eb5:1",
        "0:D5:0.5 0.5:F5:0.5 1:Ab5:1 2:G5:0.5 2.5:F5:0.5 3:D5:1",
        "0:F5:1 1:D5:0.5 1.5:Bb4:0.5 2:Ab4:1 3:C5:1",
        "0:Db5:1/3 1/3:C5:1/3 2/3:Bb4:1/3 1:Ab4:1 2:F4:1 3:Ab4:1",
        "0:A4:0.5 0.5:C5:0.5 1:F5:1 2:F#5:0.5 2.5:A5:0.5 3:C6:1",
        "0:Bb5:1 1:G5:0.5 1.5:F5:0.5 2:E5:0.5 2.5:G5:0.5 3:Bb5:1",
        "0:A5:1/3 1/3:Ab5:1/3 2/3:F5:1/3 1:Eb5:1 2:F#5:0.5 2.5:Eb5:0.5 3:C5:1",
        "0:D5:1 1:Bb4:1 2:E4+Bb4+D5:1.5",
    ]

    def c(bar, k):
        bar.line("r", solo[k], velocity=94)
        walking_bass(bar, k)

    def walking_bass(bar, k):
        notes = []
        for start, length, symbol in bar.segments():
            root = bass(symbol, "E2")
            ch = Chord(symbol)
            steps = [0, ch.third, 7, 10] if length == 4 else [0, 7]
            notes += [root + s for s in steps]
        for i, n in enumerate(notes):
            bar.l(i, n, 1, 82 if i % 2 == 0 else 76)

    p.part_a = p.bars("F7 | F7 | Bb7 | Bbm7 | F7 D7 | Gm7 C7 | F7 D7 | Gm7 C7", a)
    p.part_c = p.bars("F7 | F7 | Bb7 | Bbm7 | F7 D7 | Gm7 C7 | F7 D7 | Gm7 C7", c)
    return p


def lesson12():
    p = Piece("6/8", "A-flat", "a 12-bar in six with a II-V turnaround: part A a rocking long-short "
              "boogie and a riff that climbs through the blue notes, part C block chords against "
              "triplet runs", flats=True)

    def lh(bar):
        walk(bar, "x-xx-x", 1, "A1", velocity=82)

    def a(bar, k):
        sym = bar.symbols()[0]
        if k == 11:
            bar.line("r", "0:Ab4+C5+Eb5:2:96 2:G4+Bb4+Db5:1:90 3:G4+Bb4+Db5+Eb5:3:100")
        else:
            riff(bar, ["0:B4:0.5:70 0.5:C5:1.5 2:Eb5:1 3:F5:1 4:Gb5:1 5:F5:1",
                       "0:Eb5:2 2:C5:1 3:Ab4:3"][k % 2], "Ab", sym)
        lh(bar)

    def c(bar, k):
        if k == 11:
            bar.line("r", "0:Ab4+C5+Eb5+Gb5:2:100 2:Eb5:1 3:G4+Bb4+Db5+Eb5:3:100")
        elif k % 2 == 0:
            hits(bar, "r", "X-xX-x", 1, lambda i, t, s: close(s, "C5", 4), velocity=84, accent=100)
        else:
            riff(bar, "0:Eb5:1 1:Db5:1 2:B4:1 3:Bb4:1 4:Ab4:1 5:F4:1", "Ab", bar.symbols()[0])
        lh(bar)

    p.part_a = p.bars("Ab7 | Db7 | Ab7 | Ab7 | Db7 | Db7 | Ab7 | F7 | Bbm7 | Eb7 | Ab7 Db7 | Ab7 Eb7", a)
    p.part_c = p.bars("Ab7 | Db7 | Ab7 | Ab7 | Db7 | Db7 | Ab7 | F7 | Bbm7 | Eb7 | Ab7 F7 | Bbm7 Eb7", c)
    return p


def lesson13():
    p = Piece("2/4", "A minor", "a minor 8-bar blues: part A a triplet pickup riff over a swung "
              "minor boogie, part C crushed blue notes against the left hand's stop chords", swing=True)

    def a(bar, k):
        sym = bar.symbols()[0]
        if k == 7:
            bar.line("r", "0:A4+C5+E5:1:100 1:G#4+B4+E5:0.5:96")
        elif k % 2 == 0:
            riff(bar, "0:A4:1/3 1/3:C5:1/3 2/3:Eb5:1/3 1:E5:0.5 1.5:C5:0.5", "A", sym)
        else:
            riff(bar, "0:G5:0.5 0.5:E5:0.5 1:D5:0.5 1.5:C5:0.5", "A", sym)
        walk(bar, "xxxx", 0.5, "E2", velocity=80, down=k % 2 == 1)

    def c(bar, k):
        sym = bar.symbols()[0]
        root = bass(sym, "E2")
        if k == 7:
            bar.line("r", "0:D#5+E5:0.25:70 0.25:E5+G#5+B5:0.75:104 1:E5:0.5")
            bar.line("l", "0:E2+E3:1:100 1:B2:0.5")
            return
        bar.l(0, [root, root + 12], 0.5, 96)
        bar.l(1.5, root + 7, 0.5, 70)
        riff(bar, ["0.5:D#5+E5:0.25:72 0.75:E5+A5:0.75 1.5:C5:0.5",
                   "0.5:G5:0.5 1:F#5:1/3 1+1/3:E5:1/3 1+2/3:D5:1/3"][k % 2], "A", sym)

    p.part_a = p.bars("Am | Dm | Am | E7 | Am | Dm | F7 E7 | Am E7", a)
    p.part_c = p.bars("Dm | Dm | Am | Am | F7 | E7 | Am F7 | E7", c)
    return p


def lesson14():
    p = Piece("2/4", "D-flat", "boogie-woogie against itself: part A right-hand triplets over the "
              "left hand's swung eighths, part C sixths that slide into the chord over walking "
              "octaves", swing=True, flats=True)

    def lh(bar, k):
        walk(bar, "xxxx", 0.5, "Ab1", velocity=84, down=k % 2 == 1)

    def a(bar, k):
        sym = bar.symbols()[0]
        if k == 7:
            bar.line("r", "0:Db5+F5+Ab5:1:100 1:C5+Eb5+Gb5+Ab5:0.75:100")
        else:
            ch = Chord(sym)
            top = close(sym, "F5", intervals=[0, ch.third, 7])
            hits(bar, "r", "xxxxxx", "1/3", [top[2], top[1], top[0], top[1], top[2], top[1] + 1 if k % 4 == 2 else top[1]],
                 velocity=80)
        lh(bar, k)

    def c(bar, k):
        sym = bar.symbols()[0]
        if k == 7:
            bar.line("r", "0:F4+Db5:0.5 0.5:E4+C5:0.5 1:Eb4+C5:0.5:100")
        else:
            riff(bar, ["0:E5+C6:0.25:70 0.25:F5+Db6:0.75 1:Db5+Bb5:0.5 1.5:F5+Db6:0.5",
                       "0:Ab4+F5:0.5 0.5:Gb4+Eb5:0.5 1:F4+Db5:1"][k % 2],
                 "Db", sym, octave=-1 if Chord(sym).root in (6, 8) and k % 2 == 0 else 0)
        root = bass(sym, "E1")
        hits(bar, "l", "xxxx", 0.5, [[root, root + 12], [root + 7, root + 19], [root + 9, root + 21], [root + 7, root + 19]],
             velocity=82)

    p.part_a = p.bars("Db7 | Gb7 | Db7 | Db7 | Ab7 | Gb7 | Db7 Gb7 | Db7 Ab7", a)
    p.part_c = p.bars("Gb7 | Gb7 | Db7 | Db7 | Ab7 | Gb7 | Db7 | Ab7", c)
    return p


def lesson15():
    p = Piece("4/4", "G", "a jazz blues chorus: part A a two-hand riff over a walking bass with "
              "chromatic approach notes (I IV I ii-V, IV #IVdim, I VI, ii V), part C a solo with "
              "triplet and sixteenth runs over the same changes", swing=True)
    prog = "G7 | C7 | G7 | Dm7 G7 | C7 | C#dim7 | G7 | E7 | Am7 | D7 | G7 E7 | Am7 D7".split(" | ")

    def walking(bar, k):
        segments = bar.segments()
        nxt = prog[(k + 1) % len(prog)].split()[0]
        notes = []
        for start, length, symbol in segments:
            root = bass(symbol, "E2")
            ch = Chord(symbol)
            if length == 4:
                notes += [root, root + ch.third, root + 7]
            else:
                notes += [root]
        if len(segments) == 2:
            notes = [notes[0], notes[0] + Chord(segments[0][2]).third, notes[1]]
        target = bass(nxt, "E2")
        notes.append(target - 1 if k % 2 == 0 else target + 1)
        for i, n in enumerate(notes):
            bar.l(i, n, 1, 84 if i % 2 == 0 else 78)

    def a(bar, k):
        sym = bar.symbols()[0]
        if k % 2 == 0 and k < 10:
            riff(bar, "0:Bb4:0.5:72 0.5:B4:0.5 1:D5:0.5 1.5:E5:1 2.5:G5:1.5", "G", sym,
                 octave=-1 if Chord(sym).root in (9, 1, 4) else 0)
        else:
            for start, length, symbol in bar.segments():
                hits(bar, "r", "x..x" if length == 2 else "x-.x .x..", 0.5,
                     lambda i, t, s: shell(s, "F4") + [close(s, "B4")[-1]], velocity=80, start=start)
        walking(bar, k)

    solo = [
        "0:D5:0.5 0.5:F5:0.5 1:Bb5:0.25:72 1.25:B5:0.75 2:A5:0.5 2.5:G5:0.5 3:F5:0.5 3.5:D5:0.5",
        "0:E5:1/3 1/3:G5:1/3 2/3:Bb5:1/3 1:A5:1 2:G5:0.5 2.5:Eb5:0.5 3:E5:1",
        "0:D5:0.5 0.5:B4:0.5 1:G4:0.5 1.5:Bb4:0.5 2:B4:0.5 2.5:D5:0.5 3:F5:0.5 3.5:E5:0.5",
        "0:F5:0.5 0.5:A5:0.5 1:C6:0.5 1.5:A5:0.5 2:B5:1/3 2+1/3:A5:1/3 2+2/3:G5:1/3 3:F5:0.5 3.5:D5:0.5",
        "0:E5:1 1:G5:0.5 1.5:Bb5:0.5 2:A5:1/3 2+1/3:G5:1/3 2+2/3:E5:1/3 3:C5:1",
        "0:C#5:0.5 0.5:E5:0.5 1:G5:0.5 1.5:Bb5:0.5 2:A#5:1 3:G5:1",
        "0:B5:1.5 1.5:A5:0.5 2:G5:0.5 2.5:E5:0.5 3:D5:1",
        "0:G#5:0.5 0.5:B5:0.5 1:D6:0.5 1.5:B5:0.5 2:G#5:1/3 2+1/3:F5:1/3 2+2/3:E5:1/3 3:D5:0.5 3.5:B4:0.5",
        "0:C5:0.5 0.5:E5:0.5 1:G5:1 2:A5:0.5 2.5:C6:0.5 3:B5:1",
        "0:A5:1/3 1/3:G5:1/3 2/3:F#5:1/3 1:E5:1 2:C5:0.5 2.5:D5:0.5 3:F#5:1",
        "0:G5:1 1:D5:1 2:E5:0.5 2.5:G#5:0.5 3:B5:1",
        "0:C6:1 1:A5:0.5 1.5:E5:0.5 2:F#5:0.5 2.5:A5:0.5 3:C6:0.5 3.5:F#5:0.5",
    ]

    def c(bar, k):
        bar.line("r", solo[k], velocity=94)
        for start, length, symbol in bar.segments():
            bar.r(start, shell(symbol, "E4"), 1, 64)
        walking(bar, k)

    p.part_a = p.bars(" | ".join(prog), a)
    p.part_c = p.bars(" | ".join(prog), c)
    return p


LESSONS = {k: globals()[f"lesson{k}"] for k in range(1, 16)}
