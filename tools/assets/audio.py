"""Renders the music and the sound effects; data/README.md describes their sources."""

import re
import struct
from functools import partial
from pathlib import Path
from tempfile import TemporaryDirectory

from catalogue import AssetError
from job import Job, run

SOUNDFONT = Path("/usr/share/sounds/sf2/TimGM6mb.sf2")
RATE = 44100
OVERSAMPLING = 4  # keeps square and sawtooth waves free of aliases

# Levels in dB below full scale. The game simply adds up what plays, so each leaves headroom.
MUSIC_RMS = -26
MUSIC_PEAK = -6
JINGLE_PEAK = -11


def _sox(*arguments):
    return run("sox", "-R", *arguments)  # -R: the same noise and dither every time


def _unscaled(files):
    """Input arguments that make sox add the files up as they are."""
    inputs = [word for file in files for word in ("-v", 1, file)]
    return ["-m", *inputs] if len(files) > 1 else inputs


def _midi_samples(midi):
    """The length of a tune of one tempo, to the nearest quaver."""
    content = midi.read_bytes()
    (crotchet,) = struct.unpack_from(">H", content, 12)
    position, longest, tempos = 14, 0, set()

    def number():
        nonlocal position
        value = 0
        while True:
            byte = content[position]
            position += 1
            value = value << 7 | byte & 0x7F
            if byte < 0x80:
                return value

    while position < len(content):
        end = position + 8 + struct.unpack_from(">I", content, position + 4)[0]
        position += 8
        ticks = 0
        while position < end:
            ticks += number()
            status, kind = content[position : position + 2]  # abc2midi never omits the status
            if status == 0xFF:
                position += 2
                size = number()
                if kind == 0x51:
                    tempos.add(int.from_bytes(content[position : position + size], "big"))
                position += size
            else:
                position += 2 if status >> 4 in (0xC, 0xD) else 3
        longest = max(longest, ticks)
    if len(tempos) != 1:
        raise AssetError("a tune that loops must keep one tempo")
    return round(round(2 * longest / crotchet) / 2 * tempos.pop() / 1e6 * RATE)


def _perform(score, scratch):
    """Returns the score as a MIDI file and as a recording that includes the release tail."""
    midi, recording = scratch / "tune.mid", scratch / "tune.wav"
    complaints = re.findall(r"(?im)^.*(?:error|warning).*$", run("abc2midi", score, "-o", midi))
    if complaints:
        raise AssetError(f"{score}: " + "; ".join(complaints))
    if not SOUNDFONT.exists():
        raise AssetError(f"{SOUNDFONT} is not installed; see packages.txt")
    run(
        *("fluidsynth", "-niq", "-g", 0.2, "-r", RATE, "-O", "s32", "-F", recording),
        *("-o", "synth.reverb.room-size=0.6", "-o", "synth.reverb.level=0.6", SOUNDFONT, midi),
    )
    return midi, recording


def _music(score, scratch, output):
    midi, recording = _perform(score, scratch)
    body, tail, loop, master = (scratch / f"{n}.wav" for n in ("body", "tail", "loop", "master"))
    length = f"{_midi_samples(midi)}s"
    _sox(recording, body, "trim", 0, length)
    _sox(recording, tail, "trim", length)
    report = _sox(*_unscaled([body, tail]), loop, "stats")
    rms, peak = (float(re.search(rf"{n} lev dB +(\S+)", report)[1]) for n in ("RMS", "Pk"))
    _sox(loop, "-b", 16, master, "gain", min(MUSIC_RMS - rms, MUSIC_PEAK - peak))
    run("oggenc", "--quiet", "--quality=5", "--serial=1", "--output", output, master)


def _jingle(score, scratch, output):
    _, recording = _perform(score, scratch)
    cut_silence = ("reverse", "silence", 1, 0.01, "-45d", "fade", 0.1, "reverse")
    _sox(recording, "-b", 16, output, "norm", JINGLE_PEAK + 1, *cut_silence, "gain", -1)


def _layer(line, output):
    sound, _, effects = line.partition("|")
    start, attack, decay, level, *synth = sound.split()
    length = float(attack) + float(decay)
    _sox(
        *("-r", RATE * OVERSAMPLING, "-c", 1, "-n", "-r", RATE, output),
        *("synth", length, *synth, "gain", -18, "rate", RATE, *effects.split()),
        *("fade", "q", attack, length, decay, "fade", "t", 0, length, decay),
        *("fade", "t", 0, length, decay, "norm", float(level) - 18, "pad", start),
    )
    return output


def _effect(recipe, scratch, output):
    lines = [line.partition("#")[0].strip() for line in recipe.read_text().splitlines()]
    try:
        heading, *lines = filter(None, lines)
        peak = float(heading.removeprefix("peak"))
        layers = [_layer(line, scratch / f"{index}.wav") for index, line in enumerate(lines)]
    except ValueError as error:
        raise AssetError(f"{recipe}: expected a peak and then layers ({error})") from error
    _sox(*_unscaled(layers), "-b", 16, output, "norm", peak)


def _make(render, source, output):
    with TemporaryDirectory() as scratch:
        render(source, Path(scratch), output)


def jobs(data: Path):
    for pattern, output, render in (
        ("music/*.abc", "Music/{}.ogg", _music),
        ("sounds/*.abc", "Sounds/{}.wav", _jingle),
        ("sounds/*.sox", "Sounds/{}.wav", _effect),
    ):
        for source in sorted(data.glob(pattern)):
            make = partial(_make, render, source)
            yield Job(output.format(source.stem), (__file__, source), make)
