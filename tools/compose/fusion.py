"""Fusion: extended chords (maj9, m11, 7#9, 13), syncopated unison lines between the hands,
and odd phrasing: groups of three and five across the beat, hemiola, phrases that end off
the bar line."""

from fractions import Fraction

from harmony import Chord, bass, close
from score import Piece, hits, key_of

# Open voicings of the extended chords from the root up, spread for two hands: the left
# takes the root and the fifth or seventh, the right the colour tones.
LEFT = {"maj9": (0, 7), "m11": (0, 10), "m9": (0, 10), "7#9": (0, 10), "13": (0, 10), "9": (0, 10),
        "maj7#11": (0, 7), "9sus4": (0, 10), "m7": (0, 10), "maj7": (0, 7), "7alt": (0, 10), "6/9": (0, 7),
        "7b9": (0, 10), "m6": (0, 9), "add9": (0, 7), "sus2": (0, 7)}
RIGHT = {"maj9": (4, 11, 14), "m11": (3, 14, 17), "m9": (3, 10, 14), "7#9": (4, 10, 15), "13": (10, 16, 21),
         "9": (4, 10, 14), "maj7#11": (4, 11, 18), "9sus4": (5, 10, 14), "m7": (3, 7, 10),
         "maj7": (4, 7, 11), "7alt": (4, 10, 15, 20), "6/9": (4, 9, 14), "7b9": (4, 10, 13),
         "m6": (3, 9, 14), "add9": (4, 7, 14), "sus2": (2, 7, 12)}


def left(symbol, low="C2"):
    r = bass(symbol, low)
    return [r + i for i in LEFT[Chord(symbol).quality]]


def right(symbol, center):
    return close(symbol, center, intervals=RIGHT[Chord(symbol).quality], invert=False)


def unison(bar, text, octaves=(12, -12), velocities=(94, 86)):
    """One line in both hands, `octaves` apart from the written pitch."""
    bar.line("r", text, shift=octaves[0], velocity=velocities[0])
    bar.line("l", text, shift=octaves[1], velocity=velocities[1])


def kept(text, starts, accent):
    """The tokens of a line that start at `starts`, each held to the next; those at `accent`
    accented."""
    tokens = [t.split(":") for t in text.split()]
    chosen = [t for t in tokens if float(t[0]) in starts]
    out = []
    for i, fields in enumerate(chosen):
        end = float(chosen[i + 1][0]) if i + 1 < len(chosen) else float(fields[0]) + 0.5
        velocity = 104 if float(fields[0]) in accent else 80
        out.append(f"{fields[0]}:{fields[1]}:{end - float(fields[0]):g}:{velocity}")
    return " ".join(out)


def next_tone(symbol, key, up):
    """The chord's next tone above `key` (or below it)."""
    pcs = {(Chord(symbol).root + i) % 12 for i in Chord(symbol).intervals}
    step = 1 if up else -1
    key += step
    while key % 12 not in pcs:
        key += step
    return key


def lesson1():
    p = Piece("3/4", "D minor", "a modal piece in three: part A a line of quarters and eighths that "
              "sings the ninths and elevenths of the chords over open fifths and ninths in the left hand, part "
              "C a line of eighths in groups of five across the bar lines, the left hand doubling the first two "
              "notes of each group an octave under", flats=True)
    melody = ["0:E5:1 1:F5:0.5 1.5:E5:1 2.5:C5:0.5", "0:A4:1 1:C5:0.5 1.5:D5:1.5",
              "0:C5:1 1:D5:0.5 1.5:F5:1 2.5:D5:0.5", "0:A4:1.5 1.5:C5:0.5 2:D5:0.5 2.5:F5:0.5",
              "0:A4:1 1:Bb4:0.5 1.5:D5:1.5", "0:E5:1 1:C5:0.5 1.5:G4:1 2.5:A4:0.5",
              "0:D5:0.5 0.5:C5:1 1.5:A4:1 2.5:F4:0.5", "0:C5:1 1:C#5:0.5 1.5:E5:1 2.5:G5:0.5",
              "0:G5:1 1:F5:0.5 1.5:E5:1.5", "0:F5:0.5 0.5:D5:1 1.5:C5:1 2.5:A4:0.5",
              "0:E5:1 1:C5:0.5 1.5:C#5:1 2.5:E5:0.5", "0:D5:1 1:A4:2"]

    def a(bar, k):
        s = bar.chords
        bar.line("r", melody[k], velocity=92)
        r = bass(s, "C2")
        # The root with its fifth and the chord's ninth (its sharp ninth where it has one).
        ninth = 15 if Chord(s).has(15) else 14
        bar.l(0, [r, r + 7, r + ninth] if Chord(s).has(ninth) else [r, r + 7], 1.5, 74)
        bar.l(1.5, r + 12, 1, 66)
        bar.l(2.5, r + 7, 0.5, 62)

    # Groups of five eighths (and one of four) over the measures of six, 24 eighths a phrase of
    # four measures: one line in octaves that runs through the tones of the chord that sounds,
    # turning at each group (climbing, then falling), its first note accented.
    progression_c = "Dm11 | Dm11 | Bbmaj9 | Gm9 | A7#9 | Dm11 | Gm9 | Fmaj9 | Cmaj9 | Bbmaj9 | A7#9 | Dm11"
    symbols = [s.strip() for s in progression_c.split("|")]
    group_starts = [phrase * 24 + s for phrase in range(3) for s in (0, 5, 10, 15, 20)]
    line_notes, key, up = [], key_of("G4"), False
    for eighth in range(72):
        if eighth in group_starts:
            up = not up
            if key > key_of("C6"):
                up = False
            elif key < key_of("D4"):
                up = True
        key = next_tone(symbols[eighth // 6], key, up)
        line_notes.append((eighth, key, eighth in group_starts))

    def c(bar, k):
        for eighth, key, accent in line_notes:
            if eighth // 6 == k:
                bar.r(Fraction(eighth % 6, 2), key, 0.5, 104 if accent else 80)
                if eighth in group_starts or eighth - 1 in group_starts:
                    bar.l(Fraction(eighth % 6, 2), key - 12, 0.5, 96 if accent else 72)

    prog = "Dm11 | Dm11 | Bbmaj9 | Bbmaj9 | Gm9 | Am7 | Bbmaj9 | A7#9 | Dm11 | Bbmaj9 | A7#9 | Dm11"
    p.part_a = p.bars(prog, a)
    p.part_c = p.bars(progression_c, c)
    return p


def lesson2():
    p = Piece("2/4", "E minor", "sixteenths grouped 3+3+2: part A a line whose accents fall across "
              "the beat, the left hand doubling the first note of each group two octaves under, part C "
              "minor-eleventh and major-ninth chords on the same grouping over the root and fifth")
    lines = [
        "0:E4:0.25 0.25:G4:0.25 0.5:B4:0.25 0.75:D5:0.25 1:B4:0.25 1.25:A4:0.25 1.5:G4:0.25 1.75:A4:0.25",
        "0:B4:0.25 0.25:D5:0.25 0.5:F#5:0.25 0.75:E5:0.25 1:D5:0.25 1.25:B4:0.25 1.5:A4:0.25 1.75:B4:0.25",
        "0:C5:0.25 0.25:B4:0.25 0.5:G4:0.25 0.75:E4:0.25 1:G4:0.25 1.25:B4:0.25 1.5:D5:0.25 1.75:C5:0.25",
        "0:B4:0.25 0.25:A4:0.25 0.5:F#4:0.25 0.75:D#4:0.25 1:F#4:0.25 1.25:A4:0.25 1.5:C5:0.25 1.75:B4:0.25",
    ]
    minor_lines = [
        "0:A4:0.25 0.25:C5:0.25 0.5:E5:0.25 0.75:G5:0.25 1:E5:0.25 1.25:D5:0.25 1.5:C5:0.25 1.75:D5:0.25",
        "0:E5:0.25 0.25:G5:0.25 0.5:B5:0.25 0.75:A5:0.25 1:G5:0.25 1.25:E5:0.25 1.5:D5:0.25 1.75:E5:0.25",
    ]

    def a(bar, k):
        line = lines[k % 4] if k < 8 else (minor_lines + lines[2:])[k - 8]
        up = 0
        # The right hand plays two notes of the first group of three and one of each other
        # group; the left doubles the first note of each group, two octaves under.
        bar.line("r", kept(line, (0, 0.25, 0.75, 1.5), accent=(0, 0.75, 1.5)), shift=up)
        bar.line("l", kept(line, (0, 0.75, 1.5), accent=(0, 0.75, 1.5)), shift=-24)

    def c(bar, k):
        s = bar.chords
        # The chord whole on the first group, its top two tones on the others.
        hits(bar, "r", "X..x ..x." if k % 2 == 0 else "X..x ..xX", 0.25,
             lambda i, t, sym: right(sym, "B4")[0 if t == 0 else 1:], velocity=84, accent=100, gate="0.5")
        r = bass(s, "C2")
        bar.l(0, r, 1.5, 96)
        bar.l(1.5, r + 7, 0.5, 84)

    p.part_a = p.bars("Em9 | Em9 | Cmaj9 | B7#9 | Em9 | Em9 | Cmaj9 | B7#9 | Am11 | Am11 | Cmaj9 | B7#9", a)
    p.part_c = p.bars("Am11 | Am11 | Em9 | Em9 | Cmaj9 | Dmaj9 | B7#9 | B7#9 | Am11 | Cmaj9 | Em9 | B7#9", c)
    return p


def lesson3():
    p = Piece("4/4", "F major", "major-ninth chords falling by whole steps: part A a syncopated "
              "sixteenth unison line between the hands, the phrase ending off the bar line, part C "
              "two-hand chords pushed on the sixteenths with a solo line above them", flats=True)
    lines = [
        "0:F4:0.75 0.75:G4:0.25 1:A4:0.5 1.5:C5:0.25 1.75:E5:1.25 3:D5:0.5 3.5:C5:0.5",
        "0.5:Eb4:0.25 0.75:F4:0.25 1:G4:0.5 1.5:Bb4:0.75 2.25:D5:0.75 3:C5:0.25 3.25:Bb4:0.75",
        "0:Db4:0.75 0.75:Eb4:0.25 1:F4:0.5 1.5:Ab4:0.25 1.75:C5:1.25 3:Bb4:0.5 3.5:Ab4:0.5",
        "0.25:E4:0.25 0.5:G4:0.5 1:Bb4:0.25 1.25:Db5:0.75 2:C5:0.5 2.75:Bb4:0.25 3:G4:0.5 3.5:E4:0.5",
    ]

    def a(bar, k):
        unison(bar, lines[k % 4], octaves=(12 if k >= 4 else 0, -12 if k >= 4 else -24))
        if k % 4 == 3:
            bar.r(3.5, right(bar.chords, "Bb4"), 0.5, 84)
        if k in (7, 11):
            bar.l(0, left(bar.chords)[-1], 3, 70)

    solo = [
        "0:A5:1.5 1.5:G5:0.25 1.75:E5:0.25 2:C5:1 3:E5:0.5 3.5:G5:0.5",
        "0:F5:0.75 0.75:D5:0.25 1:Bb4:1 2:D5:0.5 2.5:F5:0.5 3:A5:1",
        "0:Ab5:1.5 1.5:F5:0.25 1.75:Eb5:0.25 2:C5:1 3:Bb4:0.5 3.5:C5:0.5",
        "0:Db5:0.5 0.5:E5:0.5 1:G5:0.5 1.5:Bb5:0.5 2:Ab5:1 3:G5:0.5 3.5:E5:0.5",
    ]

    def c(bar, k):
        s = bar.chords
        bar.line("r", solo[k % 4], velocity=96)
        grid = ["x..x ..x. ..x. ....", ".x.. x..x ..x. x...", "x..x .x.. ..x. .x..", "..x. .x.. x..x ...."][(k + k // 4) % 4]
        hits(bar, "r", grid, 0.25, lambda i, t, sym: right(sym, "F4"), velocity=72, gate="0.5")
        hits(bar, "l", grid, 0.25, lambda i, t, sym: left(sym), velocity=80, gate="0.5")

    prog = "Fmaj9 | Ebmaj9 | Dbmaj9 | C7#9 | Fmaj9 | Ebmaj9 | Dbmaj9 | C7#9 | Fmaj9 | Ebmaj9 | Dbmaj9 | C7#9"
    p.part_a = p.bars(prog, a)
    p.part_c = p.bars(prog, c)
    return p


def lesson4():
    p = Piece("12/8", "A minor", "two against three: part A the left hand rolls each beat in three "
              "eighths while the right hand plays two dotted eighths to the beat, over minor-eleventh, "
              "major-ninth and thirteenth chords, part C a line in fives across the measure over the "
              "left hand's beats, then chords grouped 3+3+2+2+2 against them")

    def a(bar, k):
        s = bar.chords
        r = bass(s, "C2")
        seventh = Chord(s).seventh or 10
        rolls = [(0, 7, 12), (0, seventh, 7), (0, 7, seventh), (12, 7, 0)]
        for beat, roll in enumerate(rolls):
            for i, interval in enumerate(roll):
                bar.l(beat * 3 + i, r + interval, 1, 90 if i == 0 and beat == 0 else 80 if i == 0 else 70)
        # Two to the beat: a tune of dotted eighths on the chord's tones about C5.
        tones = close(s, "C5", 4)
        tune = [3, 2, 1, 2, 3, 2, 1, 0] if k % 2 == 0 else [0, 1, 2, 3, 2, 1, 2, 3]
        for i, pick in enumerate(tune):
            top = tones[pick]
            # On the beat the tune takes a chord tone a fifth or more under it.
            under = [max(t for t in tones + [t - 12 for t in tones] if t <= top - 7)] if i % 2 == 0 else []
            bar.r(Fraction(3, 2) * i, under + [top], Fraction(3, 2), 96 if i % 2 == 0 else 82)

    # Four measures of eighths, accented every five across the bar lines (5 + 5 + 5 + ...).
    fives = ["0:A3:1 1:C4:1 2:E4:1 3:G4:1 4:B4:1 5:A4:1 6:E4:1 7:G4:1 8:D4:1 9:C4:1 10:B3:1 11:A3:1",
             "0:F3:1 1:A3:1 2:C4:1 3:E4:1 4:G4:1 5:C5:1 6:A4:1 7:E4:1 8:C4:1 9:A3:1 10:G3:1 11:E3:1",
             "0:D3:1 1:F3:1 2:A3:1 3:C4:1 4:E4:1 5:F4:1 6:D4:1 7:A3:1 8:G3:1 9:F3:1 10:E3:1 11:D3:1",
             "0:E3:1 1:G#3:1 2:B3:1 3:D4:1 4:F4:1 5:G#4:1 6:E4:1 7:D4:1 8:B3:1 9:G#3:1 10:F3:1 11:E3:1"]

    def in_fives(k):
        tokens = []
        for token in fives[k].split():
            start, pitch, length = token.split(":")
            tokens.append(f"{start}:{pitch}:{length}:{108 if (12 * k + int(start)) % 5 == 0 else 80}")
        return " ".join(tokens)

    def c(bar, k):
        s = bar.chords
        if k < 4:
            unison(bar, in_fives(k), octaves=(12, -12))
        else:
            hits(bar, "r", "x--x--x-x-x-", 1, lambda i, t, sym: right(sym, "C5"), velocity=86, gate="1.5")
            r = bass(s, "C2")
            seventh = Chord(s).seventh or 10
            for beat, roll in enumerate([(0, 7, seventh), (0, 12, 7), (0, 7, 12), (seventh, 7, 0)]):
                for i, interval in enumerate(roll):
                    # Each beat's first strike is the root with the fifth over it.
                    keys = [r, r + 7] if i == 0 and interval == 0 else r + interval
                    bar.l(beat * 3 + i, keys, 1, 84 if i == 0 else 68)

    p.part_a = p.bars("Am11 | Fmaj9 | Dm9 | E7#9 | Am11 | Fmaj9 | Bb13 | E7#9", a)
    p.part_c = p.bars("Am11 | Fmaj9 | Dm9 | E7alt | Am11 | Fmaj9 | Bb13 | E7#9", c)
    return p


def lesson5():
    p = Piece("2/4", "B-flat", "groups of five sixteenths across the bar lines: part A a right-hand "
              "figure that spans the keyboard in fives over thirteenth chords, the left hand striking the "
              "first note of each group two octaves under, part C alternating hands: low chords against "
              "high stabs with a line in the gaps", flats=True)
    # Sixteen sixteenths over two measures, phrased 5 + 5 + 6.
    pair = [
        "0:Bb3:0.25 0.25:D4:0.25 0.5:F4:0.25 0.75:Ab4:0.25 1:C5:0.25 1.25:Bb4:0.25 1.5:G4:0.25 1.75:F4:0.25",
        "0:D4:0.25 0.25:Db4:0.25 0.5:C4:0.25 0.75:Eb4:0.25 1:G4:0.25 1.25:Bb4:0.25 1.5:D5:0.25 1.75:F5:0.25",
    ]
    shift = {"Bb13": 0, "Eb13": 5, "Gb13": -4, "F7#9": -5, "Ab13": -2, "Db13": 3, "C13": 2}

    def a(bar, k):
        s = bar.chords
        text = pair[k % 2]
        tokens = text.split()
        marked, doubled = [], []
        for i, token in enumerate(tokens):
            n = (k % 2) * 8 + i
            v = 108 if n in (0, 5, 10) else 80
            marked.append(f"{token}:{v}")
            if n in (0, 5, 10):
                doubled.append(marked[-1])
        bar.line("r", " ".join(marked), shift=shift[s] + (12 if shift[s] <= 0 else 0), velocity=None)
        bar.line("l", " ".join(doubled), shift=shift[s] - 12, velocity=None)

    def c(bar, k):
        s = bar.chords
        r = bass(s, "C2")
        bar.l(0, [r, r + 10, r + 16], 0.5, 96)
        bar.l(1, r + 12, 0.25, 80)
        hits(bar, "r", "..x. ..x.", 0.25, lambda i, t, sym: right(sym, "F5"), velocity=96, gate="0.25")
        top = right(s, "F5")[-1]
        bar.r(0.75, top - 3 if k % 2 else top - 5, 0.25, 76)
        bar.r(1.25, top - 7, 0.25, 76)
        bar.r(1.75, top - 2, 0.25, 92)

    p.part_a = p.bars("Bb13 | Bb13 | Eb13 | Eb13 | Gb13 | F7#9 | Bb13 | F7#9", a)
    p.part_c = p.bars("Eb13 | Eb13 | Ab13 | Db13 | Gb13 | F7#9 | C13 | F7#9", c)
    return p


LESSONS = {k: globals()[f"lesson{k}"] for k in range(1, 6)}

# Lessons whose idiom asks a hand to leap more than an octave in less than a beat (the last
# third of the style only).
LEAPS = {5: "the figure in fives climbs the keyboard and starts again from its foot"}
