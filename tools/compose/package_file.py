"""A lesson package file read and written in its own layout: two-space indents, lists of
numbers on one line, each measure of a piece on one line, keys in their order."""

import json

MUSIC_NOTE = " Music composed for this course:"


def _scalar(value):
    return not isinstance(value, (dict, list))


def dump(value, indent=0, in_list=False):
    pad = " " * indent
    inner = " " * (indent + 2)
    if isinstance(value, dict):
        if not value:
            return "{}"
        if in_list and all(_scalar(v) for v in value.values()):
            return "{" + ", ".join(f"{json.dumps(k)}: {dump(v)}" for k, v in value.items()) + "}"
        items = [f"{inner}{json.dumps(k, ensure_ascii=False)}: {dump(v, indent + 2)}" for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(value, list):
        if not value:
            return "[]"
        if all(_scalar(v) for v in value):
            return "[" + ", ".join(dump(v) for v in value) + "]"
        items = [inner + dump(v, indent + 2, in_list=True) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + pad + "]"
    return json.dumps(value, ensure_ascii=False)


def text_of(document):
    return dump(document) + "\n"


class LessonFile:
    def __init__(self, path):
        self.path = path
        with open(path, encoding="utf-8") as f:
            self.original = f.read()
        self.document = json.loads(self.original)
        if text_of(self.document) != self.original:
            raise SystemExit(f"{path}: its layout is not the one this program writes; it would be reformatted")
        data = self.document["data"]
        self.parts = {key: Part(data[key]) for key in ("part_a", "part_c")}

    def with_piece(self, piece_json, music_note):
        """The file's text with the piece as the last key of its data and the note saying
        how the music came about; everything else as it was."""
        document = json.loads(self.original)
        data = document["data"]
        data.pop("piece", None)
        data["piece"] = piece_json
        note = document["note"].split(MUSIC_NOTE)[0]
        document["note"] = note + MUSIC_NOTE + " " + music_note
        return text_of(document)


class Part:
    """What a piece must fit in one part: its measures and its last measure's frames."""

    def __init__(self, part):
        starts = part["measure_starts"]
        self.measure_count = len(starts)
        self.measure_length = starts[2] - starts[1]
        self.last_measure_frames = part["loop_frame"] - starts[-1]
