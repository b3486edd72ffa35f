"""Latin: the montuno (guajeo) in the right hand's octaves over the tumbao, in clave;
cha-cha, son, guaracha, salsa, bossa nova and samba, latin jazz and the Afro-Cuban six.

The lessons grow from a first cha-cha, a tune and its chords struck with the bass on the
beats, through the guajeo in single notes, in octaves and in octaves with a chord tone
inside, over a bass on the beats and then over the anticipated tumbao, to a latin jazz
montuno of eighths and sixteenths over the tumbao in octaves, with the left hand taking
the guajeo under a brass line.

Clave. A son clave spans eight beats. On its two side the strokes fall on beats 2 and 3,
on its three side on 1, the and of 2, and 4. A 2-3 lesson starts on the two side, a 3-2
lesson on the three side. In the lessons in eighths (cha-cha, son, guaracha and latin
jazz, in 2/4, a quarter at the dancers' beat) one clave fills four measures; in the salsa
lesson (2/4 in sixteenths, cut time) it fills two. The montuno's strikes follow the side they are on:
two side . x x . x x x . (the strokes of beats 2 and 3 among them), three side
x . x x . x x . (1, the and of 2, and 4 among them). A line that does not follow the
clave strike for strike (a tune on the cha-cha rhythm, a guajeo in unbroken eighths) plays
the strikes that fall on the clave's strokes louder. The bossa nova lessons comp on
the bossa clave over two measures of sixteenths: x . . x . . x . | . . x . . x . .
The Afro-Cuban six lessons follow the bell over two measures: x . x . x x | . x . x . x

Each lesson names its clave in its own comment below.
"""

from fractions import Fraction

from harmony import Chord, close, near, rootless, shell
from score import Piece, beats, hits, key_of
from textures import in_octaves, under

MONTUNO = {"2": ".xx.xxx.", "3": "x.xx.xx."}
BOSSA = "x..x..x...x..x.."
BELL = "x.x.xx.x.x.x"
# The clave's strokes on each side, in eighths of a 4/4 bar: three side 1, the and of 2, 4;
# two side 2, 3.
CLAVE = {"3": (0, 3, 6), "2": (2, 4)}


def montuno_grid(k, clave, sixteenths):
    """The montuno strikes of measure k (from 0) for a clave "2-3" or "3-2": a whole side per
    measure in sixteenths, half a side per measure in eighths."""
    sides = clave.split("-")
    if sixteenths:
        return MONTUNO[sides[k % 2]]
    side = MONTUNO[sides[(k // 2) % 2]]
    return side[4:] if k % 2 else side[:4]


def clave_strokes(k, clave, sixteenths):
    """Where the clave's strokes fall in measure k (from 0), in beats from its start."""
    sides = clave.split("-")
    if sixteenths:
        return {Fraction(i, 4) for i in CLAVE[sides[k % 2]]}
    half = 4 * (k % 2)
    return {Fraction(i - half, 2) for i in CLAVE[sides[(k // 2) % 2]] if half <= i < half + 4}


def on_clave(bar, k, clave, sixteenths, accent):
    """The right hand's strikes on the clave's strokes are played at `accent`: the clave
    heard in a line that does not follow it note for note."""
    strokes = clave_strokes(k, clave, sixteenths)
    for n in bar.right:
        if n.start in strokes:
            n.velocity = accent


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


def montuno(bar, grid, step, contour, shape="octave+", velocity=88, accent=None, start=0, offset=0, hand="r"):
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
    hits(bar, hand, grid, step, voice, velocity=velocity, accent=accent, start=start)


def voiced_line(bar, text, velocity=None, octaves=True):
    """A right-hand line with a chord tone under each note, in octaves (as the montuno's
    strikes are voiced) or in two voices: the line stays the top."""
    for token in text.split():
        start, name, length = token.split(":")[:3]
        top = key_of(name)
        middle = inner(bar.chord_at(beats(start)), top)
        keys = ([top - 12] if octaves else []) + ([middle] if middle is not None else []) + [top]
        bar.r(start, keys, length, velocity)


def root(symbol, low="E2"):
    return near(Chord(symbol).bass, key_of(low) + 6)


def fifth(symbol, low="E2"):
    r = root(symbol, low)
    return r + 7 if r + 7 <= key_of(low) + 14 else r - 5


def tumbao(bar, k, progression, sixteenths, low="E2", velocity=86, octaves=False):
    """The anticipated bass: no downbeat; the and of 2 and beat 4 sound the chords to come.
    In eighths a 4/4 bar fills two measures (measure A holds the and of 2, measure B beat
    4); in sixteenths each measure is a bar. `octaves` doubles it an octave up, as the
    left hand does in salsa."""
    here = bar.symbols()[0]
    nxt = progression[(k + 1) % len(progression)].split()[0]

    def bass(start, key, length, v):
        bar.l(start, [key, key + 12] if octaves else key, length, v)
    if sixteenths:
        bass(0.75, fifth(here, low), 0.75, velocity)
        bass(1.5, root(nxt, low), 0.5, velocity + 6)
    elif k % 2 == 0:
        bass(1.5, root(nxt, low), 0.5, velocity + 6)
    else:
        bass(1, fifth(nxt, low) if Chord(nxt).root == Chord(here).root else root(nxt, low), 1, velocity)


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


def son_bass(bar, k, low="E2", velocity=82):
    """The son's bass before the tumbao: the root and the fifth on the beats."""
    s = bar.symbols()[0]
    bar.l(0, root(s, low), 1, velocity + 4)
    bar.l(1, fifth(s, low), 1, velocity)


def bossa_bass(bar, low="E2", velocity=80, plain=False):
    """The root, then the fifth a sixteenth before beat 2, held through it; `plain`, the
    root on beat 1 and the fifth on beat 2, as the surdo plays them."""
    for start, length, s in bar.segments():
        if plain:
            bar.l(start, root(s, low), 1 if length == 2 else 0.5, velocity + 4)
            if length == 2:
                bar.l(1, fifth(s, low), 1, velocity)
            continue
        if length == 2:
            bar.l(start, root(s, low), 0.75, velocity + 4)
            bar.l(start + 0.75, fifth(s, low), 1.25, velocity)
        else:
            bar.l(start, root(s, low), 0.75, velocity + 4)
            bar.l(start + 0.75, fifth(s, low), 0.25, velocity)


def bossa_comp(bar, k, center, velocity=70, size=4):
    """Chords on the bossa clave: rootless four-note voicings, triads, or the shell of third
    and seventh (size 2). Under a melody already written in the right hand, the comp keeps
    to the keys under the melody's note."""
    cells = BOSSA[8:] if k % 2 else BOSSA[:8]
    melody = sorted(bar.right, key=lambda n: n.start)

    def voicing(i, t, s):
        keys = rootless(s, center) if size == 4 else shell(s, center) if size == 2 else close(s, center, size)
        sung = [n for n in melody if n.start <= t] or melody
        kept = [key for key in keys if not melody or key < min(sung[-1].keys)]
        return kept or [key - 12 for key in keys]
    hits(bar, "r", cells, 0.25, voicing, velocity=velocity, gate="0.5")


def bell_chords(bar, k, center, velocity=82, size=3):
    """Chords struck on the bell; size 2 takes the top two keys of the triad."""
    cells = BELL[6:] if k % 2 else BELL[:6]
    hits(bar, "r", cells, 1, lambda i, t, s: close(s, center, max(size, 3))[-size:], velocity=velocity, gate="0.75")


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
    # Clave 2-3. The cha-cha rhythm holds every stroke of the clave but the and of 2 on the
    # three side; the right hand plays those strokes louder.
    p = Piece("2/4", "C major", "a first cha-cha in 2-3 clave: part A a tune of single notes on the "
              "cha-cha rhythm (one, two, cha-cha-cha), the bass striking with it (I IV V IV), part C "
              "three-note chords on the same rhythm (ii V I vi); the strokes of the clave louder")
    tune = ["0:E4:1 1:G4:1", "0:A4:1 1:A4:0.5 1.5:A4:0.5", "0:G4:1 1:B4:1", "0:A4:1 1:F4:0.5 1.5:A4:0.5",
            "0:G4:1 1:E4:1", "0:F4:1 1:A4:0.5 1.5:C5:0.5", "0:B4:1 1:D5:1", "0:C5:1 1:G4:0.5 1.5:E4:0.5"]

    def a(bar, k):
        bar.line("r", tune[k], velocity=80)
        on_clave(bar, k, "2-3", False, 94)
        chacha_bass(bar, k, low="F2")

    def c(bar, k):
        hits(bar, "r", "x-x-" if k % 2 == 0 else "x-xx", 0.5, lambda i, t, s: close(s, "E4" if k < 4 else "G4"),
             velocity=78)
        on_clave(bar, k, "2-3", False, 92)
        chacha_bass(bar, k, low="F2")

    p.part_a = p.bars("C | F | G7 | F | C | F | G7 | C", a)
    p.part_c = p.bars("Dm7 | G7 | C | Am | Dm7 | G7 | C | G7", c)
    return p


def lesson2():
    # Clave 3-2: the guajeo starts on the three side.
    prog_a = "G | C | D7 | C | G | C | D7 | G".split(" | ")
    prog_c = "Em | Am | D7 | G | Em | Am | D7 | D7".split(" | ")
    p = Piece("2/4", "G major", "a son in 3-2 clave: part A a single-line guajeo on the clave's strikes "
              "over root and fifth on the beats (I IV V IV), part C the guajeo in octaves over the same "
              "bass (vi ii V I)")

    def a(bar, k):
        montuno(bar, montuno_grid(k, "3-2", False), 0.5, ["B4", "D5", "E5", "C5", "B4", "D5", "A4", "G4"],
                shape="single", velocity=84, offset=strikes_before(k, "3-2", False))
        son_bass(bar, k)

    def c(bar, k):
        montuno(bar, montuno_grid(k, "3-2", False), 0.5, ["E5", "G5", "B5", "A5", "F#5", "G5", "E5", "C5"],
                shape="octave", velocity=86, offset=strikes_before(k, "3-2", False))
        son_bass(bar, k)

    p.part_a = p.bars(" | ".join(prog_a), a)
    p.part_c = p.bars(" | ".join(prog_c), c)
    return p


def lesson3():
    # Clave 3-2.
    prog_a = "Bb | Eb | F7 | Eb | Bb | Eb | F7 | Bb | Cm7 | F7 | Bb | F7".split(" | ")
    p = Piece("2/4", "B-flat major", "a 12-measure cha-cha in 3-2 clave: part A a single-line montuno "
              "over the cha-cha bass (I IV V IV, then ii V), part C chords struck on the "
              "cha-cha rhythm with a melody in their top voice over the same bass", flats=True)

    def a(bar, k):
        montuno(bar, montuno_grid(k, "3-2", False), 0.5, ["D5", "F5", "Bb4", "C5", "D5", "Eb5", "F5", "G5", "F5"],
                shape="single", velocity=86, offset=strikes_before(k, "3-2", False))
        chacha_bass(bar, k)

    tops = ["F5", "G5", "A5", "G5", "F5", "Eb5", "D5", "D5", "Eb5", "C5", "D5", "Eb5"]

    def c(bar, k):
        for start, length, s in bar.segments():
            top = tone_near(s, tops[k] if start == 0 else key_of(tops[k]) - 2)
            voicing = under(s, top - 5, top, 2) + [top]
            if length == 1:
                grid = "xx" if start == 1 and k % 2 else "x-"
            else:
                grid = "x-x-" if k % 2 == 0 else "x-xx"
            # The full chord on the chord's first strike, its top two after it.
            hits(bar, "r", grid, 0.5, [voicing, voicing[1:]], velocity=84, start=start)
        chacha_bass(bar, k)

    p.part_a = p.bars(" | ".join(prog_a), a)
    p.part_c = p.bars("Eb | Eb | Bb | Gm7 | Cm7 | F7 | Bb | Bb | Eb | F7 | Dm7 Gm7 | Cm7 F7", c)
    return p


def lesson4():
    # Clave 2-3.
    prog_a = "Em | Am | B7 | Em | Em | Am | B7 | Em".split(" | ")
    prog_c = "C | B7 | Em | Em | Am | D7 | G | B7".split(" | ")
    p = Piece("2/4", "E minor", "a minor son montuno in 2-3 clave: part A the guajeo in right-hand "
              "octaves over the anticipated tumbao (i iv V), part C a sung line in two voices over root "
              "and fifth on the beats")

    def a(bar, k):
        contour = ["G5", "E5", "F#5", "D#5", "E5", "B5"] if k < 4 else ["E5", "G5", "F#5", "D#5", "E5"]
        montuno(bar, montuno_grid(k, "2-3", False), 0.5, contour, shape="octave", velocity=86,
                offset=strikes_before(k, "2-3", False))
        tumbao(bar, k, prog_a, False)

    sung = ["0:E5:1 1:G5:0.5 1.5:E5:0.5", "0:D#5:1.5 1.5:F#5:0.5", "0:G5:0.5 0.5:F#5:0.5 1:E5:1",
            "0:B4:1 1:C5:0.5 1.5:D5:0.5", "0:E5:0.5 0.5:C5:0.5 1:A4:1", "0:F#5:1 1:A5:0.5 1.5:F#5:0.5",
            "0:G5:1.5 1.5:D5:0.5", "0:D#5:1 1:F#5:0.5 1.5:A5:0.5"]

    def c(bar, k):
        voiced_line(bar, sung[k], 92, octaves=False)
        son_bass(bar, k)

    p.part_a = p.bars(" | ".join(prog_a), a)
    p.part_c = p.bars(" | ".join(prog_c), c)
    return p


def lesson5():
    # The Afro-Cuban six: the bell over two measures, no son clave.
    prog = "Am | Am | Dm | Am | E7 | E7 | Am | Am | F | E7 | Am | E7".split(" | ")
    p = Piece("6/8", "A minor", "the Afro-Cuban six (bembe): part A two-note chords on the bell pattern "
              "(the dominant's whole triad) over root and fifth in dotted quarters, part C a melody in "
              "harmonic minor with the left hand on the bell, root and fifth")

    def a(bar, k):
        bell_chords(bar, k, "C5", size=3 if bar.chords == "E7" else 2)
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
        hits(bar, "l", cells, 1, [root(s, "E2"), fifth(s, "E2")], velocity=72, gate="0.75")

    p.part_a = p.bars(" | ".join(prog), a)
    p.part_c = p.bars(" | ".join(prog), c)
    return p


def lesson6():
    # Bossa nova: the comp follows the bossa clave over two measures.
    p = Piece("2/4", "F major", "a bossa nova: part A the shell of each chord (third and seventh) on the "
              "bossa clave over root and fifth on the beats, part C a melody over the same comp, the "
              "shells kept under it", flats=True)

    def a(bar, k):
        bossa_comp(bar, k, "A4", velocity=72, size=2)
        bossa_bass(bar, low="E2", plain=True)

    melody = [
        "0:A5:0.75 0.75:G5:0.25 1:E5:1", "0.5:D5:0.25 0.75:E5:0.25 1:F5:0.75 1.75:A5:0.25",
        "0:Bb5:1 1:A5:0.5 1.5:G5:0.5", "0:E5:1.25 1.25:C#5:0.25 1.5:D5:0.5",
        "0:D5:0.75 0.75:F5:0.25 1:A5:0.5 1.5:G5:0.5", "0:E5:1.5 1.5:G5:0.5",
        "0:F5:0.75 0.75:E5:0.25 1:C5:1", "0:G5:0.5 0.5:A5:0.5 1:Bb5:0.5 1.5:E5:0.5",
    ]

    def c(bar, k):
        bar.line("r", melody[k], velocity=92)
        bossa_comp(bar, k, "A4", velocity=62, size=2)
        bossa_bass(bar, low="E2", plain=True)

    p.part_a = p.bars("Fmaj7 | Bbmaj7 | Em7b5 A7 | Dm7 | Gm7 | C7 | Fmaj7 | Gm7 C7", a)
    p.part_c = p.bars("Fmaj7 | Bbmaj7 | Gm7 | A7 | Dm7 | C7 | Fmaj7 | Gm7 C7", c)
    return p


def lesson7():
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
              "0:Bb4:1 1:D5:1", "0:C5:1 1:Bb4:0.5 1.5:G4:0.5", "0:A4:1 1:C5:1", "0:Bb4:1 1:G4:0.5 1.5:C5:0.5"]

    def c(bar, k):
        bar.line("r", melody[k], velocity=96)
        top = min(n.keys[0] for n in bar.right)
        hits(bar, "r", "x.x." if k % 2 == 0 else "x.xx", 0.5,
             lambda i, t, s: under(s, top - 5, top, 2), velocity=70)
        tumbao(bar, k, prog_c, False)

    p.part_a = p.bars(" | ".join(prog_a), a)
    p.part_c = p.bars(" | ".join(prog_c), c)
    return p


def lesson8():
    # Clave 2-3.
    prog = "Dm | Gm | A7 | Dm | Dm | Gm | A7 | Dm | Bb | Gm | A7 | A7".split(" | ")
    p = Piece("2/4", "D minor", "a guaracha in 2-3 clave, 12 measures: part A the montuno in octaves "
              "with a chord tone inside over the tumbao (i iv V), part C a brass-like mambo line in "
              "right-hand octaves over the tumbao in octaves", flats=True)

    def a(bar, k):
        montuno(bar, montuno_grid(k, "2-3", False), 0.5, ["F5", "A5", "D5", "E5", "A5", "G5", "F5", "E5"],
                velocity=86, offset=strikes_before(k, "2-3", False))
        tumbao(bar, k, prog, False)

    mambo = [
        "0.5:D5:0.5 1:F5:0.5 1.5:A5:0.5", "0:G5:0.5 0.5:D5:0.5 1.5:Bb4:0.5",
        "0.5:C#5:0.5 1:E5:0.5 1.5:G5:0.5", "0:F5:1 1.5:D5:0.5",
        "0.5:F5:0.5 1:A5:0.5 1.5:F5:0.5", "0:G5:0.5 0.5:D5:0.5 1:Bb4:1",
        "0.5:E5:0.5 1:G5:0.5 1.5:E5:0.5", "0:D5:1.5 1.5:F5:0.5",
        "0.5:D5:0.5 1:F5:0.5 1.5:Bb5:0.5", "0:A5:0.5 0.5:G5:0.5 1:D5:1",
        "0.5:C#5:0.5 1:E5:0.5 1.5:A5:0.5", "0:G5:0.5 0.5:E5:0.5 1:C#5:1",
    ]

    def c(bar, k):
        in_octaves(bar, mambo[k], 98, 86)
        tumbao(bar, k, prog, False, low="C2", octaves=True)

    p.part_a = p.bars(" | ".join(prog), a)
    p.part_c = p.bars(" | ".join(prog), c)
    return p


def lesson9():
    # Bossa nova: the comp on the bossa clave.
    p = Piece("2/4", "D minor", "a minor bossa nova: part A ninth chords on the bossa clave over the "
              "bossa bass (the fifth a sixteenth early), part C a melody of long notes and sixteenth "
              "turns over the shells on the clave",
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
        bossa_comp(bar, k, "F4", velocity=60, size=2)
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
        hits(bar, "l", cells, 1, lambda i, t, sym: close(sym, "G3"), velocity=64, gate="0.75")

    p.part_a = p.bars(" | ".join(prog), a)
    p.part_c = p.bars(" | ".join(prog), c)
    return p


def lesson11():
    # Clave 2-3.
    prog_a = "D | G | A7 | G | D | Bm | Em7 | A7".split(" | ")
    prog_c = "G | A7 | F#m | Bm | Em7 | A7 | D | A7".split(" | ")
    p = Piece("2/4", "D major", "a cha-cha in 2-3 clave: part A the montuno in unbroken eighths, octaves "
              "with a chord tone inside, the clave's strokes louder, over the tumbao in octaves, part C "
              "a melody with sixteenth pickups and three-note chords on the off-beats over the tumbao in "
              "octaves")

    def a(bar, k):
        montuno(bar, "xxxx", 0.5, ["F#5", "A5", "D5", "E5", "F#5", "G5", "A5", "B5", "A5"], velocity=80,
                offset=4 * k)
        on_clave(bar, k, "2-3", False, 96)
        tumbao(bar, k, prog_a, False, low="C2", octaves=True)

    melody = ["0:B4:0.75 0.75:D5:0.25 1:G5:1", "0:E5:0.75 0.75:C#5:0.25 1:A4:0.5 1.5:G5:0.5",
              "0:F#5:0.75 0.75:E5:0.25 1:C#5:1", "0:D5:1 1:F#5:0.5 1.5:B5:0.5",
              "0:G5:0.75 0.75:F#5:0.25 1:E5:0.5 1.5:B4:0.5", "0:C#5:0.75 0.75:E5:0.25 1:G5:1",
              "0:F#5:0.5 0.5:A5:0.5 1:D5:1", "0:E5:0.75 0.75:C#5:0.25 1:A4:0.5 1.5:C#5:0.5"]

    def c(bar, k):
        bar.line("r", melody[k], velocity=96)
        top = min(n.keys[0] for n in bar.right)
        hits(bar, "r", ".x.x", 0.5, lambda i, t, s: under(s, top - 8, top, 3), velocity=66)
        tumbao(bar, k, prog_c, False, low="C2", octaves=True)

    p.part_a = p.bars(" | ".join(prog_a), a)
    p.part_c = p.bars(" | ".join(prog_c), c)
    return p


def lesson12():
    # Clave 3-2, in sixteenths.
    prog_a = "Am | Dm | E7 | Am | Am | Dm | E7 | Am | F | Dm | E7 | E7".split(" | ")
    prog_c = "F | G7 | C | Am | F | G7 | Am | Am | Dm | E7 | Am | E7".split(" | ")
    p = Piece("2/4", "A minor", "salsa in 3-2 clave: part A the sixteenth montuno in octaves over the "
              "tumbao, part C the right hand's block chords in the mambo's syncopations, then the "
              "montuno again, over the tumbao")

    def a(bar, k):
        montuno(bar, montuno_grid(k, "3-2", True), 0.25, ["E5", "C5", "A5", "G#5", "E5", "F5", "E5", "D5", "C5"], shape="octave", velocity=86,
                offset=strikes_before(k, "3-2", True))
        tumbao(bar, k, prog_a, True)

    def c(bar, k):
        if k < 8:
            grid = ["x..x ..x.", ".x.x ..x.", "..x. .x.x", "x..x .x.."][k % 4]
            hits(bar, "r", grid, 0.25, lambda i, t, s: close(s, "D5"), velocity=96, gate="0.25")
        else:
            montuno(bar, montuno_grid(k, "3-2", True), 0.25, ["A5", "E5", "C5", "B5", "A5", "G5"], shape="octave", velocity=86,
                    offset=strikes_before(k, "3-2", True))
        tumbao(bar, k, prog_c, True)

    p.part_a = p.bars(" | ".join(prog_a), a)
    p.part_c = p.bars(" | ".join(prog_c), c)
    return p


def lesson13():
    # Clave 2-3.
    prog_a = "Eb | Ab | Bb7 | Ab | Eb | Cm | Fm7 | Bb7".split(" | ")
    prog_c = "Ab | Bb7 | Gm7 | Cm | Fm7 | Bb7 | Eb | Bb7".split(" | ")
    p = Piece("2/4", "E-flat major", "a son montuno in 2-3 clave: part A the guajeo in eighths, octaves "
              "with an inner voice and a different contour each pass, a sixteenth pickup into each bar "
              "and the clave's strokes louder, over the tumbao in octaves, part C the left hand takes a "
              "counter-guajeo in the clave while the right sings a syncopated line in octaves with a "
              "chord tone inside", flats=True)

    def a(bar, k):
        contour = ["G5", "Bb5", "Eb5", "F5", "G5", "Ab5", "Bb5", "C6"] if k < 4 else ["Bb5", "G5", "C6", "Ab5", "G5", "F5", "Eb5"]
        grid = "x-x-x-xx" if k % 2 else "x-x-x-x-"
        montuno(bar, grid, 0.25, contour, velocity=80, offset=9 * (k // 2) + 4 * (k % 2))
        on_clave(bar, k, "2-3", False, 96)
        tumbao(bar, k, prog_a, False, low="C2", octaves=True)

    sung = ["0.5:C5:1 1.5:Eb5:0.5", "0:D5:0.75 0.75:F5:0.75 1.5:Ab5:0.5", "0.5:D5:0.5 1:F5:0.5 1.5:Bb5:0.5",
            "0:G5:0.5 0.5:F5:1 1.5:Eb5:0.5", "0.5:Ab5:1 1.5:F5:0.25 1.75:C5:0.25",
            "0:D5:0.75 0.75:F5:0.25 1:Ab5:0.5 1.5:G5:0.5", "0:G5:0.5 0.5:Eb5:1 1.5:Bb5:0.5",
            "0:F5:0.5 0.5:D5:0.5 1:C5:0.75 1.75:D5:0.25"]

    def c(bar, k):
        voiced_line(bar, sung[k], 94)
        grid = montuno_grid(k, "2-3", False)

        def voice(i, t, s):
            # The root in octaves, then the fifth, the fifth and seventh together, the fifth again.
            ch = Chord(s)
            r = root(s, "C2")
            return [[r, r + 12], r + ch.fifth, [r + ch.fifth, r + (ch.seventh or 12)], r + ch.fifth][i % 4]
        hits(bar, "l", grid, 0.5, voice, velocity=76)

    p.part_a = p.bars(" | ".join(prog_a), a)
    p.part_c = p.bars(" | ".join(prog_c), c)
    return p


def lesson14():
    # Bossa nova: the comp on the bossa clave; a samba bass in part C.
    p = Piece("2/4", "B-flat major", "bossa to samba: part A a tune over rootless chords on the bossa "
              "clave, both in the right hand, over the bossa bass, part C a syncopated melody in "
              "octaves with a chord tone inside over the samba's surdo in octaves (the short first "
              "beat, the strong second) and chords between", flats=True)

    tune = ["0:D5:0.75 0.75:F5:0.75 1.5:D5:0.25 1.75:C5:0.25", "0:D5:0.5 0.5:F5:0.25 0.75:A5:0.75 1.5:G5:0.25 1.75:F5:0.25",
            "0.25:G5:0.5 0.75:F5:0.75 1.5:Eb5:0.5", "0:D5:0.75 0.75:Eb5:0.5 1.25:F5:0.5 1.75:G5:0.25",
            "0:C6:0.75 0.75:A5:0.75 1.5:F5:0.25 1.75:E5:0.25", "0.25:Ab5:0.5 0.75:F5:0.5 1.25:D5:0.25 1.5:B4:0.5",
            "0:Eb5:0.5 0.5:D5:0.25 0.75:Eb5:0.75 1.5:A5:0.5", "0:D6:0.75 0.75:C6:0.5 1.25:A5:0.75"]

    def a(bar, k):
        bar.line("r", tune[k], velocity=94)
        bossa_comp(bar, k, "A4", velocity=68)
        bossa_bass(bar, low="E2")

    melody = ["0.25:D5:0.5 0.75:F5:0.5 1.25:A5:0.75", "0:G5:0.5 0.5:F5:0.25 0.75:D5:0.75 1.5:C5:0.5",
              "0.25:Eb5:0.5 0.75:G5:0.5 1.25:Bb5:0.75", "0:A5:0.5 0.5:G5:0.25 0.75:Eb5:0.75 1.5:F5:0.5",
              "0.25:F5:0.5 0.75:A5:0.5 1.25:C6:0.75", "0:B5:0.5 0.5:Ab5:0.25 0.75:F5:0.75 1.5:D5:0.5",
              "0.25:C5:0.5 0.75:Eb5:0.25 1:G5:0.5 1.5:A5:0.5", "0:Bb5:1 1:F5:0.5 1.5:D5:0.5"]

    def c(bar, k):
        voiced_line(bar, melody[k], 94)
        for start, length, s in bar.segments():
            # The surdo in octaves: the short first beat, the pickup, the strong second.
            r = root(s, "C2")
            f = r + 7 if r + 7 <= key_of("B2") else r - 5
            if length == 2:
                bar.l(0, [r, r + 12], 0.5, 76)
                bar.l(0.75, f, 0.25, 64)
                bar.l(1, [f, f + 12], 1, 92)
                bar.l(1.5, close(s, "F3", 3), 0.25, 58)
            else:
                bar.l(start, [r, r + 12], 0.5, 80)
                bar.l(start + 0.5, close(s, "F3", 3), 0.25, 58)

    p.part_a = p.bars("Bbmaj9 | Bbmaj9 | Cm9 | F13 | Dm7 | G7b9 | Cm9 F13 | Bbmaj9", a)
    p.part_c = p.bars("Bbmaj7 | Gm7 | Cm7 | F7 | Dm7 | G7 | Cm7 F7 | Bbmaj7", c)
    return p


def lesson15():
    # Clave 2-3.
    prog_a = "Fm7 | Bbm7 | C7 | Fm7 | Db7 | C7 | Fm7 | Bbm7 | Eb7 | Abmaj7 | Db7 | C7".split(" | ")
    p = Piece("2/4", "F minor", "latin jazz in 2-3 clave: part A the montuno in eighths, octaves with "
              "an inner voice, sixteenths leading into the clave's strokes and the strokes louder, over "
              "the tumbao in octaves, part C the left hand takes the guajeo in octaves with a chord tone "
              "inside while the right plays a brass line of sixteenths in octaves, then a two-hand break", flats=True)

    # Unbroken eighths, sixteenths leading into the clave's strokes: beat 3 of the two side,
    # the and of 2 of the three side, and the next clave.
    grids = ["x-x-x-xx", "x-x-x-x-", "x-x-xxx-", "x-x-x-xx"]

    def a(bar, k):
        montuno(bar, grids[k % 4], 0.25, ["Ab5", "C6", "F5", "Eb5", "G5", "Ab5", "Bb5", "C6", "Db6", "C6", "Bb5"],
                velocity=82, offset=sum(grids[j % 4].count("x") for j in range(k)))
        on_clave(bar, k, "2-3", False, 98)
        tumbao(bar, k, prog_a, False, velocity=88, low="C2", octaves=True)

    brass = ["0.25:C5:0.25 0.5:Eb5:0.5 1:F5:0.25 1.25:Ab5:0.75", "0:Ab5:0.5 0.75:F5:0.25 1:Db5:0.5 1.5:Bb4:0.5",
             "0.25:E5:0.25 0.5:G5:0.5 1:Bb5:0.25 1.25:G5:0.75", "0:Ab5:0.75 0.75:G5:0.25 1:F5:0.5 1.5:C5:0.5",
             "0.25:F5:0.25 0.5:Ab5:0.5 1:B5:0.25 1.25:Ab5:0.75", "0:G5:0.5 0.75:E5:0.25 1:C5:0.5 1.5:Bb4:0.5",
             "0.25:Ab4:0.25 0.5:C5:0.5 1:Eb5:0.25 1.25:F5:0.75", "0:Db5:0.5 0.75:F5:0.25 1:Ab5:0.5 1.5:Db6:0.5",
             "0:Db6:0.75 0.75:Bb5:0.25 1:G5:0.5 1.5:Eb5:0.5", "0.25:C5:0.25 0.5:Eb5:0.5 1:G5:0.25 1.25:Ab5:0.75",
             "0:F5:0.5 0.75:Ab5:0.25 1:B5:0.5 1.5:Ab5:0.5"]

    def c(bar, k):
        if k == 11:
            bar.line("r", "0:E4+G4+Bb4+Db5:0.5:104 0.5:E4+G4+Bb4+Db5:0.25:104 1:E4+G4+Bb4+Db5:0.5:104")
            bar.line("l", "0:C2+C3:0.5:104 0.5:C2+C3:0.25:104 1:C2+C3:0.5:104")
            return
        in_octaves(bar, brass[k], 98, 86)
        montuno(bar, montuno_grid(k, "2-3", False), 0.5, ["Ab3", "C4", "F3", "G3", "Eb3", "F3"], shape="octave+",
                velocity=80, offset=strikes_before(k, "2-3", False), hand="l")

    p.part_a = p.bars(" | ".join(prog_a), a)
    p.part_c = p.bars(" | ".join(prog_a[:-1] + ["C7b9"]), c)
    return p


LESSONS = {k: globals()[f"lesson{k}"] for k in range(1, 16)}
