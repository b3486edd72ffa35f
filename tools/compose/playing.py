"""A piece as two hands play it, read back from its written form (the `piece` key of a lesson
file, or what the composer is about to write): when each strike sounds and how long each key
is held, in beats of the meter, after swing. The playability rules and the difficulty measure
both work on this."""

from fractions import Fraction

from score import Piece, beats, keys_of, played_start

MEASURE_BEATS = {meter: upper for meter, (upper, _) in Piece.METERS.items()}


def felt_beat(meter):
    """The beat a player counts, in beats of the meter: the quarter in x/4, the dotted
    quarter (three eighths) in x/8."""
    return Fraction(3) if meter.endswith("/8") else Fraction(1)


class Strike:
    """The keys one hand strikes together, as they sound: start and end in beats from the
    part's first measure."""

    def __init__(self, part, measure, hand, start, ends, keys, written_start):
        self.part = part
        self.measure = measure
        self.hand = hand
        self.start = start
        self.ends = ends          # one end a key, in the order of `keys`
        self.keys = keys
        self.written_start = written_start  # in beats from its measure's start, before swing

    @property
    def end(self):
        return max(self.ends)

    @property
    def centre(self):
        return (min(self.keys) + max(self.keys)) / 2


def tokens(text):
    """(start, keys, length) of each token of a hand's text."""
    for token in text.split():
        fields = token.split(":")
        yield beats(fields[0]), keys_of(fields[1]), beats(fields[2])


def part_strikes(piece_json, part):
    """The strikes of both hands in one part, in time order."""
    meter = piece_json["meter"]
    per_measure = MEASURE_BEATS[meter]
    swing = piece_json["swing"]
    out = []
    for k, measure in enumerate(piece_json[part]):
        written = {hand: list(tokens(measure[hand])) for hand in ("right", "left")}
        onsets = [start for notes in written.values() for start, _, _ in notes]
        origin = per_measure * k
        for hand, notes in written.items():
            for start, keys, length in notes:
                begin = origin + played_start(start, swing, onsets)
                end = origin + played_start(start + length, swing, onsets)
                out.append(Strike(part, k, hand, begin, [end] * len(keys), list(keys), start))
    # A token and another of the same hand that strike at once are one strike of the hand.
    merged = {}
    for s in out:
        key = (s.hand, s.start)
        if key in merged:
            merged[key].keys += s.keys
            merged[key].ends += s.ends
        else:
            merged[key] = s
    return sorted(merged.values(), key=lambda s: (s.start, s.hand))


def sounding(strikes, hand, at):
    """The keys a hand holds at the moment `at`: struck then, or struck before and not yet
    released."""
    keys = set()
    for s in strikes:
        if s.hand != hand or s.start > at:
            continue
        for key, end in zip(s.keys, s.ends):
            if s.start == at or end > at:
                keys.add(key)
    # A key struck again is released at the new strike: what an earlier strike of the same key
    # holds ends there, so it adds nothing new.
    return keys
