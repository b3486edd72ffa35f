"""Funk: sixteenth-note syncopation, dominant seventh and ninth stabs, ghost notes (soft
strikes), one-chord vamps and octave bass lines in the left hand."""

from harmony import Chord, bass, below, close
from score import Piece, beats, hits, key_of
from textures import along as line, in_octaves, moved

# The tones a funk stab takes above the bass, by quality, from the bottom up: mostly the
# third, the seventh and a colour; the thirteenth stands on its seventh.
STAB = {
    "7": (4, 7, 10), "9": (4, 10, 14), "13": (10, 16, 21), "7#9": (4, 10, 15), "m7": (3, 7, 10),
    "m9": (3, 10, 14), "m11": (3, 10, 17), "maj7": (4, 7, 11), "": (0, 4, 7), "m": (0, 3, 7),
    "7sus4": (5, 7, 10), "9sus4": (5, 10, 14), "maj9": (4, 11, 14), "6": (4, 7, 9), "m6": (3, 7, 9),
}


def stab(symbol, center):
    """The stab's tones from the bottom up in their order (third, seventh, colour), placed
    nearest `center`."""
    return close(symbol, center, intervals=STAB[Chord(symbol).quality], invert=False)


def stabs(bar, grid, center, velocity=92, accent=108, gate="0.2", ghost=42, start=0):
    """Chord stabs on a grid of sixteenths: x a stab, X an accented one, g a ghost."""
    return hits(bar, "r", grid, "0.25", lambda i, t, s: stab(s, center), velocity=velocity, accent=accent,
                ghost=ghost, gate=gate, start=start)


def octave(bar, root, text, velocity=84):
    """A left-hand figure written in semitones above the chord's root ('0:0+12:1 1:7:0.5:70')."""
    for token in text.split():
        fields = token.split(":")
        v = int(fields[3]) if len(fields) > 3 else velocity
        bar.l(fields[0], [root + int(i) for i in fields[1].split("+")], fields[2], v)


def lesson1():
    p = Piece("2/4", "E minor", "a dorian vamp (i7 IV7): part A chord stabs, on the beat with the bass "
              "and then on its off-beat eighths, over roots and octaves, part C a pentatonic riff of "
              "eighths over root, octave and fifth")
    grids = ["x.x.", "x..x", "x.x.", ".x.x"]

    def a(bar, k):
        grid = "x.x." if k == 7 else grids[k % 4]
        hits(bar, "r", grid, 0.5, lambda i, t, s: stab(s, "B4"), velocity=88, gate="0.4")
        root = 40 + (Chord(bar.chords).root - 4) % 12
        bar.l(0, root, 1, 84)
        bar.l(1, root + 12, 1, 78)

    riff = [
        "0:E4:0.5 0.5:G4:0.5 1:A4:0.5 1.5:B4:0.5",
        "0:D5:0.5 0.5:B4:0.5 1:A4:1",
        "0:E4:0.5 0.5:G4:0.5 1:A4:0.5 1.5:D5:0.5",
        "0:B4:1.5 1.5:G4:0.5",
        "0:E4:0.5 0.5:G4:0.5 1:B4:0.5 1.5:C5:0.5",
        "0:B4:0.5 0.5:G4:0.5 1:E4:1",
        "0:D#4:0.5 0.5:F#4:0.5 1:A4:0.5 1.5:B4:0.5",
        "0:A4:0.5 0.5:F#4:0.5 1:D#4:1",
    ]

    def c(bar, k):
        bar.line("r", riff[k], velocity=92)
        octave(bar, 40 + (Chord(bar.chords).root - 4) % 12, "0:0:1:84 1:12:0.5:76 1.5:7:0.5:76")

    p.part_a = p.bars("Em7 | A7 | Em7 | A7 | Em7 | A7 | G | A7", a)
    p.part_c = p.bars("Em7 | Em7 | Em7 | Em7 | Cmaj7 | Cmaj7 | B7 | B7", c)
    return p


def lesson2():
    p = Piece("2/4", "C", "a ninth-chord vamp: part A eighth-note stabs in a call and its answer over "
              "an octave bass, part C the stabs pushed to the off-beats and accented, the "
              "bass's octave popping with them", flats=True)
    calls = ["x.x.", ".x.x", "x..x", ".xX."]

    def a(bar, k):
        hits(bar, "r", calls[k % 4] if k < 7 else "x.X.", 0.5, lambda i, t, s: stab(s, "G4"), velocity=90,
             accent=104, gate="0.3")
        root = bass(bar.chords, "A1")
        octave(bar, root, ["0:0:1:96 1:12:0.5 1.5:0:0.5", "0:0:0.5:96 0.5:12:0.5 1:10:1"][k % 2])

    def c(bar, k):
        grid = [".X..", "..X.", ".x.X", "xX.."][k % 4]
        hits(bar, "r", grid, 0.5, lambda i, t, s: stab(s, "G4"), velocity=86, accent=102, gate="0.3")
        # The root on the downbeat, and the octave popped with each stab after it.
        root = bass(bar.chords, "A1")
        bar.l(0, root, 0.5, 96)
        for i, cell in enumerate(grid):
            if cell != "." and i:
                bar.l(i / 2, root + 12, 0.5, 84)

    p.part_a = p.bars("C9 | C9 | C9 | C9 | F9 | F9 | C9 | G9", a)
    p.part_c = p.bars("F9 | F9 | C9 | C9 | F9 | F9 | G9 | G9", c)
    return p


def lesson3():
    p = Piece("2/4", "A minor", "a quick dorian groove: part A a right hand of eighths that starts with "
              "the left hand's roots and fills the gaps between its octaves, part C stabs that move up "
              "the chords (bVI bVII i) over the roots")
    fills = ["0:A4:0.25 0.5:C5:0.25 1.5:E5:0.25", "0:A4:0.5 1:C5:0.25 1.5:D5:0.25:72",
             "0:E5:0.25 0.5:C5:0.25 1.5:A4:0.25", "0:A4:0.5 1:F#4:0.25 1.5:A4:0.5",
             "0:A4:0.25 0.5:C5:0.25 1.5:E5:0.25", "0:F#5:0.5 1:E5:0.25 1.5:D5:0.25:72",
             "0:E5:0.25 0.5:C5:0.25 1.5:A4:0.25", "0:B4:0.5 1:D5:0.25 1.5:F5:0.25"]

    def a(bar, k):
        bar.line("r", fills[k], velocity=90)
        octave(bar, bass(bar.chords, "C2"), ["0:0:0.5:100 1:12:0.5", "0:0:0.5:100 1:12:0.25 1.5:10:0.25"][k % 2])

    def c(bar, k):
        stabs(bar, ["x... x.x.", "..x. x..."][k % 2] if k < 7 else "x... x...", "C5", gate="0.25")
        octave(bar, bass(bar.chords, "C2"), ["0:0:1:100 1:12:0.5", "0:0:0.5:100 1:0:0.5 1.5:7:0.5"][k % 2])

    p.part_a = p.bars("Am7 | D9 | Am7 | D9 | Am7 | D9 | Fmaj7 | G9", a)
    p.part_c = p.bars("Fmaj7 | G9 | Am7 | Am7 | Fmaj7 | G9 | Am7 | D9", c)
    return p


def lesson4():
    p = Piece("2/4", "G", "a 12-bar funk blues of ninth chords: part A stabs on the off-beat eighths "
              "over a walking octave bass, part C the hands lock into one line of eighths, then split "
              "for the turnaround")
    bass_lines = ["0:0:0.5:100 0.5:12:0.5 1:10:0.5 1.5:7:0.5", "0:0:0.5:100 0.5:4:0.5 1:7:0.5 1.5:10:0.5"]

    def a(bar, k):
        stabs(bar, ["..x. x...", "x... ..x.", "..x. ..x."][k % 3], "A4")
        octave(bar, bass(bar.chords, "B1"), bass_lines[k % 2], velocity=86)

    unison = ["0:G3:0.5 0.5:Bb3:0.25 0.75:B3:0.25 1:D4:0.5 1.5:F4:0.5", "0:E4:0.5 0.5:D4:0.5 1:Bb3:0.5 1.5:G3:0.5"]

    def c(bar, k):
        s = bar.symbols()[0]
        if k >= 8:
            stabs(bar, ["x... ..x.", "..x. x...", "x... x.x.", "X... ..x."][k - 8], "A4")
            octave(bar, bass(s, "B1"), bass_lines[k % 2], velocity=86)
            return
        text = unison[k % 2]
        # Over the fourth the line lies higher: both hands take it an octave nearer each other.
        up = moved("G", s) > 0
        line(bar, "r", text, "G", s, octave=0 if up else 1, velocity=92)
        line(bar, "l", text, "G", s, octave=-1, velocity=88)

    prog = "G9 | C9 | G9 | G9 | C9 | C9 | G9 | G9 | D9 | C9 | G9 | D7#9"
    p.part_a = p.bars(prog, a)
    p.part_c = p.bars(prog, c)
    return p


def lesson5():
    p = Piece("2/4", "D minor", "a two-chord dorian vamp (i9 IV13): part A thumb-and-pop octaves with "
              "a sixteenth pop and a ghost note under short off-beat stabs, part C a right-hand riff in "
              "sixths against the bass")
    pops = ["0:0:0.5:104 0.5:12:0.5:96 1:0:0.5 1.5:10:0.25:96 1.75:12:0.25",
            "0:0:0.5:104 0.5:12:0.5:96 1:7:0.25 1.25:7:0.25:42 1.5:12:0.5:96"]

    def a(bar, k):
        s = bar.symbols()[0]
        stabs(bar, ["x... ..x.", "..x. x...", "x... ..x.", "..x. ..x."][k % 4], "A4" if k < 7 else "C5")
        octave(bar, bass(s, "C2"), pops[k % 2])

    # The riff keeps to the mode: diatonic sixths of D dorian, on the tones of each chord.
    sixths = {
        "Dm9": ["0.5:F4+D5:0.5 1:A4+F5:0.5 1.5:G4+E5:0.5", "0:F4+D5:0.5 0.5:A4+F5:0.25 0.75:G4+E5:0.25 1:F4+D5:1"],
        "G13": ["0.5:G4+E5:0.5 1:B4+G5:0.5 1.5:A4+F5:0.5", "0:G4+E5:0.5 0.5:A4+F5:0.25 0.75:B4+G5:0.25 1:G4+E5:1"],
    }

    def c(bar, k):
        s = bar.symbols()[0]
        if k == 7:
            stabs(bar, "X... ..x.", "C5")
        else:
            bar.line("r", sixths[s][k % 2])
        octave(bar, bass(s, "C2"), ["0:0:1:104 1:12:0.5:96 1.5:7:0.5",
                                    "0:0:0.5:104 0.5:12:0.5:96 1:0:0.5 1.5:10:0.5:96"][k % 2])

    p.part_a = p.bars("Dm9 | G13 | Dm9 | G13 | Dm9 | G13 | Dm9 | A7#9", a)
    p.part_c = p.bars("Dm9 | Dm9 | G13 | G13 | Dm9 | Dm9 | G13 | A7#9", c)
    return p


def lesson6():
    p = Piece("2/4", "E", "a sharp-nine vamp: part A the E7#9 stab on the off-beats over a low "
              "chromatic riff in octaves, part C a bridge of ninth chords sliding down by half "
              "steps (A9 Ab9 G9 F#7#9) with an answering riff")
    riff_a = "0:E1+E2:0.5:104 0.5:E2:0.5 1:G2:0.5 1.5:A2:0.25 1.75:Bb2:0.25"
    riff_b = "0:E1+E2:0.5:104 0.5:D2:0.5 1:B1:0.5 1.5:D2:0.25 1.75:D#2:0.25"

    def a(bar, k):
        if k == 7:
            stabs(bar, "..x. ....", "B4")
            bar.line("r", "1:G5:0.25 1.25:E5:0.25 1.5:D5:0.25 1.75:B4:0.25")
        else:
            stabs(bar, ["..x. ..x.", "x... ..x.", "..x. x...", "..X. ..x."][k % 4], "B4")
        bar.line("l", riff_a if k % 2 == 0 else riff_b, velocity=88)

    def c(bar, k):
        s = bar.symbols()[0]
        if k in (3, 7):
            stabs(bar, "x..x ....", "A4")
            bar.line("r", "1.5:B3:0.25 1.75:D4:0.25", shift=moved("E", s))
        else:
            stabs(bar, ["x... ..x.", "..x. ..x."][k % 2], "A4")
        octave(bar, bass(s, "E1"), ["0:0+12:0.5:100 0.5:12:0.5 1:7:0.5 1.5:10:0.5",
                                    "0:0+12:0.5:100 0.5:12:0.5 1:7:0.5 1.5:12:0.5"][k % 2])

    p.part_a = p.bars("E7#9 | E7#9 | E7#9 | E7#9 | E7#9 | E7#9 | E7#9 | E7#9", a)
    p.part_c = p.bars("A9 | A9 | Ab9 | Ab9 | G9 | G9 | F#7#9 | F#7#9", c)
    return p


def lesson7():
    p = Piece("4/4", "F", "disco funk: part A the off-beat octave bass under sixteenth ninth-chord "
              "stabs, part C a minor-seventh bridge (Bbm7 Eb9 Abmaj7 G7#9) with a syncopated "
              "right-hand line", flats=True)

    def octave_bass(bar, k):
        for start, length, s in bar.segments():
            root = 29 + (Chord(s).root - 5) % 12
            beats = int(length)
            for b in range(beats):
                bar.l(start + b, root, 0.5, 94 if b % 2 == 0 else 86)
                bar.l(start + b + 0.5, root + 12, 0.5, 80)

    def a(bar, k):
        stabs(bar, ["..x. ..x. x... ..x.", "..x. ..x. ..x. x...", "x... ..x. ..x. ..x.",
                    "..x. ..x. x..x ...."][k % 4], "A4")
        octave_bass(bar, k)

    tune = [
        "0.5:Db5:0.25 0.75:F5:0.75 1.5:Ab5:0.5 2:F5:0.5 2.5:Eb5:0.5 3.5:Db5:0.5",
        "0:Db5:0.25 0.25:Bb4:0.5 1:G4:0.25 1.5:Bb4:0.5 2.25:Db5:0.5 2.75:Eb5:0.75",
        "0.5:C5:0.25 0.75:Eb5:0.75 1.5:G5:0.5 2:Ab5:0.5 2.5:G5:0.5 3.5:Eb5:0.5",
        "0:Bb4+E5+G5:0.5:104 0.75:Bb4+E5+G5:0.25:96 1.5:Bb4+E5+Ab5:0.5:104 2.5:G5:0.25 2.75:F5:0.25 3:E5:0.5",
    ]

    def c(bar, k):
        if k == 7:
            stabs(bar, "X..x ..x. x..x ..x.", "A4")
        else:
            bar.line("r", tune[k % 4], velocity=94)
            stabs(bar, "x... .... x... ....", "Eb4", velocity=76, accent=84)
        octave_bass(bar, k)

    p.part_a = p.bars("F9 | F9 | Bb9 | F9 | F9 | F9 | Bb9 | C9", a)
    p.part_c = p.bars("Bbm7 | Eb9 | Abmaj7 | G7#9 | Bbm7 | Eb9 | Abmaj7 | C9", c)
    return p


def lesson8():
    p = Piece("6/8", "B-flat", "shuffle funk in six: part A stabs on the triplet grid against a bass "
              "that rolls from the root to its octave, part C the left hand alone on the beat while "
              "the right plays a blue-note line", flats=True)

    def lh(bar, k):
        s = bar.symbols()[0]
        line(bar, "l", ["0:Bb1+Bb2:1:100 2:Bb2:1 3:Ab2:1 4:Bb2:1:44 5:Db3:1",
                        "0:Bb1+Bb2:1:100 1:Bb1:1:44 2:F2:1 3:Ab2:1 5:A2:1"][k % 2], "Bb", s)

    def a(bar, k):
        grid = [".x. x.x", "..x .x.", ".x. .xx", "x.. x.x"][k % 4]
        hits(bar, "r", grid.replace(" ", ""), 1, lambda i, t, s: stab(s, "F4"), velocity=92, gate="0.5")
        lh(bar, k)

    blue = [
        "0:Db5:0.5:72 0.5:D5:0.5 1:F5:1 3:Ab5:1 4:F5:1 5:Db5:1",
        "0:Bb4:2 3:Ab4:0.5:72 3.5:A4:0.5 4:Bb4:1",
        "1:F5:1 2:Ab5:1 3:Bb5:1.5 5:Ab5:1",
        "0:F5:1 1:Db5:1 2:Bb4:1 3:Db5:0.5:72 3.5:D5:1.5 5:F5:1",
    ]

    def c(bar, k):
        s = bar.symbols()[0]
        if k == 7:
            hits(bar, "r", "x.xx..", 1, lambda i, t, s: stab(s, "F4"), velocity=100, gate="0.5")
        else:
            line(bar, "r", blue[k % 4], "Bb", s, octave=-1)
        root = 34 + (Chord(s).root - 10) % 12
        bar.l(0, [root, root + 12], 1, 100)
        bar.l(3, root + 7, 1, 84)

    p.part_a = p.bars("Bb7 | Bb7 | Eb9 | Bb7 | Bb7 | Bb7 | Eb9 | F7#9", a)
    p.part_c = p.bars("Eb9 | Eb9 | Bb7 | Bb7 | Eb9 | Eb9 | F7#9 | F7#9", c)
    return p


def lesson9():
    p = Piece("2/4", "C minor", "a minor groove (i7 IV7): part A a sixteenth bass of octaves and "
              "minor thirds with ghost notes and interlocking stabs, part C a two-bar riff in the right hand, "
              "the left doubling its eighths two octaves down", flats=True)
    bass = [
        "0:C2:0.5:104 0.5:C3:0.25 0.75:Bb2:0.25 1:C2:0.25:44 1.25:C3:0.25 1.5:Bb2:0.5",
        "0:C2:0.5:104 0.75:C2:0.25:44 1:Eb2:0.5 1.5:F2:0.25 1.75:G2:0.25",
    ]
    bass_major = "0:C2:0.5:104 0.5:C3:0.25 0.75:G2:0.25 1:C2:0.25:44 1.25:C3:0.25 1.5:G2:0.5"

    def a(bar, k):
        s = bar.symbols()[0]
        stabs(bar, ["..x. ..x.", ".x.. ..x.", "..x. .x..", ".x.. ..X."][k % 4], "G4")
        line(bar, "l", bass_major if Chord(s).quality == "maj7" else bass[k % 2], "C", s)

    riff = [
        "0:C4:0.25 0.5:Eb4:0.25 0.75:F4:0.25 1.25:G4:0.25 1.5:Bb4:0.25 1.75:G4:0.25",
        "0.25:F4:0.25 0.5:Eb4:0.25 1:C4:0.25 1.25:Bb3:0.25 1.5:C4:0.5",
    ]
    # Over the major seventh the riff takes the chord's own third and seventh.
    riff_major = "0:C4:0.25 0.5:E4:0.25 0.75:F4:0.25 1.25:G4:0.25 1.5:B4:0.25 1.75:G4:0.25"

    def c(bar, k):
        s = bar.symbols()[0]
        if k == 7:
            stabs(bar, "X..x ..x.", "G4")
            line(bar, "l", "0:G2:0.5:104 0.75:G2:0.25 1:B2:0.25 1.5:D3:0.25 1.75:F3:0.25", "G", s)
            return
        text = riff_major if Chord(s).quality == "maj7" else riff[k % 2]
        line(bar, "r", text, "C", s, octave=1 if Chord(s).root != 5 else 0)
        # The left hand doubles the riff's notes on the eighths, two octaves down.
        on_eighths = " ".join(t for t in text.split() if beats(t.split(":")[0]) * 2 % 1 == 0)
        line(bar, "l", on_eighths, "C", s, octave=-1 if Chord(s).root != 5 else -2)

    p.part_a = p.bars("Cm7 | F7 | Cm7 | F7 | Cm7 | F7 | Abmaj7 | G7#9", a)
    p.part_c = p.bars("Cm7 | Cm7 | F9 | F9 | Cm7 | Cm7 | Abmaj7 | G7#9", c)
    return p


def lesson10():
    p = Piece("2/4", "A", "a dominant vamp (I7 IV9): part A stabs that anticipate each chord by a "
              "sixteenth over a popping octave bass, part C ghosted shell chords under a melody "
              "struck on the accents")
    prog_a = ["A7", "A7", "D9", "D9", "A7", "A7", "E9", "D9"]

    def a(bar, k):
        s = bar.symbols()[0]
        nxt = prog_a[(k + 1) % len(prog_a)]
        hits(bar, "r", "x..x ..x.", 0.25, lambda i, t, sym: stab(sym, "C#5"), velocity=92, gate="0.2")
        bar.r(1.75, stab(nxt, "C#5"), 0.25, 108)
        line(bar, "l", ["0:A1+A2:0.25:104 0.5:A2:0.25:44 0.75:A2:0.25 1:E2:0.25 1.25:G2:0.25 1.5:A2:0.25:44",
                        "0:A1+A2:0.5:104 1:A2:0.25:44 1.25:G2:0.25 1.5:E2:0.25 1.75:G#2:0.25"][k % 2], "A", s)

    # Part C's melody: one note a measure, on the accent; the strikes around it play the
    # chord's third and seventh under it, most of them ghosted.
    top = ["E5", "F#5", "G5", "E5", "A5", "F#5", "G#5", "F#5"]

    def c(bar, k):
        s = bar.symbols()[0]
        melody = key_of(top[k])
        ch = Chord(s)
        low = sorted(below((ch.root + i) % 12, melody - 1) for i in (ch.third, ch.seventh))
        grid = ["gX.g .gx.", "g.xg X..x"][k % 2]
        hits(bar, "r", grid, 0.25, lambda i, t, sym: low, velocity=80, accent=100, gate="0.2", ghost=40)
        bar.r(0.25 if k % 2 == 0 else 1, melody, 0.5, 104)
        line(bar, "l", "0:A1+A2:0.5:104 0.75:A2:0.25 1.25:E2:0.25 1.5:A2:0.25", "A", s)

    p.part_a = p.bars(" | ".join(prog_a), a)
    p.part_c = p.bars("D9 | D9 | A7 | A7 | D9 | D9 | E9 | E9", c)
    return p


def lesson11():
    p = Piece("2/4", "E-flat", "one ninth chord slid into from a half step below: part A the slide "
              "chords on the sixteenths against a busy octave line, part C a long chromatic bass "
              "climb under held stabs", flats=True)

    def slide(bar, grid, center):
        def voice(i, t, s):
            chord = stab(s, center)
            return [n - 1 for n in chord] if i % 2 == 0 else chord
        hits(bar, "r", grid, 0.25, voice, velocity=90, gate="0.25")

    bass = [
        "0:Eb2:0.25:104 0.25:Eb3:0.25 0.75:Db3:0.25 1:Eb3:0.25 1.25:Eb2:0.25:44 1.5:Bb2:0.25 1.75:Db3:0.25",
        "0:Eb2:0.5:104 0.75:Eb3:0.25 1:Gb2:0.25 1.25:G2:0.25 1.5:Bb2:0.25 1.75:Eb3:0.25",
    ]

    def a(bar, k):
        s = bar.symbols()[0]
        slide(bar, [".xx. .xx.", "..xx ..xX", ".xx. ..xx", "xx.. .xx."][k % 4], "Bb4")
        line(bar, "l", bass[k % 2], "Eb", s, octave=1 if Chord(s).root == 10 else 0)

    def c(bar, k):
        s = bar.symbols()[0]
        if k % 2 == 0:
            slide(bar, "xx.. ....", "Bb4")
            stabs(bar, ".... ..x.", "Bb4")
        else:
            stabs(bar, ".x.. x.x.", "Bb4")
        base = 39 + k
        bar.l(0, [base, base + 12], 0.5, 100)
        bar.l(0.75, base + 12, 0.25, 80)
        bar.l(1.25, base, 0.25, 44)
        bar.l(1.5, base + 7 if k < 7 else base + 5, 0.5, 84)

    p.part_a = p.bars("Eb9 | Eb9 | Eb9 | Eb9 | Ab13 | Ab13 | Eb9 | Bb7#9", a)
    p.part_c = p.bars("Eb9 | E9 | F9 | F#9 | G9 | Ab9 | A9 | Bb9", c)
    return p


def lesson12():
    p = Piece("2/4", "G minor", "a 12-measure funk form (i7 iv7 i7 V7#9 bVI9): part A linear funk, "
              "the hands taking turns on the sixteenths, part C the stabs against a bass that leaps "
              "an octave and walks down from it", flats=True)
    prog = "Gm7 | Gm7 | Gm7 | Gm7 | Cm7 | Cm7 | Gm7 | Gm7 | D7#9 | Eb9 | Gm7 | D7#9"

    def a(bar, k):
        s = bar.symbols()[0]
        if k % 2 == 0:
            line(bar, "l", "0:G1+G2:0.25:104 0.75:G2:0.25 1.25:Bb2:0.25:44 1.75:G2:0.25", "G", s)
            stabs(bar, ".x.. x.x.", "Bb4", velocity=90)
            line(bar, "r", "0.5:F5:0.25 1.25:D5:0.25:60", "G", s)
        else:
            line(bar, "l", "0:G1+G2:0.5:104 1:F2:0.25 1.25:G2:0.25:44 1.5:Bb2:0.25 1.75:C3:0.25", "G", s)
            stabs(bar, ".xx. ..x.", "Bb4", velocity=90)
            line(bar, "r", "0.75:G5:0.25 1.75:F5:0.25:60", "G", s)

    def c(bar, k):
        s = bar.symbols()[0]
        stabs(bar, ["x..x .x..", ".x.. x..x", "..x. .x.x", "x.x. ..X."][k % 4], "Bb4")
        line(bar, "l", "0:G1:0.25:104 0.25:G2:0.25 0.75:G2:0.25 1:Bb2:0.25 1.25:F2:0.25 1.5:D2:0.25 1.75:G1:0.25",
             "G", s)

    p.part_a = p.bars(prog, a)
    p.part_c = p.bars(prog, c)
    return p


def lesson13():
    p = Piece("2/4", "D", "a bright groove of ninths and thirteenths (I9 IV13): part A a syncopated "
              "right hand of eighths and sixteenth pushes over a root-fifth-octave bass, part C "
              "stabs in the upper register answered by the left hand's fills")

    def a(bar, k):
        s = bar.symbols()[0]
        stabs(bar, ["x.x. ..x.", ".x.x .x..", "x..x ..x.", ".xx. x..x"][k % 4], "B4")
        line(bar, "l", ["0:D2:0.5:100 0.5:A2:0.25 0.75:D3:0.25 1.25:D3:0.25 1.5:C3:0.25 1.75:A2:0.25",
                        "0:D2:0.25:100 0.25:D2:0.25:44 0.5:D3:0.25 1:A2:0.25 1.5:B2:0.25 1.75:C3:0.25"][k % 2], "D", s)

    def c(bar, k):
        s = bar.symbols()[0]
        stabs(bar, ["x..x ....", ".x.x ....", "..x. x..x", "x... .x.."][k % 4], "F#5")
        line(bar, "l", ["0:D2+D3:0.25:104 1:F#2:0.25 1.25:G2:0.25 1.5:G#2:0.25 1.75:A2:0.25",
                        "0:D2+D3:0.25:104 0.75:D3:0.25 1:C3:0.25 1.25:A2:0.25 1.5:F#2:0.25 1.75:A2:0.25"][k % 2], "D", s)

    p.part_a = p.bars("D9 | G13 | D9 | G13 | D9 | G13 | Em7 | A13", a)
    p.part_c = p.bars("G13 | G13 | D9 | D9 | G13 | G13 | Em7 | A7#9", c)
    return p


def lesson14():
    p = Piece("4/4", "B minor", "a four-chord disco-funk cycle (i7 iv7 bVII9 V7#9): part A octave "
              "bass on the off-beats and sixteenth stabs, part C a melody in octaves against the "
              "chords of the left hand")

    def lh(bar):
        for start, length, s in bar.segments():
            root = 35 + (Chord(s).root - 11) % 12 - (12 if (Chord(s).root - 11) % 12 > 5 else 0)
            for b in range(int(length)):
                bar.l(start + b, root, 0.25, 100)
                bar.l(start + b + 0.5, root + 12, 0.25, 84)
                if b % 2:
                    bar.l(start + b + 0.75, root + 12, 0.25, 44)

    def a(bar, k):
        if k == 7:
            stabs(bar, "x..x ..x. .x.. ....", "D5")
            bar.line("r", "3:A#5:0.25 3.25:C#6:0.25 3.5:E6:0.25")
        else:
            stabs(bar, [".x.x .x.. x..x ..x.", "..x. .x.x ..x. .x..", ".x.x .x.. .x.x ..x.",
                        "x..x .x.. .x.x ...x"][k % 4], "D5")
        lh(bar)

    melody = [
        "0:F#5:0.75 0.75:D5:0.75 1.5:B4:0.5 2:A4:0.75 2.75:B4:1.25",
        "0.5:E5:0.25 0.75:F#5:0.75 1.5:G5:1 2.5:F#5:0.25 2.75:E5:1.25",
        "0:D5:0.5 0.5:E5:0.25 0.75:F#5:0.75 1.5:A5:1 2.5:G5:0.25 2.75:E5:1.25",
        "0:F#5:1.5 1.5:A#4:0.5 2:C#5:0.75 2.75:E5:1",
    ]

    def c(bar, k):
        in_octaves(bar, melody[k % 4], 96, 80)
        for start, length, s in bar.segments():
            root = 35 + (Chord(s).root - 11) % 12 - (12 if (Chord(s).root - 11) % 12 > 5 else 0)
            bar.l(start, root + 12, 0.5, 100)
            if length == 4:
                hits(bar, "l", ".x.. x.x. .x.x ..x.", 0.25, lambda i, t, sym: stab(sym, "E3"), velocity=74,
                     gate="0.2", start=start)

    p.part_a = p.bars("Bm7 | Em7 | A9 | F#7#9 | Bm7 | Em7 | A9 | F#7#9", a)
    p.part_c = p.bars("Bm7 | Em7 | A9 | F#7#9 | Gmaj7 | Em7 | A9 | F#7#9", c)
    return p


def lesson15():
    p = Piece("2/4", "A-flat", "thirteenths with chromatic passing chords: part A a two-hand linear "
              "pattern over four octaves with ghost notes, part C passing chords a half step above "
              "each target against a syncopated octave bass", flats=True)

    def a(bar, k):
        s = bar.symbols()[0]
        line(bar, "l", "0:Ab1+Ab2:0.25:106 0.5:Ab2:0.25 1:Ab1:0.25:44 1.25:Gb2:0.25 1.75:Ab2:0.25", "Ab", s)
        line(bar, "r", ["0.25:C5+F5+Gb5:0.25:92 0.75:C5+F5+Gb5:0.25:44 1.5:C5+F5+Gb5:0.25:100 1.75:Eb5+Eb6:0.25:70",
                        "0.25:C5+F5+Gb5:0.25:92 0.75:Eb5+Eb6:0.25:72 1:C5+F5+Gb5:0.25:44 1.5:Db5+Db6:0.25 "
                        "1.75:C5+F5+Gb5:0.25:100"][k % 2],
             "Ab", s)

    def c(bar, k):
        s = bar.symbols()[0]
        target = stab(s, "A4")
        above = [n + 1 for n in target]
        bar.r(0, above, 0.25, 84)
        bar.r(0.25, target, 0.5 if k % 2 == 0 else 0.25, 100)
        if k % 2:
            bar.r(0.75, target, 0.25, 44)
        bar.r(1, above, 0.25, 84)
        bar.r(1.25, target, 0.25, 96)
        bar.r(1.75, target, 0.25, 44)
        line(bar, "l", ["0:Ab1+Ab2:0.25:104 0.5:Ab2:0.25:44 0.75:Ab2:0.25 1.25:Eb2:0.25 1.5:F2:0.25 1.75:Gb2:0.25",
                        "0:Ab1+Ab2:0.25:104 0.5:Ab2:0.25:44 0.75:C3:0.25 1:Eb3:0.25 1.5:Gb2:0.25 1.75:G2:0.25"][k % 2],
             "Ab", s)

    p.part_a = p.bars("Ab13 | Ab13 | Db13 | Db13 | Ab13 | Ab13 | Eb13 | Eb13", a)
    p.part_c = p.bars("Db9 | Db9 | Ab13 | Ab13 | Bbm7 | Eb13 | Ab13 | Eb7#9", c)
    return p


LESSONS = {k: globals()[f"lesson{k}"] for k in range(1, 16)}
