"""What two hands can play, checked on a piece's written form:

- reach: at every strike, the keys a hand holds (struck then, or still held) span at most a
  tenth, 16 semitones;
- place: the right hand plays from C3 up, the left hand up to C5, and while both sound the left
  hand's highest key lies under the right hand's lowest (the hands never cross);
- leaps: from one strike to the next, a hand's middle (half-way between its lowest and highest
  key) moves at most an octave when less than a felt beat lies between them. A lesson among
  the last third of its style may leap further where its idiom asks for it (stride, rolling
  octaves), when its composer says so.

`faults` lists every place that breaks a rule, as text; an empty list is a playable piece."""

from playing import felt_beat, part_strikes, sounding
from score import pitch_text

REACH = 16
RIGHT_FLOOR = 48    # C3
LEFT_CEILING = 72   # C5
LEAP = 12


def where(strike, meter_beats):
    part = "A" if strike.part == "part_a" else "C"
    beat = strike.start - strike.measure * meter_beats
    return f"part {part} measure {strike.measure + 1} beat {float(beat):g}"


def names(keys):
    return "+".join(pitch_text(k, False) for k in sorted(keys))


def faults(piece_json, leaps_allowed=False):
    meter = piece_json["meter"]
    meter_beats = int(meter.split("/")[0])
    beat = felt_beat(meter)
    out = []
    for part in ("part_a", "part_c"):
        strikes = part_strikes(piece_json, part)
        for s in strikes:
            held = sounding(strikes, s.hand, s.start)
            hand = "right hand" if s.hand == "right" else "left hand"
            if max(held) - min(held) > REACH:
                out.append(f"{where(s, meter_beats)}: the {hand} holds {names(held)}, "
                           f"{max(held) - min(held)} semitones (at most {REACH})")
            if s.hand == "right" and min(s.keys) < RIGHT_FLOOR:
                out.append(f"{where(s, meter_beats)}: the right hand plays {names(s.keys)}, under C3")
            if s.hand == "left" and max(s.keys) > LEFT_CEILING:
                out.append(f"{where(s, meter_beats)}: the left hand plays {names(s.keys)}, over C5")
            other = sounding(strikes, "left" if s.hand == "right" else "right", s.start)
            left, right = (held, other) if s.hand == "left" else (other, held)
            if left and right and max(left) >= min(right):
                out.append(f"{where(s, meter_beats)}: the hands cross, left {names(left)}, right {names(right)}")
        if not leaps_allowed:
            for hand in ("right", "left"):
                own = [s for s in strikes if s.hand == hand]
                for before, after in zip(own, own[1:]):
                    gap = after.start - before.start
                    move = abs(after.centre - before.centre)
                    if gap < beat and move > LEAP:
                        out.append(f"{where(after, meter_beats)}: the {hand} hand leaps {move:g} semitones "
                                   f"from {names(before.keys)} in {float(gap / beat):.2g} of a beat")
    return out
