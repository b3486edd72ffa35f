"""Rock: driving eighths, root-fifth and octave left hands, triads and power chords over
I-IV-V, bVII and minor rock progressions."""

from harmony import Chord, bass, close, near, spread
from score import Piece, beats, hits, key_of
from textures import chords, figure, in_octaves, under


def power(symbol, center):
    """Root, fifth and octave, the root nearest a fifth under `center`."""
    root = near(Chord(symbol).root, (center if isinstance(center, int) else 0) - 7)
    return [root, root + 7, root + 12]


def power_at(center):
    return lambda i, t, symbol: power(symbol, center)


def rolling_thirds(bar, center, velocity=88):
    """Double stops that slide from the minor to the major third, then rock between the
    chord's third and fifth and its fifth and octave."""
    root = near(Chord(bar.chords).root, center)
    bar.r(0, [root + 3, root + 7], 0.25, 70)
    bar.r(0.25, [root + 4, root + 7], 0.25, velocity)
    bar.r(0.5, [root + 4, root + 7], 0.5, velocity)
    bar.r(1, [root + 7, root + 12], 0.5, velocity + 12)
    bar.r(1.5, [root + 4, root + 7], 0.5, velocity)


def fifths(symbol, center):
    """Root and fifth, their middle nearest `center`: the two-key power chord."""
    return spread(symbol, center, [0, 7])


def lesson1():
    p = Piece("2/4", "C major", "part A right-hand fifths with the left hand's root and fifth, both on every "
              "beat (C F G Am), part C a tune in quarters, halves and a few eighths over half-note roots")

    def a(bar, k):
        if k == 7:
            bar.r(0, fifths(bar.chords, "E4"), 2, 96)
            bar.l(0, bass(bar.chords, "F2"), 2, 88)
            return
        hits(bar, "r", "Xx", 1, lambda i, t, s: fifths(s, "E4"), velocity=84, accent=96)
        figure(bar, "l", "xx", 1, [0, 7], "F2")

    tune = ["0:E4:1 1:A4:1", "0:A4:1 1:G4:0.5 1.5:F4:0.5", "0:G4:1 1:E4:1", "0:D4:1 1:E4:0.5 1.5:D4:0.5",
            "0:C4:1 1:E4:1", "0:F4:1 1:G4:0.5 1.5:A4:0.5", "0:G4:1 1:B4:1", "0:C5:2"]

    def c(bar, k):
        bar.line("r", tune[k], velocity=92)
        figure(bar, "l", "x-", 1, [0], "F2")

    p.part_a = p.bars("C | F | G | C | Am | F | G | C", a)
    p.part_c = p.bars("Am | F | C | G | Am | F | G | C", c)
    return p


def lesson2():
    p = Piece("2/4", "G major", "part A the rock'n'roll fifth and sixth in quarters over root and fifth, hands "
              "together (I IV V), part C held fifths over half-note roots, pushed on the last eighth "
              "into the next chord")

    def a(bar, k):
        root = near(Chord(bar.chords).root, "C4")
        fifth, sixth = [root, root + 7], [root, root + 9]
        if k == 7:
            bar.r(0, fifth, 2, 96)
            bar.l(0, bass(bar.chords, "F2"), 2, 86)
            return
        hits(bar, "r", "Xx", 1, [fifth, sixth if k % 2 == 0 else fifth], velocity=84, accent=96)
        figure(bar, "l", "xx", 1, [0, 7], "F2", velocity=80)

    prog_c = ["Em", "C", "G", "D", "Em", "C", "G", "D"]

    def c(bar, k):
        if k < 7:
            bar.r(0, fifths(bar.chords, "E4"), 1.5, 88)
            bar.r(1.5, fifths(prog_c[k + 1], "E4"), 0.5, 100)
        else:
            bar.r(0, fifths(bar.chords, "E4"), 2, 88)
        figure(bar, "l", "x-", 1, [0], "F2", velocity=80)

    p.part_a = p.bars("G | G | C | G | D | C | G | D", a)
    p.part_c = p.bars(" | ".join(prog_c), c)
    return p


def lesson3():
    p = Piece("2/4", "A major", "a 12-bar rock'n'roll: part A third and fifth in quarters, the "
              "neighbour chord's fourth and sixth every other measure, over the root-fifth-sixth left hand in quarters, part C stop-time "
              "breaks answered by a two-note fill, then sixths and fifths in eighths and a turnaround")

    def a(bar, k):
        root = near(Chord(bar.chords).root, "C#4")
        home, lifted = [root + 4, root + 7], [root + 5, root + 9]
        if k == 11:
            bar.r(0, close("E7", "C#4", size=4), 2, 96)
            bar.l(0, bass("E", "F2"), 2, 86)
            return
        hits(bar, "r", "Xx", 1, [home, lifted if k % 2 == 1 else home], velocity=84, accent=98)
        figure(bar, "l", "xx", 1, [0, 7] if k % 2 == 0 else [9, 7], "F2", velocity=80)

    fills = ["1:C4:0.5 1.5:C#4:0.5", "1:E4:0.5 1.5:C#4:0.5", "1:C4:0.5 1.5:A3:0.5"]

    def c(bar, k):
        root = near(Chord(bar.chords).root, "C#4")
        if k < 3:
            bar.r(0, [root, root + 4, root + 7], 1, 104)
            bar.line("r", fills[k], velocity=88)
            bar.l(0, bass(bar.chords, "F2"), 1, 96)
            return
        if k == 11:
            bar.line("r", "0:G#3+B3+E4:1:100 1:G#3+D4:1:88")
            bar.line("l", "0:E3:1 1:B2:1")
            return
        fifth, sixth = [root, root + 7], [root, root + 9]
        hits(bar, "r", "x-Xx", 0.5, [fifth, sixth, fifth], velocity=82, accent=96)
        figure(bar, "l", "xx", 1, [0, 7], "F2", velocity=80)

    p.part_a = p.bars("A | A | A | A | D | D | A | A | E | D | A | E7", a)
    p.part_c = p.bars("A | A | A | A7 | D | D | A | A | E | D | A | E7", c)
    return p


def lesson4():
    p = Piece("4/4", "D major", "part A triads in a 3-3-2 push, the left hand's root pushed with them "
              "and pumping into the next measure (I V vi IV), part C a melody over root, fifth and octave in quarters (vi IV I V)")

    def a(bar, k):
        if k in (3, 7):
            chords(bar, "r", "x--x--x.", 0.5, "F#4", velocity=86, accent=102)
        else:
            chords(bar, "r", "X--x--x-", 0.5, "F#4", velocity=88, accent=102)
        figure(bar, "l", "X--x--xx", 0.5, [(0, 12), 0, 0, 12], "C2", velocity=76, accent=86)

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
        figure(bar, "l", "xxxx", 1, [0, 7, 12, 7], "C2", velocity=76)

    p.part_a = p.bars("D | A | Bm | G | D | A | G | A", a)
    p.part_c = p.bars("Bm | G | D | A | Bm | G | Em | A", c)
    return p


def lesson5():
    p = Piece("6/8", "E minor", "a rock ballad: part A the chord on the beat and an arpeggio down it in "
              "eighths over root and fifth, then the octave, in dotted quarters, part C a song line in quarter-eighth steps over "
              "root and fifth together, then the octave")

    def a(bar, k):
        ch = Chord(bar.chords)
        top = ch.seventh if ch.seventh is not None else 12
        tones = spread(bar.chords, "A4", [0, ch.third, ch.fifth, top])
        bar.r(0, tones[:3], 3, 92)
        for i, n in enumerate([tones[3], tones[2], tones[1]]):
            bar.r(3 + i, n, 1, 80)
        figure(bar, "l", "x--x--", 1, [(0, 7), 12], "E2", velocity=80)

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
        figure(bar, "l", "x--x--", 1, [(0, 7), 12], "E2", velocity=72)

    p.part_a = p.bars("Em | C | G | D | Em | C | Am | B7", a)
    p.part_c = p.bars("C | G | Am | Em | C | G | B7 | B7", c)
    return p


def lesson6():
    p = Piece("2/4", "A minor", "hard rock: part A power chords, a quarter and two eighths, over eighth-note "
              "roots (i bVI bVII), part C a pentatonic riff in the left hand, moved over the chords, under "
              "power chords on the beat or pushed on its last eighth")

    def a(bar, k):
        if k == 11:
            bar.line("r", "0:E4:0.5 0.5:D4:0.5 1:B3:0.5 1.5:G#3:0.5", velocity=92)
        elif k % 4 == 3:
            hits(bar, "r", "x-X-", 0.5, power_at(67), velocity=92, accent=106)
        else:
            hits(bar, "r", "X-xx", 0.5, power_at(67), velocity=92, accent=106)
        figure(bar, "l", "Xxxx", 0.5, [0], "E2", velocity=78, accent=90)

    riff = ["0:A2:0.5 0.5:C3:0.5 1:D3:0.5 1.5:D#3:0.25 1.75:E3:0.25",
            "0:G3:0.5 0.5:E3:0.5 1:D3:0.5 1.5:C3:0.5"]
    shift = {"Am": 0, "F": -4, "G": -2}

    def c(bar, k):
        if bar.chords in shift:
            bar.line("l", riff[k % 2], shift=shift[bar.chords], velocity=86)
            hits(bar, "r", "X-x-" if k % 2 == 0 else "X--x", 0.5, lambda i, t, s: fifths(s, "A4"), velocity=88, accent=100)
        elif k == 10:
            hits(bar, "r", "X-xx", 0.5, power_at(67), velocity=92, accent=106)
            figure(bar, "l", "Xxxx", 0.5, [0], "E2", velocity=78, accent=90)
        else:
            bar.r(0, power("E", 67), 1, 108)
            bar.line("r", "1:D4:0.5 1.5:G#3:0.5")
            bar.line("l", "0:E2:1:96 1:F#2:0.5 1.5:G#2:0.5")

    p.part_a = p.bars("Am | Am | F | G | Am | Am | F | G | Dm | F | E | E", a)
    p.part_c = p.bars("Am | Am | F | G | Am | Am | F | G | F | G | E | E7", c)
    return p


def lesson7():
    p = Piece("6/8", "F major", "triplet rock'n'roll: part A chords on the beat that break into a line "
              "every other measure over a long-short walking bass, part C long-short licks and double "
              "stops against the same left hand", flats=True)

    def lh(bar):
        figure(bar, "l", "x-xx-x", 1, [0, 0, 7, 9], "C2", velocity=82)

    breaks = {1: "3:G5:2:92 5:F5:1:84", 3: "3:F5:2:92 5:C5:1:84", 5: "3:F5:2:92 5:D5:1:84"}

    def a(bar, k):
        if k in breaks:
            bar.r(0, close(bar.chords, "B4"), 3, 100)
            bar.line("r", breaks[k])
        else:
            chords(bar, "r", "X--x--", 1, "B4", velocity=84, accent=100)
        lh(bar)

    licks = [
        "0:Bb4+D5+F5:2:104 2:D5+F5:1 3:C5+F5:2:100 5:D5+F5:1",
        "0:F5:2 2:D5:1 3:Bb4:2 5:Ab4:1",
        "0:Ab4:1:70 1:A4:1 2:C5:1 3:F5:3",
        "0:F4+A4+C5:2:104 2:A4+C5:1 3:A4+C5+F5:3:104",
        "1:E5+G5:1:100 2:E5+G5:1 3:Eb5+G5:1 4:D5+G5:2",
        "0:F5:2 2:D5:1 3:Bb4:2 5:D5:1",
        "0:A5:2:104 2:F5:1 3:C5:2 5:A4:1",
        "0:G4+Bb4+C5+E5:3:104 3:G4+C5:3",
    ]

    def c(bar, k):
        bar.line("r", licks[k])
        lh(bar)

    p.part_a = p.bars("F | F | Bb | F | C | Bb | F | C", a)
    p.part_c = p.bars("Bb | Bb | F | F | C | Bb | F | C7", c)
    return p


def lesson8():
    p = Piece("2/4", "D minor", "part A a pedal riff: the chord, then its top note repeated over the inner "
              "voice in eighths with a sixteenth turn, over octave roots (i bVI bVII), part C the tune in "
              "right-hand octaves over driving eighths, root and fifth on each beat", flats=True)

    def pedal_riff(bar):
        def voice(i, t, symbol):
            ch = Chord(symbol)
            top = min((near((ch.root + x) % 12, 74) for x in (0, ch.third, ch.fifth)), key=lambda n: abs(n - 74))
            inner = [n for n in close(symbol, 67) if n < top][-2:]
            return [inner + [top], top, inner + [top], inner[-1], top][i % 5]
        hits(bar, "r", "X-x-X-xx", 0.25, voice, velocity=80, accent=94)

    def a(bar, k):
        if k == 7:
            bar.r(0, close("A", 67) + [near(1, 74)], 1, 96)
            bar.line("r", "1:E5:0.5 1.5:C#5:0.25 1.75:E5:0.25")
        else:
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
        figure(bar, "l", "xxxx", 0.5, [(0, 7), 0], "C2", velocity=80)

    p.part_a = p.bars("Dm | Bb | C | Dm | Dm | Bb | Gm | A", a)
    p.part_c = p.bars("Bb | C | Dm | Dm | Gm | Bb | A7 | A", c)
    return p


def lesson9():
    p = Piece("2/4", "E major", "a 12-bar with the quick change over a walking boogie, up and down the "
              "chord in eighths: part A the chord on the beat and pushed on the last eighth, a shaking "
              "right hand at the end of each line, part C a chord on the beat and a triplet of chords "
              "against the walking eighths, rolling double stops and a turnaround in triplets")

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
        hits(bar, "r", "XxXx", 0.5, voice, velocity=80, accent=96)

    def a(bar, k):
        if k % 4 == 3:
            shake(bar)
        else:
            chords(bar, "r", "X..x", 0.5, "B4", velocity=84, accent=98)
        walk(bar, k)

    def c(bar, k):
        if k == 11:
            bar.line("r", "0:B4+D#5+F#5+A5:1:104 1:A4:1/3 1+1/3:A#4:1/3 1+2/3:B4:1/3")
            bar.line("l", "0:B1+B2:1:100 1:B2:0.5 1.5:A2:0.5")
            return
        if k % 2 == 1:
            rolling_thirds(bar, "E4" if Chord(bar.chords).root in (4, 11) else "A4")
        else:
            chords(bar, "r", "x", 1, "G#4", velocity=98)
            chords(bar, "r", "xxx", "1/3", "G#4", start=1, velocity=80)
        walk(bar, k)

    p.part_a = p.bars(" | ".join(prog), a)
    p.part_c = p.bars(" | ".join(prog), c)
    return p


def lesson10():
    p = Piece("12/8", "C minor", "a heavy shuffle: part A backbeat chords, long-short with a pickup, over a boogie of "
              "fifths and sixths, part C a blues-scale solo in triplets, pushed across the beat, over the same left hand", flats=True)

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
            chords(bar, "r", "..xX-x..xX-x", 1, "G4", velocity=84, accent=106)
        boogie(bar, k)

    solo = [
        "0:C5:2 2:Eb5:3 5:C5:1 6:Ab4:1 7:Bb4:1 8:C5:3 11:Eb5:1",
        "0:F5:1 1:Eb5:1 2:C5:3 5:Eb5:1 6:C5:1 7:Ab4:1 8:F4:3 11:Ab4:1",
        "0:G4:1 1:C5:1 2:Eb5:1 3:F5:1 4:Gb5:1 5:F5:1 6:Eb5:2 8:C5:2 10:Bb4:1 11:C5:1",
        "0:Eb5:1 1:C5:1 2:Bb4:3 5:G4:1 6:Bb4:1 7:C5:1 8:Eb5:3 11:F5:1",
        "0:Eb5:1 1:F5:1 2:Eb5:3 5:C5:1 6:Eb5:1 7:F5:1 8:Eb5:2 10:C5:2",
        "0:D5:1 1:F5:1 2:Bb5:3 5:Ab5:1 6:G5:1 7:F5:1 8:D5:3 11:F5:1",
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
              "that lean into each new chord, part C a melody with sixteenth pickups over broken octaves in a gallop",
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
        figure(bar, "l", "xx-xx-xx", 0.25, [0, 12], "C2", velocity=72)

    p.part_a = p.bars(" | ".join(prog_a), a)
    p.part_c = p.bars("Gm | F | Eb | Cm | Bb | F | Cm | F", c)
    return p


def lesson12():
    p = Piece("2/4", "G minor", "riff rock: part A a sixteenth-note left-hand riff, its first note in octaves, under "
              "power chords struck mostly off the beat, part C the hands trade: power chords and octaves on the beat, the riff answered high",
              flats=True)
    riff = "0:G2+G3:0.25 0.25:G2:0.25 0.5:Bb2:0.25 0.75:G2:0.25 1:C3:0.5 1.5:Db3:0.25 1.75:C3:0.25"
    riff_turn = "0:G2+G3:0.25 0.25:G2:0.25 0.5:Bb2:0.25 0.75:C3:0.25 1:D3:0.5 1.5:F3:0.25 1.75:F#3:0.25"
    answer = "0.75:G4:0.25 1:C5:0.25 1.25:G4:0.25 1.5:Db5:0.25 1.75:C5:0.25"
    shift = {"Gm": 0, "Eb": -4, "F": -2, "Cm": 5, "D": 7}

    def a(bar, k):
        bar.line("l", riff_turn if k % 4 == 3 else riff, shift=shift[bar.chords], velocity=84)
        grid = ".x.x x.x." if k % 2 == 0 else ".x.x ..X-"
        hits(bar, "r", grid, 0.25, power_at(70), velocity=88, accent=104)

    def c(bar, k):
        if k == 7:
            bar.r(0, power("D", 70), 1, 104)
            bar.line("r", "1:F#4:0.25 1.25:A4:0.25 1.5:C5:0.25 1.75:D5:0.25")
            bar.line("l", "0:D2+D3:1:96 1:D2:0.25 1.25:D2:0.25 1.5:F#2:0.25 1.75:A2:0.25")
            return
        bar.r(0, power(bar.chords, 70), 0.75, 100)
        bar.line("r", answer, shift=shift[bar.chords], velocity=84)
        figure(bar, "l", "X-x. x-x.", 0.25, [(0, 12), 12], "C2", velocity=80)

    p.part_a = p.bars("Gm | Gm | Eb | F | Gm | Gm | Cm | D", a)
    p.part_c = p.bars("Eb | F | Gm | Gm | Eb | F | Cm | D", c)
    return p


def lesson13():
    p = Piece("2/4", "B minor", "the descending minor cadence (i bVII bVI V): part A sixteenth-note "
              "broken chords, a fifth or a sixth on each beat, over octave eighths, part C a melody in octaves "
              "over the left hand's fifths and octaves, pushed on the last sixteenth of the beat")

    def broken(bar, order):
        def voice(i, t, symbol):
            ch = Chord(symbol)
            tones = spread(symbol, "D5", [0, ch.third, ch.fifth, 12])
            tone = order[i % 8]
            # On the beat the tone is struck with the one two above or below it: a fifth or a sixth.
            return [tones[tone], tones[(tone + 2) % 4]] if i % 4 == 0 else tones[tone]
        hits(bar, "r", "Xxxx Xxxx", 0.25, voice, velocity=74, accent=88)

    def a(bar, k):
        broken(bar, [0, 1, 2, 3, 2, 1, 2, 1] if k < 4 else [3, 2, 1, 0, 1, 2, 3, 2] if k < 8 else [0, 2, 1, 3, 0, 2, 1, 3])
        figure(bar, "l", "xxxx", 0.5, [(0, 12)], "E2", velocity=80)

    melody = [
        "0:F#5:1 1:D5:0.5 1.5:B4:0.5",
        "0:C#5:0.75 0.75:E5:0.75 1.5:C#5:0.5",
        "0:D5:0.5 0.5:B4:1 1.5:G4:0.25 1.75:B4:0.25",
        "0:A#4:1.5 1.5:C#5:0.5",
        "0:D5:0.5 0.5:F#5:0.5 1:B5:0.75 1.75:A5:0.25",
        "0:G5:0.5 0.5:F#5:0.5 1:E5:0.5 1.5:D5:0.5",
        "0:E5:0.75 0.75:D5:0.75 1.5:C#5:0.5",
        "0:B4:0.75 0.75:A4:0.25 1:G4:0.5 1.5:F#4:0.5",
        "0:G4:0.5 0.5:B4:1 1.5:E5:0.5",
        "0:D5:0.5 0.5:B4:0.5 1:D5:0.5 1.5:G5:0.5",
        "0:F#5:1 1:E5:0.5 1.5:C#5:0.5",
        "0:A#4:1 1:C#5:0.5 1.5:F#5:0.5",
    ]

    def c(bar, k):
        in_octaves(bar, melody[k], 96, 82)
        figure(bar, "l", "x--x x---", 0.25, [(0, 7), (0, 12), (0, 7)], "E2", velocity=78)

    p.part_a = p.bars("Bm | A | G | F# | Bm | A | G | F# | Em | G | F# | F#", a)
    p.part_c = p.bars("Bm | A | G | F# | Bm | A | Em | F# | Em | G | F# | F#7", c)
    return p


def lesson14():
    p = Piece("2/4", "E-flat mixolydian", "the flat-seven rock cadence (I bVII IV): part A syncopated "
              "sixteenth chords against offbeat octaves, part C a riff in fifths in the right hand against "
              "the root pushed across the beat in the left", flats=True)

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
        figure(bar, "l", "X..x ..x." if k % 2 == 0 else "X..x .x.x", 0.25, [(0, 12), 0, 0, 0], "C2", velocity=80, accent=96)

    p.part_a = p.bars("Eb | Db | Ab | Eb | Eb | Db | Ab | Bb", a)
    p.part_c = p.bars("Eb | Eb | Db | Db | Ab | Ab | Bb | Eb", c)
    return p


def lesson15():
    p = Piece("2/4", "F-sharp minor", "progressive rock: part A arpeggios in sixteenths up an octave and a half and back, "
              "the 3+3+2 accents in octaves, over a bass in octaves and fifths on the accents, part C runs in "
              "sixteenths in the right hand, the 3+3+2 accents in octaves, the left hand's power chords on the accents and "
              "octaves between them")

    def arps(bar):
        def voice(i, t, symbol):
            ch = Chord(symbol)
            tones = close(symbol, "F#4", intervals=[0, ch.third, ch.fifth])
            ladder = tones + [n + 12 for n in tones] + [tones[0] + 24]
            # The 3+3+2 accents in octaves, the notes between them single.
            return [ladder[r] for r in [(0, 3), (1,), (2,), (3, 6), (4,), (5,), (1, 4), (2,)][i % 8]]
        hits(bar, "r", "Xxx Xxx Xx", 0.25, voice, velocity=76, accent=92)

    def a(bar, k):
        arps(bar)
        top = 10 if bar.chords == "C#7" else 12
        figure(bar, "l", "x--x--xx", 0.25, [(0, 12), (0, 7), (0, top), 12], "E1", velocity=82)

    runs = [
        "0:F#4:0.25 0.25:G#4:0.25 0.5:A4:0.25 0.75:C#5:0.25 1:B4:0.25 1.25:A4:0.25 1.5:G#4:0.25 1.75:E4:0.25",
        "0:F#4:0.25 0.25:A4:0.25 0.5:D5:0.25 0.75:C#5:0.25 1:A4:0.25 1.25:F#4:0.25 1.5:E4:0.25 1.75:D4:0.25",
        "0:C#4:0.25 0.25:E4:0.25 0.5:A4:0.25 0.75:G#4:0.25 1:E4:0.25 1.25:C#4:0.25 1.5:E4:0.25 1.75:A4:0.25",
        "0:B4:0.25 0.25:G#4:0.25 0.5:E4:0.25 0.75:B4:0.25 1:G#4:0.25 1.25:E4:0.25 1.5:G#4:0.25 1.75:B4:0.25",
        "0:C#5:0.25 0.25:A4:0.25 0.5:F#4:0.25 0.75:C#5:0.25 1:A4:0.25 1.25:F#4:0.25 1.5:G#4:0.25 1.75:A4:0.25",
        "0:B4:0.25 0.25:F#4:0.25 0.5:D4:0.25 0.75:B4:0.25 1:F#4:0.25 1.25:D4:0.25 1.5:E4:0.25 1.75:F#4:0.25",
        "0:D5:0.25 0.25:B4:0.25 0.5:F#4:0.25 0.75:D5:0.25 1:B4:0.25 1.25:F#4:0.25 1.5:G#4:0.25 1.75:A4:0.25",
        "0:G#4:0.25 0.25:B4:0.25 0.5:E#4:0.25 0.75:G#4:0.25 1:C#5:0.5",
    ]

    def left(i, t, symbol):
        """The power chord on the accents, its root in octaves between them."""
        chord = power(symbol, 50)
        return chord if i % 2 == 0 else [chord[0], chord[2]]

    def c(bar, k):
        for i, token in enumerate(runs[k].split()):
            start, pitch, length = token.split(":")
            key = key_of(pitch) + 12
            if i in (0, 3, 6) or beats(length) >= 0.5:
                bar.r(start, [key - 12, key], length, 104)
            else:
                bar.r(start, key, length, 82)
        if k == 7:
            bar.line("l", "0:G#2+D#3+G#3:0.75:100 0.75:G#2+D#3+G#3:0.25:100 1:C#2+G#2+C#3:0.5:108")
        else:
            hits(bar, "l", "X-xX-xX-", 0.25, left, velocity=84, accent=100)

    p.part_a = p.bars("F#m | D | A | E | F#m | D | Bm | C#7", a)
    p.part_c = p.bars("F#m | D | A | E | F#m | Bm | D E | C#", c)
    return p


LESSONS = {k: globals()[f"lesson{k}"] for k in range(1, 16)}
