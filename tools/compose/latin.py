"""Latin: the montuno (guajeo) in the right hand's octaves over the tumbao, in clave;
cha-cha, son, salsa, bossa nova and the Afro-Cuban six.

Clave. A son clave spans eight beats. On its two side the strokes fall on beats 2 and 3,
on its three side on 1, the and of 2, and 4. A 2-3 lesson starts on the two side, a 3-2
lesson on the three side. In the cha-cha and son lessons (2/4 in eighths, a quarter at
the dancers' beat) one clave fills four measures; in the salsa lessons (2/4 in
sixteenths, cut time) it fills two. The montuno's strikes follow the side they are on:
two side . x x . x x x . (the strokes of beats 2 and 3 among them), three side
x . x x . x x . (1, the and of 2, and 4 among them). The bossa nova lessons comp on
the bossa clave over two measures of sixteenths: x . . x . . x . | . . x . . x . .
The Afro-Cuban six lessons follow the bell over two measures: x . x . x x | . x . x . x

Each lesson names its clave in its own comment below.
"""

from harmony import Chord, close, near, rootless
from score import Piece, hits, key_of
from textures import in_octaves, moved, under

MONTUNO = {"2": ".xx.xxx.", "3": "x.xx.xx."}
BOSSA = "x..x..x...x..x.."
BELL = "x.x.xx.x.x.x"


def montuno_grid(k, clave, sixteenths):
    """The montuno strikes of measure k (from 0) for a clave "2-3" or "3-2": a whole side per
    measure in sixteenths, half a side per measure in eighths."""
    sides = clave.split("-")
    if sixteenths:
        return MONTUNO[sides[k % 2]]
    side = MONTUNO[sides[(k // 2) % 2]]
    return side[4:] if k % 2 else side[:4]


def strikes_before(k, clave, sixteenths):
    """How many montuno strikes the measures before measure k hold: where the contour goes on."""
    return sum(montuno_grid(j, clave, sixteenths).count("x") for j in range(k))


def tones(symbol):
    ch = Chord(symbol)
    out = [0, ch.third, ch.fifth]
    if ch.seventh is not None:
        out.append(ch.seventh)
    return [(ch.root + i) % 12 for i in out]


def tone_near(symbol, target):
    target = key_of(target) if isinstance(target, str) else target
    return min((near(pc, target) for pc in tones(symbol)), key=lambda n: (abs(n - target), n))


def inner(symbol, top):
    """The chord tone inside the octave under `top` nearest its middle."""
    candidates = [n for pc in tones(symbol) for n in (near(pc, top - 6),) if top - 10 <= n <= top - 3]
    return min(candidates, key=lambda n: abs(n - (top - 6))) if candidates else None


def montuno(bar, grid, step, contour, shape="octave+", velocity=88, accent=None, start=0, offset=0):
    """The guajeo: strike i plays the chord tone nearest contour[offset + i] (cycled) as the
    top, doubled an octave under it ("octave"), with a chord tone inside ("octave+"), or
    alone ("single")."""
    contour = [key_of(c) if isinstance(c, str) else c for c in contour]

    def voice(i, t, symbol):
        top = tone_near(symbol, contour[(offset + i) % len(contour)])
        if shape == "single":
            return [top]
        notes = [top - 12, top]
        middle = inner(symbol, top)
        if shape == "octave+" and middle is not None:
            notes.insert(1, middle)
        return notes
    hits(bar, "r", grid, step, voice, velocity=velocity, accent=accent, start=start)


def root(symbol, low="E2"):
    return near(Chord(symbol).bass, key_of(low) + 6)


def fifth(symbol, low="E2"):
    r = root(symbol, low)
    return r + 7 if r + 7 <= key_of(low) + 14 else r - 5


def tumbao(bar, k, progression, sixteenths, low="E2", velocity=86):
    """The anticipated bass: no downbeat; the and of 2 and beat 4 sound the chords to come.
    In eighths a 4/4 bar fills two measures (measure A holds the and of 2, measure B beat
    4); in sixteenths each measure is a bar."""
    here = bar.symbols()[0]
    nxt = progression[(k + 1) % len(progression)].split()[0]
    if sixteenths:
        bar.l(0.75, fifth(here, low), 0.75, velocity)
        bar.l(1.5, root(nxt, low), 0.5, velocity + 6)
    elif k % 2 == 0:
        bar.l(1.5, root(nxt, low), 0.5, velocity + 6)
    else:
        bar.l(1, fifth(nxt, low) if Chord(nxt).root == Chord(here).root else root(nxt, low), 1, velocity)


def chacha_bass(bar, k, low="E2", velocity=84):
    """Beats 1 and 3 of the cha-cha, then 4 and its and, the cha-cha that lands on 1."""
    s = bar.symbols()[0]
    if k % 2 == 0:
        bar.l(0, root(s, low), 1, velocity + 4)
        bar.l(1, fifth(s, low), 1, velocity)
    else:
        bar.l(0, root(s, low), 1, velocity + 4)
        bar.l(1, fifth(s, low), 0.5, velocity)
        bar.l(1.5, fifth(s, low), 0.5, velocity)


def bossa_bass(bar, low="E2", velocity=80):
    """The root, then the fifth a sixteenth before beat 2, held through it."""
    for start, length, s in bar.segments():
        if length == 2:
            bar.l(start, root(s, low), 0.75, velocity + 4)
            bar.l(start + 0.75, fifth(s, low), 1.25, velocity)
        else:
            bar.l(start, root(s, low), 0.75, velocity + 4)
            bar.l(start + 0.75, fifth(s, low), 0.25, velocity)


def bossa_comp(bar, k, center, velocity=70, size=4):
    """Chords on the bossa clave: rootless four-note voicings, or triads under a melody."""
    cells = BOSSA[8:] if k % 2 else BOSSA[:8]
    hits(bar, "r", cells, 0.25, lambda i, t, s: rootless(s, center) if size == 4 else close(s, center, size),
         velocity=velocity, gate="0.5")


def bell_chords(bar, k, center, velocity=82, size=3, hand="r"):
    cells = BELL[6:] if k % 2 else BELL[:6]
    hits(bar, hand, cells, 1, lambda i, t, s: close(s, center, size), velocity=velocity, gate="0.75")


def six_bass(bar, k, progression, low="E2", velocity=84):
    """Root on the first beat of the six, fifth on the second; the second measure of each
    pair leans on the next chord's root from the last eighth."""
    s = bar.symbols()[0]
    nxt = progression[(k + 1) % len(progression)]
    bar.l(0, root(s, low), 3, velocity + 4)
    if k % 2:
        bar.l(3, fifth(s, low), 2, velocity)
        lean = root(nxt, low)
        bar.l(5, lean + 12 if fifth(s, low) - lean > 12 else lean, 1, velocity + 2)
    else:
        bar.l(3, fifth(s, low), 3, velocity)


def lesson1():
    # Clave 2-3. A single-line guajeo for a first montuno.
    p = Piece("2/4", "C major", "a cha-cha in 2-3 clave: part A a single-line guajeo in eighths over "
              "the cha-cha bass (I IV V IV), part C block chords in the cha-cha rhythm (ii V I vi)")

    # Continuous eighths, the rests and the turns of the line on the clave: beats 2 and 3
    # of the two side land on the line's high notes, the three side rests on its 2.
    guajeo = [
        "0:E4:0.5 0.5:G4:0.5 1:C5:0.5 1.5:G4:0.5", "0:A4:0.5 0.5:F4:0.5 1:A4:0.5 1.5:C5:0.5",
        "0:B4:0.5 0.5:D5:0.5 1.5:F4:0.5", "0.5:A4:0.5 1:C5:0.5 1.5:A4:0.5",
        "0:G4:0.5 0.5:E4:0.5 1:G4:0.5 1.5:C5:0.5", "0:C5:0.5 0.5:A4:0.5 1:F4:0.5 1.5:A4:0.5",
        "0:G4:0.5 0.5:B4:0.5 1.5:D5:0.5", "0.5:C5:0.5 1:G4:0.5 1.5:E4:0.5",
    ]

    def a(bar, k):
        bar.line("r", guajeo[k], velocity=86)
        chacha_bass(bar, k, low="F2")

    def c(bar, k):
        if k % 2 == 0:
            hits(bar, "r", "xx", 1, lambda i, t, s: close(s, "E4" if k < 4 else "G4"), velocity=84)
        else:
            hits(bar, "r", "x-xx", 0.5, lambda i, t, s: close(s, "E4" if k < 4 else "G4"), velocity=84)
        bar.l(0, root(bar.chords, "F2"), 2, 82)

    p.part_a = p.bars("C | F | G7 | F | C | F | G7 | C", a)
    p.part_c = p.bars("Dm7 | G7 | C | Am | Dm7 | G7 | C | G7", c)
    return p


def lesson2():
    # Clave 3-2: the montuno starts on the three side.
    prog_a = "G | C | D7 | C | G | C | D7 | G".split(" | ")
    prog_c = "Em | Am | D7 | G | Em | Am | D7 | D7".split(" | ")
    p = Piece("2/4", "G major", "a son montuno in 3-2 clave: part A the guajeo in right-hand octaves "
              "over the anticipated tumbao (I IV V IV), part C octaves with a chord tone inside over "
              "the same bass (vi ii V I)")

    def a(bar, k):
        montuno(bar, montuno_grid(k, "3-2", False), 0.5, ["B4", "D5", "G5", "E5", "D5", "B4", "C5", "A4", "B4"], shape="octave", velocity=88,
                offset=strikes_before(k, "3-2", False))
        tumbao(bar, k, prog_a, False)

    def c(bar, k):
        montuno(bar, montuno_grid(k, "3-2", False), 0.5, ["E5", "G5", "B5", "A5", "F#5", "D5", "E5", "C5"], shape="octave+", velocity=86,
                offset=strikes_before(k, "3-2", False))
        tumbao(bar, k, prog_c, False)

    p.part_a = p.bars(" | ".join(prog_a), a)
    p.part_c = p.bars(" | ".join(prog_c), c)
    return p


def lesson3():
    # The Afro-Cuban six: the bell over two measures, no son clave.
    prog = "Am | Am | Dm | Am | E7 | E7 | Am | Am | F | E7 | Am | E7".split(" | ")
    p = Piece("6/8", "A minor", "the Afro-Cuban six (bembe): part A chords on the bell pattern over "
              "root and fifth in dotted quarters, part C a melody in harmonic minor with the left "
              "hand on the bell")

    def a(bar, k):
        bell_chords(bar, k, "C5", size=4 if bar.chords == "E7" else 3)
        six_bass(bar, k, prog)

    melody = [
        "0:E5:2 2:C5:1 3:A4:3", "0:B4:1 1:C5:1 2:D5:1 3:E5:2 5:A5:1", "0:F5:3 3:E5:2 5:D5:1",
        "0:C5:2 2:B4:1 3:A4:3", "0:G#4:2 2:B4:1 3:D5:2 5:F5:1", "0:E5:3 3:D5:1 4:C5:1 5:B4:1",
        "0:C5:2 2:E5:1 3:A5:3", "0:G5:1 1:F5:1 2:E5:1 3:D5:2 5:C5:1", "0:A5:3 3:F5:2 5:C5:1",
        "0:B4:2 2:D5:1 3:G#5:3", "0:A5:2 2:E5:1 3:C5:2 5:B4:1", "0:G#4:3 3:B4:2 5:E5:1",
    ]

    def c(bar, k):
        bar.line("r", melody[k], velocity=94)
        cells = BELL[6:] if k % 2 else BELL[:6]
        s = bar.chords
        r = root(s, "E2")
        hits(bar, "l", cells, 1, [r] + [close(s, "G3")] * 3, velocity=70, gate="0.75")

    p.part_a = p.bars(" | ".join(prog), a)
    p.part_c = p.bars(" | ".join(prog), c)
    return p


def lesson4():
    # Clave 3-2.
    prog_a = "F | Dm | Gm7 | C7 | F | Dm | Gm7 | C7".split(" | ")
    prog_c = "Bb | C7 | Am7 | Dm | Gm7 | C7 | F | C7".split(" | ")
    p = Piece("2/4", "F major", "a cha-cha in 3-2 clave: part A the octave montuno with its inner "
              "voice over the tumbao (I vi ii V), part C a melody on the cha-cha rhythm, its chords "
              "under it, over the tumbao", flats=True)

    def a(bar, k):
        contour = ["A5", "C6", "F5", "G5", "A5", "E5", "F5", "D5"] if k < 4 else ["C6", "A5", "F5", "G5", "Bb5", "A5"]
        montuno(bar, montuno_grid(k, "3-2", False), 0.5, contour, velocity=86,
                offset=strikes_before(k, "3-2", False))
        tumbao(bar, k, prog_a, False)

    melody = ["0:D5:1 1:F5:1", "0:E5:1 1:G5:0.5 1.5:E5:0.5", "0:C5:1 1:E5:1", "0:F5:1.5 1.5:D5:0.5",
              "0:Bb4:1 1:D5:1", "0:C5:1 1:Bb4:0.5 1.5:G4:0.5", "0:A4:1 1:C5:1", "0:G4:1 1:E4:0.5 1.5:G4:0.5"]

    def c(bar, k):
        bar.line("r", melody[k], velocity=96)
        top = min(n.keys[0] for n in bar.right)
        hits(bar, "r", "x.x." if k % 2 == 0 else "x.xx", 0.5,
             lambda i, t, s: under(s, top - 5, top, 2), velocity=70)
        tumbao(bar, k, prog_c, False)

    p.part_a = p.bars(" | ".join(prog_a), a)
    p.part_c = p.bars(" | ".join(prog_c), c)
    return p


def lesson5():
    # Clave 2-3, in sixteenths: one side a measure.
    prog_a = "Dm | Gm | A7 | Dm | Dm | Gm | A7 | Dm | Bb | Gm | A7 | A7".split(" | ")
    prog_c = "Dm | Gm | C7 | F | Bb | Gm | A7 | Dm | Bb | Gm | A7 | A7".split(" | ")
    p = Piece("2/4", "D minor", "salsa in 2-3 clave, in cut time: part A the montuno in sixteenths, "
              "octaves with a chord tone inside, over the tumbao (i iv V), part C a brass-like "
              "mambo line in octaves over the same bass", flats=True)

    def a(bar, k):
        montuno(bar, montuno_grid(k, "2-3", True), 0.25, ["F5", "A5", "D5", "E5", "A5", "G5", "F5", "D5", "C#5"], velocity=86,
                offset=strikes_before(k, "2-3", True))
        tumbao(bar, k, prog_a, True)

    mambo = [
        "0.25:A4:0.25 0.5:D5:0.25 1:F5:0.25 1.5:E5:0.25", "0:D5:0.5 0.75:Bb4:0.25 1:G4:0.5 1.5:A4:0.25",
        "0:Bb4:0.25 0.5:C5:0.25 0.75:E5:0.5 1.5:G5:0.25", "0:F5:0.5 0.75:C5:0.25 1:A4:0.5",
        "0.25:D5:0.25 0.5:F5:0.25 1:Bb5:0.25 1.5:A5:0.25", "0:G5:0.5 0.75:D5:0.25 1:Bb4:0.5 1.5:A4:0.25",
        "0:C#5:0.25 0.5:E5:0.25 0.75:G5:0.5 1.5:E5:0.25", "0:D5:0.75 1:A4:0.25 1.5:F4:0.25",
        "0.25:F5:0.25 0.5:D5:0.25 1:Bb4:0.25 1.5:D5:0.25", "0:G5:0.5 0.75:F5:0.25 1:D5:0.5 1.5:Bb4:0.25",
        "0:A4:0.25 0.5:C#5:0.25 0.75:E5:0.5 1.5:G5:0.25", "0:F5:0.25 0.25:E5:0.25 0.5:D5:0.25 0.75:C#5:0.75",
    ]

    def c(bar, k):
        in_octaves(bar, mambo[k], 98, 86)
        tumbao(bar, k, prog_c, True)

    p.part_a = p.bars(" | ".join(prog_a), a)
    p.part_c = p.bars(" | ".join(prog_c), c)
    return p


def lesson6():
    # Bossa nova: the comp follows the bossa clave over two measures.
    p = Piece("2/4", "F major", "a bossa nova: part A four-note chords on the bossa clave over the "
              "root-and-fifth bass, part C a melody over the same comp, its chords under it", flats=True)

    def a(bar, k):
        bossa_comp(bar, k, "A4", velocity=72)
        bossa_bass(bar, low="E2")

    melody = [
        "0:A5:0.75 0.75:G5:0.25 1:E5:1", "0.5:D5:0.25 0.75:E5:0.25 1:F5:0.75 1.75:A5:0.25",
        "0:Bb5:1 1:A5:0.5 1.5:G5:0.5", "0:E5:1.25 1.25:C#5:0.25 1.5:D5:0.5",
        "0:D5:0.75 0.75:F5:0.25 1:A5:0.5 1.5:G5:0.5", "0:E5:1.5 1.5:G5:0.5",
        "0:F5:0.75 0.75:E5:0.25 1:C5:1", "0:G4:0.5 0.5:A4:0.5 1:Bb4:0.5 1.5:E5:0.5",
    ]

    def c(bar, k):
        bar.line("r", melody[k], velocity=92)
        bossa_comp(bar, k, "F4", velocity=62, size=3)
        bossa_bass(bar, low="E2")

    p.part_a = p.bars("Fmaj7 | Bbmaj7 | Em7b5 A7 | Dm7 | Gm7 | C7 | Fmaj7 | Gm7 C7", a)
    p.part_c = p.bars("Fmaj7 | Bbmaj7 | Gm7 | A7 | Dm7 | C7 | Fmaj7 | Gm7 C7", c)
    return p


def lesson7():
    # Clave 2-3.
    prog_a = "Em | Am | B7 | Em | Em | Am | B7 | Em".split(" | ")
    prog_c = "C | B7 | Em | Em | Am | D7 | G | B7".split(" | ")
    p = Piece("2/4", "E minor", "a minor son montuno in 2-3 clave: part A the guajeo in octaves with "
              "its inner voice over the tumbao (i iv V), part C the left hand doubles the bass in "
              "octaves while the right answers with a sung line")

    def a(bar, k):
        contour = ["G5", "E5", "B4", "D#5", "E5", "F#5", "G5", "B5"] if k < 4 else ["B5", "G5", "E5", "F#5", "A5", "G5"]
        montuno(bar, montuno_grid(k, "2-3", False), 0.5, contour, velocity=86,
                offset=strikes_before(k, "2-3", False))
        tumbao(bar, k, prog_a, False)

    sung = ["0:E5:1 1:G5:0.5 1.5:E5:0.5", "0:D#5:1.5 1.5:F#5:0.5", "0:G5:0.5 0.5:F#5:0.5 1:E5:1",
            "0:B4:1 1:C5:0.5 1.5:D5:0.5", "0:E5:0.5 0.5:C5:0.5 1:A4:1", "0:F#5:1 1:A5:0.5 1.5:F#5:0.5",
            "0:G5:1.5 1.5:D5:0.5", "0:D#5:1 1:F#5:0.5 1.5:A5:0.5"]

    def c(bar, k):
        bar.line("r", sung[k], velocity=94)
        here = bar.chords
        nxt = prog_c[(k + 1) % len(prog_c)]
        if k % 2 == 0:
            r = root(here, "E2")
            bar.l(0, [r, r + 12], 1, 84)
            bar.l(1.5, [root(nxt, "E2"), root(nxt, "E2") + 12], 0.5, 92)
        else:
            f = root(nxt, "E2")
            bar.l(0.5, close(here, "C4")[:2], 0.5, 64)
            bar.l(1, [f, f + 12], 1, 88)

    p.part_a = p.bars(" | ".join(prog_a), a)
    p.part_c = p.bars(" | ".join(prog_c), c)
    return p


def lesson8():
    # Clave 3-2.
    prog_a = "Bb | Eb | F7 | Eb | Bb | Eb | F7 | Bb | Cm7 | F7 | Bb | F7".split(" | ")
    p = Piece("2/4", "B-flat major", "a 12-measure cha-cha in 3-2 clave: part A the octave montuno "
              "over the tumbao (I IV V IV, then ii V), part C chords struck on the cha-cha rhythm "
              "with a melody in their top voice over the cha-cha bass", flats=True)

    def a(bar, k):
        montuno(bar, montuno_grid(k, "3-2", False), 0.5, ["D5", "F5", "Bb4", "C5", "D5", "Eb5", "F5", "G5", "F5"], velocity=86,
                offset=strikes_before(k, "3-2", False))
        tumbao(bar, k, prog_a, False)

    tops = ["F5", "G5", "A5", "G5", "F5", "Eb5", "C5", "D5", "Eb5", "C5", "D5", "C5"]

    def c(bar, k):
        for start, length, s in bar.segments():
            top = tone_near(s, tops[k] if start == 0 else key_of(tops[k]) - 2)
            voicing = under(s, top - 5, top, 3, size=4) + [top]
            if length == 1:
                grid = "xx" if start == 1 and k % 2 else "x-"
            else:
                grid = "x-x-" if k % 2 == 0 else "x-xx"
            hits(bar, "r", grid, 0.5, [voicing], velocity=86, start=start)
        chacha_bass(bar, k)

    p.part_a = p.bars(" | ".join(prog_a), a)
    p.part_c = p.bars("Eb | Eb | Bb | Gm7 | Cm7 | F7 | Bb | Bb | Eb | F7 | Dm7 Gm7 | Cm7 F7", c)
    return p


def lesson9():
    # Bossa nova: the comp on the bossa clave.
    p = Piece("2/4", "D minor", "a minor bossa nova: part A ninth chords on the bossa clave over the "
              "root-and-fifth bass, part C a melody of long notes and sixteenth turns over the comp",
              flats=True)

    def a(bar, k):
        bossa_comp(bar, k, "A4", velocity=70)
        bossa_bass(bar, low="E2")

    melody = [
        "0:A5:1.25 1.25:G5:0.25 1.5:F5:0.5", "0:E5:1 1:D5:0.5 1.5:F5:0.5", "0:G5:1.5 1.5:F5:0.25 1.75:E5:0.25",
        "0:C#5:1 1:E5:0.5 1.5:Bb5:0.5", "0:A5:0.75 0.75:F5:0.25 1:D5:1", "0:E5:0.75 0.75:G5:0.25 1:B5:1",
        "0:Bb5:0.5 0.5:A5:0.25 0.75:G5:0.75 1.5:E5:0.5", "0:F5:0.75 0.75:E5:0.25 1:C#5:0.5",
    ]

    def c(bar, k):
        bar.line("r", melody[k], velocity=92)
        bossa_comp(bar, k, "F4", velocity=60, size=3)
        bossa_bass(bar, low="E2")

    p.part_a = p.bars("Dm9 | Dm9 | Em7b5 | A7b9 | Dm9 | G13 | Gm7 C9 | A7b9", a)
    p.part_c = p.bars("Dm9 | Bbmaj7 | Em7b5 | A7b9 | Dm9 | G13 | Gm7 | A7b9", c)
    return p


def lesson10():
    # The Afro-Cuban six: the bell over two measures.
    prog = "Em | Em | Am | B7 | Em | Em | C | B7".split(" | ")
    p = Piece("6/8", "E minor", "the Afro-Cuban six: part A the right hand on the bell in octaves with "
              "a chord tone inside over a rolling root-fifth bass, part C a melody that crosses the "
              "bell while the left hand takes its chords")

    def a(bar, k):
        cells = BELL[6:] if k % 2 else BELL[:6]
        montuno(bar, cells, 1, ["B5", "G5", "E5", "F#5", "G5", "A5", "B5", "E5"], velocity=84,
                offset=(k // 2) * 7 + (4 if k % 2 else 0))
        six_bass(bar, k, prog)

    melody = ["0:B4:1 1:E5:2 3:G5:1 4:F#5:2", "0:E5:3 3:D5:1 4:B4:2", "0:C5:2 2:E5:1 3:A5:3",
              "0:F#5:1 1:A5:2 3:D#5:3", "0:G5:2 2:B5:1 3:E5:2 5:G5:1", "0:F#5:1 1:E5:1 2:D5:1 3:B4:3",
              "0:C5:1 1:E5:2 3:G5:1 4:E5:2", "0:D#5:3 3:F#5:2 5:B4:1"]

    def c(bar, k):
        bar.line("r", melody[k], velocity=94)
        s = bar.chords
        bar.l(0, root(s, "E2"), 2, 84)
        cells = BELL[6:] if k % 2 else "..x.xx"
        hits(bar, "l", cells, 1, lambda i, t, sym: close(sym, "A3"), velocity=64, gate="0.75")

    p.part_a = p.bars(" | ".join(prog), a)
    p.part_c = p.bars(" | ".join(prog), c)
    return p


def lesson11():
    # Clave 2-3.
    prog_a = "D | G | A7 | G | D | Bm | Em7 | A7".split(" | ")
    prog_c = "G | A7 | F#m | Bm | Em7 | A7 | D | A7".split(" | ")
    p = Piece("2/4", "D major", "a cha-cha in 2-3 clave: part A the octave montuno pushed ahead of "
              "each chord change over the tumbao, part C sixteenth pickups in the melody over "
              "the cha-cha bass")

    def a(bar, k):
        grid = montuno_grid(k, "2-3", False)
        montuno(bar, grid, 0.5, ["F#5", "A5", "D5", "E5", "F#5", "G5", "A5", "B5", "A5"], velocity=86,
                offset=strikes_before(k, "2-3", False))
        tumbao(bar, k, prog_a, False)

    melody = ["0:B4:0.75 0.75:D5:0.25 1:G5:1", "0:E5:0.75 0.75:C#5:0.25 1:A4:0.5 1.5:G5:0.5",
              "0:F#5:0.75 0.75:E5:0.25 1:C#5:1", "0:D5:1 1:F#5:0.5 1.5:B5:0.5",
              "0:G5:0.75 0.75:F#5:0.25 1:E5:0.5 1.5:B4:0.5", "0:C#5:0.75 0.75:E5:0.25 1:G5:1",
              "0:F#5:0.5 0.5:A5:0.5 1:D5:1", "0:E5:0.75 0.75:C#5:0.25 1:A4:0.5 1.5:C#5:0.5"]

    def c(bar, k):
        bar.line("r", melody[k], velocity=96)
        top = min(n.keys[0] for n in bar.right)
        hits(bar, "r", ".x.x", 0.5, lambda i, t, s: under(s, top - 5, top, 2), velocity=66)
        chacha_bass(bar, k)

    p.part_a = p.bars(" | ".join(prog_a), a)
    p.part_c = p.bars(" | ".join(prog_c), c)
    return p


def lesson12():
    # Clave 3-2, in sixteenths.
    prog_a = "Am | Dm | E7 | Am | Am | Dm | E7 | Am | F | Dm | E7 | E7".split(" | ")
    prog_c = "F | G7 | C | Am | F | G7 | Am | Am | Dm | E7 | Am | E7".split(" | ")
    p = Piece("2/4", "A minor", "salsa in 3-2 clave: part A the sixteenth montuno in octaves with its "
              "inner voice over the tumbao, part C block chords of both hands in the mambo's "
              "syncopations, then the montuno returns over the tumbao")

    def a(bar, k):
        montuno(bar, montuno_grid(k, "3-2", True), 0.25, ["E5", "C5", "A5", "G#5", "E5", "F5", "E5", "D5", "C5"], velocity=86,
                offset=strikes_before(k, "3-2", True))
        tumbao(bar, k, prog_a, True)

    def c(bar, k):
        if k < 8:
            grid = ["x..x ..x.", ".x.x ..x.", "..x. .x.x", "x..x .x.."][k % 4]
            hits(bar, "r", grid, 0.25, lambda i, t, s: close(s, "D5", 4), velocity=96, gate="0.25")
            hits(bar, "l", grid, 0.25, lambda i, t, s: [root(s, "E2"), root(s, "E2") + 12], velocity=88, gate="0.25")
        else:
            montuno(bar, montuno_grid(k, "3-2", True), 0.25, ["A5", "E5", "C5", "B5", "A5", "G5"], velocity=86,
                offset=strikes_before(k, "3-2", True))
            tumbao(bar, k, prog_c, True)

    p.part_a = p.bars(" | ".join(prog_a), a)
    p.part_c = p.bars(" | ".join(prog_c), c)
    return p


def lesson13():
    # Clave 2-3.
    prog_a = "Eb | Ab | Bb7 | Ab | Eb | Cm | Fm7 | Bb7".split(" | ")
    prog_c = "Ab | Bb7 | Gm7 | Cm | Fm7 | Bb7 | Eb | Bb7".split(" | ")
    p = Piece("2/4", "E-flat major", "a son montuno in 2-3 clave: part A the guajeo in octaves with "
              "its inner voice and a different contour each pass over the tumbao, part C the left "
              "hand takes a counter-guajeo while the right sings", flats=True)

    def a(bar, k):
        contour = ["G5", "Bb5", "Eb5", "F5", "G5", "Ab5", "Bb5"] if k < 4 else ["Bb5", "G5", "C6", "Ab5", "G5", "F5"]
        montuno(bar, montuno_grid(k, "2-3", False), 0.5, contour, velocity=86,
                offset=strikes_before(k, "2-3", False))
        tumbao(bar, k, prog_a, False)

    sung = ["0:C5:1 1:Eb5:0.5 1.5:C5:0.5", "0:D5:1.5 1.5:F5:0.5", "0:Bb4:0.5 0.5:D5:0.5 1:G5:1",
            "0:G5:0.5 0.5:F5:0.5 1:Eb5:1", "0:Ab5:1 1:F5:0.5 1.5:C5:0.5", "0:D5:1 1:F5:0.5 1.5:Ab5:0.5",
            "0:G5:1.5 1.5:Eb5:0.5", "0:F5:0.5 0.5:D5:0.5 1:Bb4:1"]

    def c(bar, k):
        bar.line("r", sung[k], velocity=94)
        grid = montuno_grid(k, "2-3", False)

        def voice(i, t, s):
            r = root(s, "E2")
            return [r, r + 12] if i == 0 else tone_near(s, r + 15)
        hits(bar, "l", grid, 0.5, voice, velocity=76)

    p.part_a = p.bars(" | ".join(prog_a), a)
    p.part_c = p.bars(" | ".join(prog_c), c)
    return p


def lesson14():
    # Bossa nova: the comp on the bossa clave; a samba bass in part C.
    p = Piece("2/4", "B-flat major", "bossa to samba: part A extended chords on the bossa clave over "
              "the bossa bass, part C a syncopated melody over the samba's bass (the short first "
              "beat, the strong second)", flats=True)

    def a(bar, k):
        bossa_comp(bar, k, "A4", velocity=70)
        bossa_bass(bar, low="E2")

    melody = ["0.25:D5:0.5 0.75:F5:0.5 1.25:A5:0.75", "0:G5:0.5 0.5:F5:0.25 0.75:D5:0.75 1.5:C5:0.5",
              "0.25:Eb5:0.5 0.75:G5:0.5 1.25:Bb5:0.75", "0:A5:0.5 0.5:G5:0.25 0.75:Eb5:0.75 1.5:F5:0.5",
              "0.25:F5:0.5 0.75:A5:0.5 1.25:C6:0.75", "0:B5:0.5 0.5:Ab5:0.25 0.75:F5:0.75 1.5:D5:0.5",
              "0.25:C5:0.5 0.75:Eb5:0.25 1:G5:0.5 1.5:A5:0.5", "0:Bb5:1 1:F5:0.5 1.5:D5:0.5"]

    def c(bar, k):
        bar.line("r", melody[k], velocity=94)
        for start, length, s in bar.segments():
            r = root(s, "E2")
            if length == 2:
                bar.l(0, r, 0.5, 76)
                bar.l(0.75, [r - 5 if r - 5 >= 28 else r + 7], 0.25, 64)
                bar.l(1, r + 7 if r + 7 <= 52 else r - 5, 1, 92)
                bar.l(1.5, close(s, "A3", 3), 0.25, 58)
            else:
                bar.l(start, r, 0.5, 80)
                bar.l(start + 0.5, close(s, "A3", 3), 0.25, 58)

    p.part_a = p.bars("Bbmaj9 | Bbmaj9 | Cm9 | F13 | Dm7 | G7b9 | Cm9 F13 | Bbmaj9", a)
    p.part_c = p.bars("Bbmaj7 | Gm7 | Cm7 | F7 | Dm7 | G7 | Cm7 F7 | Bbmaj7", c)
    return p


def lesson15():
    # Clave 2-3.
    prog_a = "Fm7 | Bbm7 | C7 | Fm7 | Db7 | C7 | Fm7 | Bbm7 | Eb7 | Abmaj7 | Db7 | C7".split(" | ")
    p = Piece("2/4", "F minor", "latin jazz in 2-3 clave: part A the montuno in octaves with its inner "
              "voice, seventh chords and a syncopated tumbao, part C both hands in a guajeo and a "
              "counter-line in octaves, then a two-hand break", flats=True)

    def a(bar, k):
        montuno(bar, montuno_grid(k, "2-3", False), 0.5, ["Ab5", "C6", "F5", "Eb5", "G5", "Ab5", "Bb5", "G5"], velocity=86,
                offset=strikes_before(k, "2-3", False))
        tumbao(bar, k, prog_a, False, velocity=88)

    counter = {
        "minor": ("F", ["0:F3:0.5 0.5:Ab3:0.5 1:C4:0.5 1.5:Eb4:0.5", "0:Db4:1 1:C4:0.5 1.5:Ab3:0.5"]),
        "dominant": ("C", ["0:E3:0.5 0.5:G3:0.5 1:Bb3:0.5 1.5:C4:0.5", "0:Bb3:1 1:G3:0.5 1.5:E3:0.5"]),
        "major": ("Ab", ["0:Ab3:0.5 0.5:C4:0.5 1:Eb4:0.5 1.5:G4:0.5", "0:G4:1 1:Eb4:0.5 1.5:C4:0.5"]),
    }

    def c(bar, k):
        s = bar.chords
        if k == 11:
            bar.line("r", "0:E4+G4+Bb4+Db5:0.5:104 0.5:E4+G4+Bb4+Db5:0.25:104 1:E4+G4+Bb4+Db5:0.5:104")
            bar.line("l", "0:C2+C3:0.5:104 0.5:C2+C3:0.25:104 1:C2+C3:0.5:104")
            return
        montuno(bar, montuno_grid(k, "2-3", False), 0.5, ["C6", "Ab5", "F5", "G5", "Eb5", "F5"], shape="octave", velocity=86,
                offset=strikes_before(k, "2-3", False))
        ch = Chord(s)
        family = "minor" if ch.third == 3 else "major" if ch.seventh == 11 else "dominant"
        ref, lines = counter[family]
        text = lines[k % 2]
        d = moved(ref, s)
        if max(key_of(t.split(":")[1]) for t in text.split()) + d > key_of("F4"):
            d -= 12
        bar.line("l", text, shift=d, velocity=80)
        bar.line("l", text, shift=d - 12, velocity=72)

    p.part_a = p.bars(" | ".join(prog_a), a)
    p.part_c = p.bars(" | ".join(prog_a[:-1] + ["C7b9"]), c)
    return p


LESSONS = {k: globals()[f"lesson{k}"] for k in range(1, 16)}
