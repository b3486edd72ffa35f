"""How hard a piece is to play, as one number that grows with what a learner must do more of:

    difficulty = notes a second / 2 + 4 x syncopation + 2 x independence + chord size + range / 2

over both parts, where

- notes a second: the strikes of both hands (a chord is one strike) in a second of the
  lesson's tempo;
- syncopation: the share of strikes that fall off the felt beat, a strike counting 1/2 on a
  division of the beat into two or three (the off-beat eighth, a triplet) and 1 on anything
  finer (a sixteenth), and 1 for a strike off the beat that is held over the next beat (an
  anticipation);
- independence: the share of the moments where a hand strikes at which only one of them does;
- chord size: the keys a strike holds, less one, on average;
- range: the keys each hand covers in the piece, in octaves, the two hands added.

The weights put the five on a like scale: a step from one lesson to the next is a few tenths,
whichever of them grows."""

from fractions import Fraction

from playing import MEASURE_BEATS, felt_beat, part_strikes

FRAMES_PER_SECOND = 24


class Difficulty:
    def __init__(self, piece_json, measure_frames):
        meter = piece_json["meter"]
        per_measure = MEASURE_BEATS[meter]
        beat = felt_beat(meter)
        seconds_per_beat = Fraction(measure_frames, FRAMES_PER_SECOND) / per_measure
        strikes, seconds, off_beat, both, moments = [], 0, 0, 0, 0
        for part in ("part_a", "part_c"):
            own = part_strikes(piece_json, part)
            strikes += own
            seconds += len(piece_json[part]) * per_measure * seconds_per_beat
            for s in own:
                off_beat += self.syncopation_of(s, beat)
            by_moment = {}
            for s in own:
                by_moment.setdefault(s.start, set()).add(s.hand)
            moments += len(by_moment)
            both += sum(1 for hands in by_moment.values() if len(hands) == 2)
        self.notes_per_second = float(len(strikes) / seconds)
        self.syncopation = float(off_beat / len(strikes))
        self.independence = 1 - both / moments
        self.chord_size = sum(len(set(s.keys)) - 1 for s in strikes) / len(strikes)
        octaves = 0
        for hand in ("right", "left"):
            keys = [k for s in strikes if s.hand == hand for k in s.keys]
            octaves += (max(keys) - min(keys)) / 12
        self.range = octaves

    @staticmethod
    def syncopation_of(strike, beat):
        position = (strike.start % beat) / beat  # 0 on the beat, up to 1
        if position == 0:
            return 0
        if strike.end > (strike.start // beat + 1) * beat:
            return 1
        # Two or three to the beat: the eighths of x/4 (swung or not) and their triplets, the
        # eighths of x/8.
        halves = (Fraction(1, 2),) if beat == 1 else ()
        return Fraction(1, 2) if position in halves + (Fraction(1, 3), Fraction(2, 3)) else 1

    @property
    def total(self):
        return (self.notes_per_second / 2 + 4 * self.syncopation + 2 * self.independence + self.chord_size
                + self.range / 2)

    def row(self):
        return (f"{self.total:5.2f}  {self.notes_per_second:5.2f}  {self.syncopation:4.2f}  "
                f"{self.independence:4.2f}  {self.chord_size:4.2f}  {self.range:4.2f}")
