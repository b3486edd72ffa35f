"""Jazz: swing eighths, shell voicings (third and seventh), ii-V-I, walking bass in the left
hand, rootless voicings in the later lessons."""

from harmony import Chord, bass, rootless, shell
from score import Piece, hits, key_of


def walking(bar, k, next_symbol, low="E2", velocity=82):
    """A walking bass, a quarter a beat: each chord from its root through its tones (or up
    the scale), the last beat before a change a half step from the next root."""
    segments = bar.segments()
    beats = []
    for n, (start, length, s) in enumerate(segments):
        ch = Chord(s)
        r = bass(s, low)
        target_symbol = segments[n + 1][2] if n + 1 < len(segments) else next_symbol
        target = bass(target_symbol, low)
        count = int(length)
        if count >= 4:
            body = [r, r + ch.third, r + ch.fifth] if k % 2 == 0 else [r, r + 2, r + ch.third]
        elif count == 3:
            body = [r, r + ch.fifth] if k % 2 == 0 else [r, r + ch.third]
        elif count == 2:
            body = [r]
        else:
            body = []
        if count == 1:
            beats.append(r)
            continue
        approach = target - 1 if (k + n) % 2 == 0 else target + 1
        if approach == body[-1]:
            approach = target + 7 if target + 7 < 55 else target - 5
        beats += body + [approach]
    for i, note in enumerate(beats):
        bar.l(i, note, 1, velocity + (4 if i == 0 else 0))


def charleston(bar, voicing, velocity=70, hand="l"):
    """The comp of the swing era: beat 1, and the and of 2 held; a chord of half a measure
    (two beats) takes beat 1 alone."""
    for start, length, s in bar.segments():
        if length >= 4:
            bar.add(hand, start, voicing(s), 1.5, velocity)
            bar.add(hand, start + 1.5, voicing(s), 1, velocity - 6)
        else:
            bar.add(hand, start, voicing(s), min(length, 1.5), velocity)


def lesson1():
    p = Piece("4/4", "F major", "ii-V-I in F: part A a swung song line over left-hand shells of root "
              "and seventh in half notes, part C the shells move to the right hand in the Charleston "
              "rhythm over a walking bass", swing=True, flats=True)
    melody = [
        "0:D5:1 1:Bb4:0.5 1.5:A4:0.5 2:G4:1 3:F4:1",
        "0:E4:1 1:G4:1 2:Bb4:1.5 3.5:A4:0.5",
        "0:A4:2 2:C5:1 3:E5:1",
        "0:D5:1 1:C5:1 2:A4:2",
        "0:C5:1 1:E5:0.5 1.5:D5:0.5 2:C5:1 3:G4:1",
        "0:F#4:1.5 1.5:A4:0.5 2:C5:1 3:D5:1",
        "0:Bb4:1 1:A4:0.5 1.5:G4:0.5 2:F4:1 3:D4:1",
        "0:E4:1 1:G4:1 2:Bb4:1 3:A4:0.5",
    ]

    def root_seventh(s):
        r = bass(s, "F2")
        seventh = Chord(s).seventh
        return [r, r + seventh]

    def a(bar, k):
        bar.line("r", melody[k], velocity=90)
        bar.l(0, root_seventh(bar.chords), 2, 72)
        bar.l(2, root_seventh(bar.chords), 2, 66)

    prog_c = "Am7 | D7 | Gm7 | C7 | Fmaj7 | D7 | Gm7 | C7".split(" | ")

    def c(bar, k):
        charleston(bar, lambda s: shell(s, "G4"), velocity=80, hand="r")
        if k in (3, 7):
            bar.line("r", "2.5:G5:0.5 3:E5:0.5" if k == 3 else "2.5:Bb4:0.5 3:G4:0.5", velocity=86)
        walking(bar, k, prog_c[(k + 1) % len(prog_c)])

    p.part_a = p.bars("Gm7 | C7 | Fmaj7 | Fmaj7 | Am7 | D7 | Gm7 | C7", a)
    p.part_c = p.bars(" | ".join(prog_c), c)
    return p


def lesson2():
    prog = "Bb7 | Eb7 | Bb7 | Fm7 Bb7 | Eb7 | Edim7 | Bb7 | G7 | Cm7 | F7 | Bb7 G7 | Cm7 F7".split(" | ")
    p = Piece("4/4", "B-flat", "a jazz blues (with the ii-V into IV, the diminished passing chord and "
              "the I-VI-ii-V turnaround): part A the head over left-hand shells in the Charleston "
              "rhythm, part C a bebop solo chorus over a walking bass", swing=True, flats=True)
    head = [
        "0:D5:0.5 0.5:F5:0.5 1:Ab5:1 2:G5:0.5 2.5:F5:0.5 3:Db5:0.5:72 3.5:D5:0.5",
        "0:Eb5:1 1:G5:0.5 1.5:Bb5:0.5 2:Ab5:1 3:G5:1",
        "0:Bb5:1.5 1.5:F5:0.5 2:D5:1 3:Bb4:1",
        "0:Ab4:0.5 0.5:C5:0.5 1:Eb5:0.5 1.5:F5:0.5 2:D5:0.5 2.5:Ab5:0.5 3:G5:1",
        "0:G5:1 1:Eb5:0.5 1.5:Db5:0.5 2:Bb4:1 3:G4:1",
        "0:G4:0.5 0.5:Bb4:0.5 1:Db5:0.5 1.5:E5:0.5 2:G5:1.5 3.5:E5:0.5",
        "0:F5:1 1:D5:0.5 1.5:Bb4:0.5 2:C5:0.5 2.5:Db5:0.5 3:D5:1",
        "0:B4:0.5 0.5:D5:0.5 1:F5:0.5 1.5:Ab5:0.5 2:G5:1 3:F5:1",
        "0:Eb5:1.5 1.5:D5:0.5 2:C5:0.5 2.5:Bb4:0.5 3:G4:1",
        "0:A4:0.5 0.5:C5:0.5 1:Eb5:0.5 1.5:Gb5:0.5 2:F5:1 3:Eb5:1",
        "0:D5:1 1:F5:1 2:B4:1 3:D5:1",
        "0:Eb5:1 1:C5:1 2:A4:0.5 2.5:F4:0.5 3:Eb5:1",
    ]

    def a(bar, k):
        bar.line("r", head[k], velocity=92)
        charleston(bar, lambda s: [bass(s, "F2")] + shell(s, "G3"), velocity=70)

    solo = [
        "0.5:F4:0.5 1:Bb4:0.5 1.5:D5:0.5 2:F5:0.5 2.5:Ab5:0.5 3:G5:0.5 3.5:F5:0.5",
        "0:Eb5:0.5 0.5:Db5:0.5 1:C5:0.5 1.5:Bb4:0.5 2:G4:0.5 2.5:Bb4:0.5 3:G4+Db5:1",
        "0:D5:1/3 1/3:Eb5:1/3 2/3:E5:1/3 1:D5+F5:1 2:D5:0.5 2.5:Bb4:0.5 3:F4:1",
        "0:Ab4:0.5 0.5:C5:0.5 1:Eb5:0.5 1.5:G5:0.5 2:F5:0.5 2.5:D5:0.5 3:B4:0.5 3.5:C5:0.5",
        "0:G4+Db5:1 1:Bb4:0.5 1.5:G4:0.5 2:Ab4:0.5 2.5:A4:0.5 3:Bb4:1",
        "0:Db5:0.5 0.5:E5:0.5 1:G5:0.5 1.5:Bb5:0.5 2:G5:1 3:E5:0.5 3.5:Db5:0.5",
        "0:Bb4+F5:1.5 1.5:D5:0.5 2:Bb4:0.5 2.5:C5:0.5 3:D5:0.5 3.5:E5:0.5",
        "0:F5:0.5 0.5:D5:0.5 1:B4:0.5 1.5:G4:0.5 2:Ab4:0.5 2.5:B4:0.5 3:D5:0.5 3.5:F5:0.5",
        "0:Eb5:1 1:G5:0.5 1.5:Bb5:0.5 2:A5:0.5 2.5:G5:0.5 3:Eb5:0.5 3.5:D5:0.5",
        "0:C5:0.5 0.5:A4:0.5 1:F4:0.5 1.5:Eb4:0.5 2:Gb4:0.5 2.5:A4:0.5 3:C5:0.5 3.5:Eb5:0.5",
        "0:F4+D5:1 1:Bb4:0.5 1.5:Ab4:0.5 2:B4:0.5 2.5:D5:0.5 3:F5:0.5 3.5:Ab5:0.5",
        "0:G5:0.5 0.5:Eb5:0.5 1:C5:0.5 1.5:Bb4:0.5 2:A4:0.5 2.5:C5:0.5 3:Eb5:1",
    ]

    def c(bar, k):
        bar.line("r", solo[k], velocity=92)
        walking(bar, k, prog[(k + 1) % len(prog)].split()[0])

    p.part_a = p.bars(" | ".join(prog), a)
    p.part_c = p.bars(" | ".join(prog), c)
    return p


def lesson3():
    prog = "Dm7 | Dm7 | Em7b5 | A7 | Dm7 | Dm7 | Gm7 | C7 | Fmaj7 | Bbmaj7 | Em7b5 | A7".split(" | ")
    p = Piece("3/4", "D minor", "a jazz waltz in minor (ii-V into i, then iv-bVII into the relative "
              "major): part A a song line that pushes ahead of the beat over the root on one and a "
              "shell on two or on the and of two, part C a swung solo of triplets and double stops "
              "over a walking bass in three", swing=True, flats=True)
    melody = [
        "0:A4:1 1:D5:1 2:F5:1", "0:E5:1 1:C5:0.5 1.5:D5:1.5", "0:D5:0.5 0.5:Bb4:1 1.5:G4:0.5 2:Bb4:1",
        "0:G4+C#5:1.5 1.5:E5:0.5 2:G5:1", "0:F5:1 1:E5:0.5 1.5:A4+D5:1.5", "0.5:A4:1 1.5:C5:0.5 2:E5:1",
        "0:Bb4:1 1:D5:0.5 1.5:Bb4+F5:1.5", "0:E5:0.5 0.5:D5:1 1.5:Bb4:0.5 2:G4:1", "0:A4:1 1:C5:0.5 1.5:A4+E5:1.5",
        "0:A4+D5:1.5 1.5:F5:0.5 2:A5:1", "0:G5:0.5 0.5:E5:1 1.5:Bb4:0.5 2:G4:1", "0:G4+C#5:1 1:E5:0.5 1.5:G5:1",
    ]

    def a(bar, k):
        bar.line("r", melody[k], velocity=90)
        s = bar.chords
        bar.l(0, bass(s, "E2"), 1, 82)
        if k % 2 == 0:
            bar.l(1, shell(s, "A3"), 2, 66)
        else:
            bar.l(1.5, shell(s, "A3"), 1.5, 66)

    solo = [
        "0.5:F5:0.5 1:A5:0.5 1.5:F5+C6:1 2.5:A5:0.5",
        "0:G5:1/3 1/3:F5:1/3 2/3:E5:1/3 1:D5:0.5 1.5:F5+A5:1 2.5:E5:0.5",
        "0:D5:0.5 0.5:Bb4:0.5 1:G5:0.25 1.25:A5:0.25 1.5:E5+Bb5:1 2.5:A5:0.5",
        "0:G5:0.5 0.5:E5:0.5 1:C#5:1/3 1+1/3:E5:1/3 1+2/3:G5:1/3 2:Bb5:0.5 2.5:A5:0.5",
        "0:F5:1 1:D5:0.5 1.5:C5+A5:1 2.5:F5:0.5",
        "0.5:C6:0.5 1:A5:0.25 1.25:G5:0.25 1.5:F5:0.5 2:D5:0.5 2.5:E5:0.5",
        "0:F5:1/3 1/3:G5:1/3 2/3:A5:1/3 1:Bb5:0.5 1.5:D5+F5:1 2.5:G5:0.5",
        "0:E5:0.5 0.5:G5:0.5 1:Bb5:0.5 1.5:E5+Ab5:1 2.5:G5:0.5",
        "0:F5:1 1:E5:0.5 1.5:A4+C5:1 2.5:A4:0.5",
        "0:D5:0.5 0.5:F5:0.5 1:A5:0.25 1.25:Bb5:0.25 1.5:F5+C6:1 2.5:A5:0.5",
        "0:G5:0.5 0.5:E5:0.5 1:D5:1/3 1+1/3:Bb4:1/3 1+2/3:G4:1/3 2:C#5:0.5 2.5:E5:0.5",
        "0:G5:1 1:F5:0.5 1.5:C#5+E5:1.5",
    ]

    def c(bar, k):
        bar.line("r", solo[k], velocity=92)
        walking(bar, k, prog[(k + 1) % len(prog)])

    p.part_a = p.bars(" | ".join(prog), a)
    p.part_c = p.bars(" | ".join(prog), c)
    return p


def lesson4():
    prog = "Fm7 | Bb7 | Ebmaj7 | Cm7 | Fm7 | Bb7 | Gm7 | C7 | Fm7 | Bb7 | Ebmaj7 | Bb7".split(" | ")
    p = Piece("2/4", "E-flat major", "a brisk chain of ii-V-I, two beats a chord: part A the tune over "
              "left-hand rootless voicings, both pushing ahead of the beat, part C a bebop line of "
              "enclosures, triplets, sixteenth turns and double stops over a walking bass", swing=True, flats=True)
    tune = [
        "0:C5:0.5 0.5:Eb5:0.5 1:Ab5:0.5 1.5:G5:0.5", "0:F5:0.5 0.5:D5:1 1.5:Ab4:0.5", "0:G4:0.5 0.5:Bb4+Eb5:1 1.5:D5:0.5",
        "0:Bb4+Eb5:1 1:G5:0.5 1.5:Bb5:0.5", "0:Ab5:0.25 0.25:G5:0.25 0.5:F5:0.5 1:Eb5:0.5 1.5:D5:0.5",
        "0:D5:0.5 0.5:F5:0.5 1:Ab5:0.5 1.5:C6:0.5", "0:Bb5:0.5 0.5:A5:1 1.5:F5:0.5",
        "0:E5:0.5 0.5:G5:0.5 1:Bb5:0.5 1.5:Db6:0.5", "0:C6:0.5 0.5:Ab5:1 1.5:F5:0.5",
        "0:D5:0.5 0.5:F5:0.5 1:Ab5:0.5 1.5:G5:0.5", "0:G5:0.5 0.5:Bb5:1 1.5:D6:0.5", "0:C6:0.5 0.5:Ab5:0.5 1:F5:0.5 1.5:D5:0.5",
    ]

    def a(bar, k):
        bar.line("r", tune[k], velocity=92)
        s = bar.chords
        if k % 2 == 0:
            bar.l(0, rootless(s, "Bb3"), 1, 70)
        else:
            bar.l(0.5, rootless(s, "Bb3"), 1, 70)

    line = [
        "0.5:Ab5:0.5 1:G5:0.25 1.25:F5:0.25 1.5:E5:0.5", "0:Eb5:0.5 0.5:D5:0.25 0.75:C5:0.25 1:Ab4+D5:0.5 1.5:B4:0.5",
        "0:Bb4:0.5 0.5:D5:0.5 1:G5:0.5 1.5:D5+Bb5:0.5", "0:C6:1/3 1/3:Bb5:1/3 2/3:G5:1/3 1:Eb5:0.25 1.25:D5:0.25 1.5:C5:0.5",
        "0.5:Ab4:0.5 1:C5:0.5 1.5:Eb5+G5:0.5", "0:F5:0.25 0.25:Gb5:0.25 0.5:F5:0.5 1:D5:0.5 1.5:B4:0.5",
        "0:Bb4:0.5 0.5:D5:0.5 1:F5:0.5 1.5:C5+A5:0.5", "0:G5:0.5 0.5:E5+Bb5:0.5 1:Db5:0.25 1.25:Bb4:0.25 1.5:G4:0.5",
        "0.5:Ab4:0.5 1:A4:0.25 1.25:C5:0.25 1.5:Eb5:0.5", "0:D5:0.5 0.5:Db5:0.5 1:Ab4+C5:0.5 1.5:B4:0.5",
        "0:Bb4:0.5 0.5:G4:0.5 1:Eb5:0.5 1.5:Bb4+G5:0.5", "0:F5:0.5 0.5:Ab5:0.5 1:G5:1/3 1+1/3:F5:1/3 1+2/3:D5:1/3",
    ]

    def c(bar, k):
        bar.line("r", line[k], velocity=92)
        walking(bar, k, prog[(k + 1) % len(prog)])

    p.part_a = p.bars(" | ".join(prog), a)
    p.part_c = p.bars(" | ".join(prog), c)
    return p


def lesson5():
    p = Piece("2/4", "A-flat major", "extended harmony with a tritone substitute (B7 for F7) and an "
              "altered dominant: part A a melody of triplets and sixteenths over left-hand rootless "
              "voicings, part C locked right-hand rootless chords under the tune, struck on the "
              "sixteenths, over a walking bass",
              swing=True, flats=True)
    melody = [
        "0:Eb5:0.5 0.5:G5:0.25 0.75:Ab5:0.25 1:Bb5:0.5 1.5:C6:0.5",
        "0:A5:1/3 1/3:Gb5:1/3 2/3:Eb5:1/3 1:C5:0.5 1.5:A4:0.5",
        "0:Db5:0.5 0.5:Eb5:0.25 0.75:C5:0.25 1:F5:0.5 1.5:Ab5:0.5",
        "0:G5:1/3 1/3:F5:1/3 2/3:Eb5:1/3 1:C5:0.5 1.5:Db5:0.25 1.75:D5:0.25",
        "0:Eb5:0.5 0.5:G5:0.5 1:Bb5:0.25 1.25:C6:0.25 1.5:D6:0.5",
        "0:Eb6:0.5 0.5:Db6:0.25 0.75:B5:0.25 1:A5:0.5 1.5:Gb5:0.5",
        "0:Ab5:0.25 0.25:F5:0.25 0.5:Db5:0.5 1:C5:1/3 1+1/3:Db5:1/3 1+2/3:F5:1/3",
        "0:B4:0.25 0.25:Db5:0.25 0.5:E5:0.5 1:Gb5:0.25 1.25:G5:0.25 1.5:B5:0.5",
    ]

    def a(bar, k):
        bar.line("r", melody[k], velocity=92)
        s = bar.chords
        voicing = rootless(s, "C4")
        if k % 2 == 0:
            bar.l(0, voicing, 0.75, 70)
            bar.l(1.5, voicing, 0.5, 64)
        else:
            bar.l(0.5, voicing, 1, 70)

    # Each measure of part C: its rhythm in sixteenths and the tune's note on each strike,
    # the chord's rootless voicing locked under it.
    locked = [
        ("x-.x x-.x", ["F5", "Ab5", "C6", "Bb5"]), (".x-x x-x-", ["G5", "C6", "Bb5", "G5"]),
        ("x-.x x-.x", ["C6", "Bb5", "G5", "Eb5"]), ("x-x- .x-x", ["F5", "Eb5", "Ab5", "B5"]),
        ("x-.x x-.x", ["G5", "Eb5", "Bb5", "G5"]), (".x-x x-x-", ["A5", "Gb5", "Eb5", "C5"]),
        ("x-.x x-.x", ["F5", "Db5", "C5", "Db5"]), ("x--- ----", ["E5"]),
    ]
    prog_c = "Bbm9 | Eb13 | Abmaj9 | Db9 | Cm7 | F7b9 | Bbm9 | Eb7alt".split(" | ")

    def c(bar, k):
        rhythm, tune = locked[k]

        def voicing(i, t, symbol):
            top = key_of(tune[i])
            return [n for n in rootless(symbol, top - 6) if n < top][-2:] + [top]
        hits(bar, "r", rhythm, 0.25, voicing, velocity=86)
        walking(bar, k, prog_c[(k + 1) % len(prog_c)])

    p.part_a = p.bars("Abmaj9 | F7b9 | Bbm9 | Eb13 | Cm7 | B7 | Bbm9 | Eb7alt", a)
    p.part_c = p.bars(" | ".join(prog_c), c)
    return p


LESSONS = {k: globals()[f"lesson{k}"] for k in range(1, 6)}
