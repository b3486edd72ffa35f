"""Rock: driving eighths, root-fifth and octave left hands, triads and power chords over
I-IV-V, bVII and minor rock progressions."""

from harmony import Chord, bass, close, near, spread
from score import Piece, hits
from textures import chords, figure, in_octaves, under


def power(symbol, center):
    """Root, fifth and octave, the root nearest a fifth under `center`."""
    root = near(Chord(symbol).root, (center if isinstance(center, int) else 0) - 7)
    return [root, root + 7, root + 12]


def power_at(center):
    return lambda i, t, symbol: power(symbol, center)


def neighbour_riff(bar, center, velocity=86):
    """The chord in root position, then the chord a fourth above over the same root (the
    fifth rises to the sixth, the third to the fourth) and back: I I IV/I I in eighths."""
    root = near(Chord(bar.chords).root, center)
    home, lifted = [root, root + 4, root + 7], [root, root + 5, root + 9]
    hits(bar, "r", "xxXx", 0.5, [home, home, lifted, home], velocity=velocity, accent=100)


def rolling_thirds(bar, center, velocity=88):
    """Double stops that slide from the minor to the major third, then rock between the
    chord's third and fifth and its fifth and octave."""
    root = near(Chord(bar.chords).root, center)
    bar.r(0, [root + 3, root + 7], 0.25, 70)
    bar.r(0.25, [root + 4, root + 7], 0.25, velocity)
    bar.r(0.5, [root + 4, root + 7], 0.5, velocity)
    bar.r(1, [root + 7, root + 12], 0.5, velocity + 12)
    bar.r(1.5, [root + 4, root + 7], 0.5, velocity)


def lesson1():
    p = Piece("2/4", "C major", "part A quarter-note triads over half-note roots (C F G Am), "
              "part C the same chords in driving eighths over root and fifth")

    def a(bar, k):
        if k == 7:
            chords(bar, "r", "x-", 1, "E4")
        else:
            chords(bar, "r", "xX", 1, "E4", velocity=84, accent=98)
        figure(bar, "l", "x-", 1, [0], "F2")

    def c(bar, k):
        if k == 7:
            chords(bar, "r", "x-", 1, "E4")
            figure(bar, "l", "x-", 1, [0], "F2")
        else:
            chords(bar, "r", "xxXx", 0.5, "E4", velocity=82, accent=98)
            figure(bar, "l", "xx", 1, [0, 7], "F2")

    p.part_a = p.bars("C | F | G | C | Am | F | G | C", a)
    p.part_c = p.bars("Am | F | C | G | Am | F | G | C", c)
    return p


def lesson2():
    p = Piece("2/4", "G major", "part A the rock'n'roll neighbour-chord riff answered by a sixth "
              "over root-and-octave eighths (I IV V), part C sustained triads pushed on the last eighth into the next chord")

    def a(bar, k):
        if k % 2 == 0 or k == 7:
            neighbour_riff(bar, "F#4")
        else:
            root = near(Chord(bar.chords).root, "F#4")
            bar.r(0, [root, root + 4, root + 7], 1, 100)
            bar.r(1, root + 7, 0.5, 84)
            bar.r(1.5, root + 9, 0.5, 84)
        figure(bar, "l", "xxxx", 0.5, [0, 0, 12, 0], "C2", velocity=78)

    prog_c = ["Em", "C", "G", "D", "Em", "C", "D", "D"]

    def c(bar, k):
        if k < 7:
            chords(bar, "r", "x--", 0.5, "G4", velocity=88)
            bar.r(1.5, close(prog_c[k + 1], "G4"), 0.5, 104)
        else:
            chords(bar, "r", "x-Xx", 0.5, "G4", velocity=88, accent=104)
        figure(bar, "l", "xxxx", 0.5, [0, 12, 0, 12], "C2", velocity=78)

    p.part_a = p.bars("G | G | C | G | D | C | G | D", a)
    p.part_c = p.bars(" | ".join(prog_c), c)
    return p


def lesson3():
    p = Piece("2/4", "A major", "a 12-bar rock'n'roll: part A pumping eighth triads, the neighbour "
              "chord and a bent-note fill over the root-fifth-sixth left hand, part C stop-time breaks, rolling double stops and a turnaround")

    def a(bar, k):
        if bar.chords == "E7":
            chords(bar, "r", "xxXx", 0.5, "A4", size=4, velocity=84, accent=100)
        elif k % 4 == 3:
            chords(bar, "r", "x-", 0.5, "A4", velocity=100)
            bar.line("r", "1:C5:0.25:70 1.25:C#5:0.25 1.5:E5:0.5", shift=-7 if bar.chords == "E" else 0)
        elif k % 2 == 1:
            neighbour_riff(bar, "A4", velocity=84)
        else:
            chords(bar, "r", "xxXx", 0.5, "A4", velocity=84, accent=100)
        figure(bar, "l", "xxxx", 0.5, [0, 7, 9, 7], "C2")

    breaks = [
        "1:C5:0.25:70 1.25:C#5:0.25 1.5:E5:0.5",
        "1:A4:0.5 1.5:C5:0.25:70 1.75:C#5:0.25",
        "1:E5:0.5 1.5:C#5:0.5",
    ]

    def c(bar, k):
        if k < 3:
            bar.r(0, close("A", "A4"), 1, 106)
            bar.line("r", breaks[k])
            bar.l(0, "A1+A2", 1, 100)
            return
        if k == 11:
            bar.line("r", "0:G#4+B4+E5:0.5:100 0.5:G4+C#5:0.5 1:F#4+C5:0.5 1.5:F4+B4:0.5")
            bar.line("l", "0:E2:0.5 0.5:E2+B2:0.5 1:E2+B2:0.5 1.5:E2+D3:0.5")
            return
        if k == 8:
            bar.r(0, close("E", "A4"), 0.5, 104)
            bar.line("r", "0.5:B4:0.5 1:G4:0.25:70 1.25:G#4:0.25 1.5:B4:0.5")
        else:
            rolling_thirds(bar, "E4" if bar.chords != "D" else "D4")
        figure(bar, "l", "xxxx", 0.5, [0, 7, 9, 7], "C2")

    p.part_a = p.bars("A | A | A | A | D | D | A | A | E | D | A | E7", a)
    p.part_c = p.bars("A | A | A | A7 | D | D | A | A | E | D | A | E7", c)
    return p


def lesson4():
    p = Piece("4/4", "D major", "part A triads in a 3-3-2 push over pumping octaves (I V vi IV), "
              "part C a melody over root-fifth-octave eighths (vi IV I V)")

    def a(bar, k):
        if k in (3, 7):
            chords(bar, "r", "x--x--x.", 0.5, "F#4", velocity=86, accent=102)
        else:
            chords(bar, "r", "X--x--x-", 0.5, "F#4", velocity=88, accent=102)
        figure(bar, "l", "XxxxXxxx", 0.5, [0, 12], "C2", velocity=74, accent=84)

    melody = [
        "0:F#4:1 1:B4:1 2:A4:1.5 3.5:F#4:0.5",
        "0:G4:1.5 1.5:B4:0.5 2:D5:2",
        "0:A4:1 1:F#4:0.5 1.5:A4:0.5 2:D5:1 3:C#5:1",
        "0:A4:3 3:E4:1",
        "0:F#4:0.5 0.5:B4:0.5 1:D5:1 2:C#5:1 3:B4:1",
        "0:B4:1.5 1.5:A4:0.5 2:G4:1 3:B4:1",
        "0:G4:1 1:B4:1 2:E5:1.5 3.5:D5:0.5",
        "0:C#5:1.5 1.5:E5:0.5 2:A4:1.5",
    ]

    def c(bar, k):
        bar.line("r", melody[k])
        figure(bar, "l", "xxxxxxxx", 0.5, [0, 7, 12, 7], "C2", velocity=76)

    p.part_a = p.bars("D | A | Bm | G | D | A | G | A", a)
    p.part_c = p.bars("Bm | G | D | A | Bm | G | Em | A", c)
    return p


def lesson5():
    p = Piece("6/8", "E minor", "a rock ballad: part A right-hand arpeggios over root and fifth in dotted "
              "quarters, part C a song line in quarter-eighth steps over a flowing left hand")

    def arpeggio(bar, hand, center, order, velocity):
        def voice(i, t, symbol):
            ch = Chord(symbol)
            top = ch.seventh if ch.seventh is not None else 12
            tones = spread(symbol, center, [0, ch.third, ch.fifth, top])
            return tones[order[i % len(order)]]
        hits(bar, hand, "xxxxxx", 1, voice, velocity=velocity)

    def a(bar, k):
        arpeggio(bar, "r", "A4", [0, 1, 2, 3, 2, 1], 78)
        figure(bar, "l", "x--x--", 1, [(0, 12), 7], "C2", velocity=80)

    melody = [
        "0:E5:2 2:D5:1 3:C5:2 5:B4:1",
        "0:B4:3 3:D5:2 5:B4:1",
        "0:C5:2 2:B4:1 3:A4:2 5:C5:1",
        "0:B4:3 3:G4:2 5:A4:1",
        "0:G4:2 2:A4:1 3:C5:2 5:E5:1",
        "0:D5:2 2:C5:1 3:B4:2 5:D5:1",
        "0:D#5:3 3:F#5:2 5:E5:1",
        "0:D#5:2 2:C5:1 3:B4:3",
    ]

    def c(bar, k):
        bar.line("r", melody[k], velocity=92)
        third = Chord(bar.chords).third
        figure(bar, "l", "xxxxxx", 1, [0, 7, 12, 12 + third, 12, 7], "C2", velocity=70)

    p.part_a = p.bars("Em | C | G | D | Em | C | Am | B7", a)
    p.part_c = p.bars("C | G | Am | Em | C | G | B7 | B7", c)
    return p


def lesson6():
    p = Piece("2/4", "A minor", "hard rock: part A power chords in a 3-3-2 of sixteenths over a galloping "
              "octave bass (i bVI bVII), part C a pentatonic riff in both hands moved over the chords")

    def a(bar, k):
        if k in (3, 7):
            hits(bar, "r", "x-x-x-xx", 0.25, power_at(76), velocity=92, accent=108)
        elif k == 11:
            bar.line("r", "0:E5:0.25 0.25:D5:0.25 0.5:C5:0.25 0.75:B4:0.25 1:A4:0.25 1.25:G#4:0.25 1.5:E4:0.5")
        else:
            hits(bar, "r", "X--x--x-", 0.25, power_at(76), velocity=92, accent=108)
        figure(bar, "l", "X-xxx-xx", 0.25, [(0, 12)], "E1", velocity=78, accent=90)

    riff = ["0:A2:0.5 0.5:C3:0.25 0.75:A2:0.25 1:D3:0.5 1.5:D#3:0.25 1.75:E3:0.25",
            "0:G3:0.25 0.25:E3:0.25 0.5:D3:0.5 1:C3:0.25 1.25:A2:0.25 1.5:A2:0.5"]
    shift = {"Am": 0, "F": -4, "G": -2}

    def c(bar, k):
        if bar.chords in shift:
            line = riff[k % 2]
            bar.line("l", line, shift=shift[bar.chords], velocity=84)
            bar.line("r", line, shift=shift[bar.chords] + 24, velocity=92)
        elif bar.chords == "E":
            hits(bar, "r", "X--x--x-", 0.25, power_at(76), velocity=92, accent=108)
            figure(bar, "l", "X-xxx-xx", 0.25, [(0, 12)], "E1", velocity=78, accent=90)
        else:
            bar.r(0, power("E", 76), 0.5, 108)
            bar.line("r", "0.5:B4:0.25 0.75:D5:0.25 1:E5:0.25 1.25:D5:0.25 1.5:B4:0.5")
            bar.line("l", "0:E1+E2:0.5:96 0.5:E2:0.25 0.75:F2:0.25 1:F#2:0.25 1.25:G2:0.25 1.5:G#2:0.5")

    p.part_a = p.bars("Am | Am | F | G | Am | Am | F | G | Dm | F | E | E", a)
    p.part_c = p.bars("Am | Am | F | G | Am | Am | F | G | F | G | E | E7", c)
    return p


def lesson7():
    p = Piece("6/8", "F major", "triplet rock'n'roll: part A pounding triplet chords that break into "
              "a line every other measure over a long-short walking bass, part C blues licks against the same left hand", flats=True)

    def lh(bar):
        figure(bar, "l", "x-xx-x", 1, [0, 0, 7, 9], "C2", velocity=82)

    def a(bar, k):
        if k % 2 == 1 and k != 7:
            chords(bar, "r", "Xxx", 1, "B4", velocity=82, accent=100)
            top = close(bar.chords, "B4")
            bar.r(3, top[2] + (2 if k % 4 == 1 else 0), 1, 96)
            bar.r(4, top[1] + 12 if top[1] + 12 < 82 else top[2], 1, 88)
            bar.r(5, top[2], 1, 84)
        else:
            chords(bar, "r", "XxxXxx", 1, "B4", velocity=82, accent=100)
        lh(bar)

    licks = [
        "0:Bb4+D5+F5:1:104 1:D5+F5:1 2:D5+F5:1 3:C5+F5:1:100 4:D5+F5:1 5:D5+F5:1",
        "0:F5:1 1:D5:1 2:Bb4:1 3:Ab4:1 4:F4:1 5:D4:1",
        "0:Ab4:0.5:70 0.5:A4:0.5 1:C5:1 2:F5:1 3:Eb5:1 4:C5:1 5:A4:1",
        "0:F4+A4+C5:1:104 1:A4+C5:1 2:A4+C5:1 3:A4+C5+F5:2:104",
        "0:E5+G5:1:100 1:E5+G5:1 2:E5+G5:1 3:Eb5+G5:1 4:D5+G5:1 5:C5+G5:1",
        "0:F5:1 1:D5:1 2:Bb4:1 3:D5:1 4:F5:1 5:Ab5:1",
        "0:A5:1:104 1:F5:1 2:C5:1 3:Eb5:0.5:70 3.5:E5:0.5 4:C5:1 5:A4:1",
        "0:G4+Bb4+C5+E5:3:104 3:Bb4+C5+E5:1 4:G4+C5:2",
    ]

    def c(bar, k):
        bar.line("r", licks[k])
        lh(bar)

    p.part_a = p.bars("F | F | Bb | F | C | Bb | F | C", a)
    p.part_c = p.bars("Bb | Bb | F | F | C | Bb | F | C7", c)
    return p


def lesson8():
    p = Piece("2/4", "D minor", "part A a sixteenth-note pedal riff under the chords' top note over "
              "octave roots (i bVI bVII), part C the tune in right-hand octaves over driving eighths", flats=True)

    def pedal_riff(bar):
        def voice(i, t, symbol):
            ch = Chord(symbol)
            top = min((near((ch.root + x) % 12, 74) for x in (0, ch.third, ch.fifth)), key=lambda n: abs(n - 74))
            inner = [n for n in close(symbol, 67) if n < top][-2:]
            return [inner[0], top, inner[-1], top][i % 4]
        hits(bar, "r", "XxxxXxxx", 0.25, voice, velocity=78, accent=92)

    def a(bar, k):
        pedal_riff(bar)
        figure(bar, "l", "x-xx", 0.5, [(0, 12), 0, 12], "C2", velocity=82)

    tune = [
        "0:D5:0.75 0.75:F5:0.75 1.5:D5:0.5",
        "0:E5:0.75 0.75:G5:0.75 1.5:E5:0.5",
        "0:F5:1 1:E5:0.5 1.5:D5:0.5",
        "0:A4:1.5 1.5:C5:0.5",
        "0:D5:0.75 0.75:Bb4:0.75 1.5:G4:0.5",
        "0:F5:0.75 0.75:D5:0.75 1.5:Bb4:0.5",
        "0:C#5:1 1:E5:0.5 1.5:G5:0.5",
        "0:A4:2",
    ]

    def c(bar, k):
        in_octaves(bar, tune[k], 94, 84)
        figure(bar, "l", "xxxx", 0.5, [(0, 12)], "E1", velocity=80)

    p.part_a = p.bars("Dm | Bb | C | Dm | Dm | Bb | Gm | A", a)
    p.part_c = p.bars("Bb | C | Dm | Dm | Gm | Bb | A7 | A", c)
    return p


def lesson9():
    p = Piece("2/4", "E major", "a 12-bar with the quick change: part A a shaking right hand and rolling "
              "double stops over a walking boogie, up and down the chord, part C pounding eighth-note triplets and a turnaround")

    prog = "E | A | E | E | A | A | E | E | B7 | A | E | B7".split(" | ")
    going_down = set()
    for k in range(1, len(prog)):
        if prog[k] == prog[k - 1] and k - 1 not in going_down:
            going_down.add(k)

    def walk(bar, k):
        """Up the chord from its root; in the second measure of a chord, down from its seventh."""
        figure(bar, "l", "xxxx", 0.5, [10, 9, 7, 4] if k in going_down else [0, 4, 7, 9], "C2", velocity=80)

    def shake(bar):
        def voice(i, t, symbol):
            tones = close(symbol, "B4")
            return tones[:2] if i % 2 == 0 else tones[2] + 12 if tones[2] + 12 < 84 else tones[2]
        hits(bar, "r", "XxxxXxxx", 0.25, voice, velocity=80, accent=96)

    def a(bar, k):
        if k % 2 == 1:
            rolling_thirds(bar, "E4" if Chord(bar.chords).root in (4, 11) else "A4")
        else:
            shake(bar)
        walk(bar, k)

    def c(bar, k):
        if k == 11:
            bar.line("r", "0:B4+D#5+F#5+A5:1:104 1:A4:1/3 1+1/3:A#4:1/3 1+2/3:B4:1/3")
            bar.line("l", "0:B1+B2:1:100 1:B2:0.5 1.5:A2:0.5")
            return
        step = "1/3"
        chords(bar, "r", "Xxxxxx", step, "G#4", size=3, velocity=80, accent=100)
        walk(bar, k)

    p.part_a = p.bars(" | ".join(prog), a)
    p.part_c = p.bars(" | ".join(prog), c)
    return p


def lesson10():
    p = Piece("12/8", "C minor", "a heavy shuffle: part A backbeat chords over a boogie of fifths and "
              "sixths, part C a blues-scale solo in triplets over the same left hand", flats=True)

    def boogie(bar, k):
        """Root and fifth, sixth, seventh, sixth: one a beat, long-short; the minor sixth
        under a minor chord."""
        sixth = 8 if Chord(bar.chords).third == 3 else 9
        intervals = [(0, 7), (0, 7), (0, sixth), (0, sixth), (0, 10), (0, 10), (0, sixth), (0, sixth)]
        figure(bar, "l", "x-xx-xx-xx-x", 1, intervals, "C2", velocity=82)

    def a(bar, k):
        if k == 7:
            bar.line("r", "3:B3+D4+G4:3:106 6:G4:1 7:Ab4:1 8:A4:1 9:B4+D5+G5:2:108")
        else:
            chords(bar, "r", "...X--...X-x", 1, "G4", velocity=90, accent=106)
        boogie(bar, k)

    solo = [
        "0:C5:2 2:Eb5:1 3:C5:1 4:Bb4:1 5:G4:1 6:Ab4:3 9:G4:2 11:Eb4:1",
        "0:F4:2 2:F4:1 3:Ab4:2 5:Bb4:1 6:C5:3 9:Bb4:2 11:Ab4:1",
        "0:G4:1 1:C5:1 2:Eb5:1 3:F5:1 4:Gb5:1 5:F5:1 6:Eb5:3 9:C5:2 11:Bb4:1",
        "0:C5:5 5:G4:1 6:Bb4:2 8:C5:1 9:Eb5:2 11:C5:1",
        "0:Eb5:2 2:C5:1 3:Ab4:2 5:C5:1 6:Eb5:1 7:F5:1 8:Eb5:1 9:C5:3",
        "0:D5:2 2:F5:1 3:Bb5:3 6:Ab5:1 7:G5:1 8:F5:1 9:D5:3",
        "0:B4+D5+G5:3:106 3:D5:1 4:F5:1 5:Ab5:1 6:G5:3 9:F5:1 10:D5:1 11:B4:1",
        "0:G4+B4+D5:3:100 3:F4+G4+B4:3 6:D4+G4+B4:6",
    ]

    def c(bar, k):
        bar.line("r", solo[k], velocity=92)
        boogie(bar, k)

    p.part_a = p.bars("Cm | Cm | Fm | Cm | Ab | Bb | Cm | G", a)
    p.part_c = p.bars("Ab | Fm | Cm | Cm | Ab | Bb | G | G7", c)
    return p


def approach(next_symbol, low):
    """The note a half step under the next chord's bass."""
    return bass(next_symbol, low) - 1


def lesson11():
    p = Piece("2/4", "B-flat major", "part A galloping triads (an eighth and two sixteenths) over octave roots "
              "that lean into each new chord, part C a melody with sixteenth pickups over broken octaves",
              flats=True)
    prog_a = ["Bb", "F", "Gm", "Eb", "Bb", "F", "Eb", "F"]

    def a(bar, k):
        hits(bar, "r", "X-xxx-xx", 0.25, lambda i, t, s: close(s, "C5"), velocity=80, accent=96)
        nxt = prog_a[(k + 1) % len(prog_a)]
        root = bass(bar.chords, "C2")
        bar.l(0, [root, root + 12], 1, 86)
        bar.l(1, root, 0.5, 76)
        bar.l(1.5, approach(nxt, "C2") if nxt != bar.chords else root + 7, 0.5, 76)

    melody = [
        "0:D5:0.75 0.75:C5:0.25 1:Bb4:0.5 1.5:G4:0.25 1.75:Bb4:0.25",
        "0:C5:1 1:A4:0.5 1.5:F4:0.25 1.75:G4:0.25",
        "0:Bb4:0.75 0.75:D5:0.75 1.5:G5:0.5",
        "0:G5:0.5 0.5:F5:0.5 1:Eb5:0.5 1.5:Bb4:0.25 1.75:C5:0.25",
        "0:D5:0.75 0.75:Eb5:0.25 1:D5:0.5 1.5:Bb4:0.5",
        "0:C5:0.5 0.5:A4:0.5 1:C5:0.5 1.5:F5:0.5",
        "0:G5:0.75 0.75:F5:0.25 1:Eb5:0.5 1.5:C5:0.5",
        "0:A4+C5+F5:1.5:100",
    ]

    def c(bar, k):
        bar.line("r", melody[k], velocity=94)
        lowest = min(n.keys[0] for n in bar.right)
        if k < 7:
            hits(bar, "r", ".x.x", 0.5, lambda i, t, s: under(s, "E4", lowest, 2), velocity=62)
        figure(bar, "l", "xxxxxxxx", 0.25, [0, 12], "C2", velocity=72)

    p.part_a = p.bars(" | ".join(prog_a), a)
    p.part_c = p.bars("Gm | F | Eb | Cm | Bb | F | Cm | F", c)
    return p


def lesson12():
    p = Piece("2/4", "G minor", "riff rock: part A a sixteenth-note left-hand riff under off-beat power "
              "chords, part C the hands trade: power chords and octaves on the beat, the riff answered high",
              flats=True)
    riff = "0:G2:0.25 0.25:G2:0.25 0.5:Bb2:0.25 0.75:G2:0.25 1:C3:0.25 1.25:G2:0.25 1.5:Db3:0.25 1.75:C3:0.25"
    riff_turn = "0:G2:0.25 0.25:G2:0.25 0.5:Bb2:0.25 0.75:C3:0.25 1:D3:0.5 1.5:F3:0.25 1.75:F#3:0.25"
    answer = "0.75:G4:0.25 1:C5:0.25 1.25:G4:0.25 1.5:Db5:0.25 1.75:C5:0.25"
    shift = {"Gm": 0, "Eb": -4, "F": -2, "Cm": 5, "D": 7}

    def a(bar, k):
        bar.line("l", riff_turn if k % 4 == 3 else riff, shift=shift[bar.chords], velocity=84)
        grid = ".x.. x.x." if k % 2 == 0 else ".x.x ..X-"
        hits(bar, "r", grid, 0.25, power_at(79), velocity=88, accent=104)

    def c(bar, k):
        if k == 7:
            bar.r(0, power("D", 79), 1, 104)
            bar.line("r", "1:F#5:0.25 1.25:A5:0.25 1.5:C6:0.25 1.75:D6:0.25")
            bar.line("l", "0:D2+D3:1:96 1:D2:0.25 1.25:D2:0.25 1.5:F#2:0.25 1.75:A2:0.25")
            return
        bar.r(0, power(bar.chords, 79), 0.75, 100)
        bar.line("r", answer, shift=shift[bar.chords], velocity=84)
        figure(bar, "l", "X-x. x-x.", 0.25, [(0, 12), 12], "C2", velocity=80)

    p.part_a = p.bars("Gm | Gm | Eb | F | Gm | Gm | Cm | D", a)
    p.part_c = p.bars("Eb | F | Gm | Gm | Eb | F | Cm | D", c)
    return p


def lesson13():
    p = Piece("2/4", "B minor", "the descending minor cadence (i bVII bVI V): part A sixteenth-note "
              "broken chords over root eighths, part C a melody in octaves over eighth-note chords")

    def broken(bar, order):
        def voice(i, t, symbol):
            ch = Chord(symbol)
            tones = spread(symbol, "D5", [0, ch.third, ch.fifth, 12])
            return tones[order[i % 8]]
        hits(bar, "r", "Xxxxxxxx", 0.25, voice, velocity=74, accent=88)

    def a(bar, k):
        broken(bar, [0, 1, 2, 3, 2, 1, 2, 1] if k < 4 else [3, 2, 1, 0, 1, 2, 3, 2] if k < 8 else [0, 2, 1, 3, 0, 2, 1, 3])
        figure(bar, "l", "xxxx", 0.5, [0, 0, 12, 0], "E2", velocity=80)

    melody = [
        "0:F#5:1 1:D5:0.5 1.5:B4:0.5",
        "0:C#5:1 1:E5:0.5 1.5:C#5:0.5",
        "0:D5:0.5 0.5:B4:0.5 1:G4:0.5 1.5:B4:0.5",
        "0:A#4:1.5 1.5:C#5:0.5",
        "0:D5:0.5 0.5:F#5:0.5 1:B5:0.75 1.75:A5:0.25",
        "0:G5:0.5 0.5:F#5:0.5 1:E5:0.5 1.5:D5:0.5",
        "0:E5:1 1:D5:0.5 1.5:C#5:0.5",
        "0:B4:0.75 0.75:A4:0.25 1:G4:0.5 1.5:F#4:0.5",
        "0:G4:0.5 0.5:B4:0.5 1:E5:1",
        "0:D5:0.5 0.5:B4:0.5 1:D5:0.5 1.5:G5:0.5",
        "0:F#5:1 1:E5:0.5 1.5:C#5:0.5",
        "0:A#4:1 1:C#5:0.5 1.5:F#5:0.5",
    ]

    def c(bar, k):
        in_octaves(bar, melody[k], 96, 82)
        figure(bar, "l", "x-xx", 0.5, [(0, 7), (0, 7), (0, 12)], "E1", velocity=78)

    p.part_a = p.bars("Bm | A | G | F# | Bm | A | G | F# | Em | G | F# | F#", a)
    p.part_c = p.bars("Bm | A | G | F# | Bm | A | Em | F# | Em | G | F# | F#7", c)
    return p


def lesson14():
    p = Piece("2/4", "E-flat mixolydian", "the flat-seven rock cadence (I bVII IV): part A syncopated "
              "sixteenth chords against offbeat octaves, part C a riff in power fifths over its own bass line", flats=True)

    def a(bar, k):
        if k % 2 == 0:
            chords(bar, "r", "x..x ..x.", 0.25, "Bb4", velocity=88, accent=104)
        else:
            chords(bar, "r", "x.x. .x.X", 0.25, "Bb4", velocity=88, accent=104)
        figure(bar, "l", "x.xx .xx.", 0.25, [(0, 12), 12, 0, (0, 12), 12], "C2", velocity=80)

    riff = "0:Eb4:0.5 0.5:Gb4:0.25 0.75:Eb4:0.25 1:Ab4:0.25 1.25:A4:0.25 1.5:Bb4:0.25 1.75:Db5:0.25"
    answer = "0:Eb5:0.5 0.5:Db5:0.25 0.75:Bb4:0.25 1:Ab4:0.5 1.5:Gb4:0.25 1.75:F4:0.25"
    shift = {"Eb": 0, "Db": -2, "Ab": 5, "Bb": 7}

    def c(bar, k):
        line = answer if k % 2 else riff
        if k == 7:
            bar.line("r", "0:Eb4+Bb4+Eb5:1.5:108")
            bar.line("l", "0:Eb2+Eb3:1.5:100")
            return
        bar.line("r", line, shift=shift[bar.chords], velocity=92)
        bar.line("r", line, shift=shift[bar.chords] + 7, velocity=84)
        bar.line("l", line, shift=shift[bar.chords] - 24, velocity=84)

    p.part_a = p.bars("Eb | Db | Ab | Eb | Eb | Db | Ab | Bb", a)
    p.part_c = p.bars("Eb | Eb | Db | Db | Ab | Ab | Bb | Eb", c)
    return p


def lesson15():
    p = Piece("2/4", "F-sharp minor", "progressive rock: part A arpeggios in sixteenths up an octave and a half and back over a "
              "moving bass, part C unison runs in 3+3+2 accents across both hands")

    def arps(bar):
        def voice(i, t, symbol):
            ch = Chord(symbol)
            tones = close(symbol, "F#4", intervals=[0, ch.third, ch.fifth])
            ladder = tones + [n + 12 for n in tones] + [tones[0] + 24]
            return ladder[[0, 1, 2, 3, 4, 5, 4, 2][i % 8]]
        hits(bar, "r", "Xxxxxxxx", 0.25, voice, velocity=76, accent=90)

    def a(bar, k):
        arps(bar)
        figure(bar, "l", "x--x--x-", 0.25, [(0, 12), 7, 10 if bar.chords == "C#7" else 12], "C2", velocity=82)

    runs = [
        "0:F#4:0.25 0.25:G#4:0.25 0.5:A4:0.25 0.75:C#5:0.25 1:B4:0.25 1.25:A4:0.25 1.5:G#4:0.25 1.75:E4:0.25",
        "0:F#4:0.25 0.25:A4:0.25 0.5:D5:0.25 0.75:C#5:0.25 1:A4:0.25 1.25:F#4:0.25 1.5:E4:0.25 1.75:D4:0.25",
        "0:C#4:0.25 0.25:E4:0.25 0.5:A4:0.25 0.75:G#4:0.25 1:E4:0.25 1.25:C#4:0.25 1.5:E4:0.25 1.75:A4:0.25",
        "0:B4:0.25 0.25:G#4:0.25 0.5:E4:0.25 0.75:B4:0.25 1:G#4:0.25 1.25:E4:0.25 1.5:G#4:0.25 1.75:B4:0.25",
        "0:C#5:0.25 0.25:A4:0.25 0.5:F#4:0.25 0.75:C#5:0.25 1:A4:0.25 1.25:F#4:0.25 1.5:G#4:0.25 1.75:A4:0.25",
        "0:B4:0.25 0.25:F#4:0.25 0.5:D4:0.25 0.75:B4:0.25 1:F#4:0.25 1.25:D4:0.25 1.5:E4:0.25 1.75:F#4:0.25",
        "0:D5:0.25 0.25:B4:0.25 0.5:F#4:0.25 0.75:D5:0.25 1:B4:0.25 1.25:F#4:0.25 1.5:G#4:0.25 1.75:A4:0.25",
        "0:G#4:0.25 0.25:B4:0.25 0.5:E#4:0.25 0.75:G#4:0.25 1:C#5:0.5:104",
    ]

    def c(bar, k):
        line = runs[k]
        tokens = line.split()
        accented = []
        for i, token in enumerate(tokens):
            start, pitch, length = token.split(":")[:3]
            v = 104 if i in (0, 3, 6) else 82
            accented.append(f"{start}:{pitch}:{length}:{v}")
        text = " ".join(accented)
        bar.line("r", text, shift=12)
        bar.line("l", text, shift=-12)

    p.part_a = p.bars("F#m | D | A | E | F#m | D | Bm | C#7", a)
    p.part_c = p.bars("F#m | D | A | E | F#m | Bm | D E | C#", c)
    return p


LESSONS = {k: globals()[f"lesson{k}"] for k in range(1, 16)}
