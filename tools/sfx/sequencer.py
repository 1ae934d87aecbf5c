"""A step sequencer over the synthesizer's voices, for short music loops.

A song:
  tempo           beats per minute
  steps_per_beat  grid of the patterns (4: sixteenth notes)
  bars, beats_per_bar
  instruments     name -> voice (synth.py) without pitch and length: the note gives those
  tracks          list of {instrument, pattern, volume}; pattern is a list of strings, one step a word:
                    C4, F#3, Bb5   a note (octave 4 holds middle C)
                    x              a hit at the instrument's own pitch (drums)
                    -              holds the note before it one more step
                    .              rest
                  a track shorter than the song repeats.
Notes that ring past the end of the song continue at its start, so the loop has no seam.
"""
from synth import RATE, Noise, SynthError, check_voice, mix_into, render_voice

NOTE_OFFSETS = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def note_frequency(word, where):
    letter, rest = word[0], word[1:]
    if letter not in NOTE_OFFSETS or not rest:
        raise SynthError(f"{where}: '{word}' is not a note, 'x', '-' or '.'")
    offset = NOTE_OFFSETS[letter]
    if rest[0] in "#b":
        offset += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    try:
        octave = int(rest)
    except ValueError:
        raise SynthError(f"{where}: '{word}' has no octave number")
    if not 0 <= octave <= 8:
        raise SynthError(f"{where}: '{word}' is outside octaves 0 to 8")
    return 440.0 * 2.0 ** ((offset + 12 * (octave - 4)) / 12.0)


def track_notes(track, where):
    """(first step, step count, frequency or None for a hit) of each note in the track's pattern."""
    words = " ".join(track["pattern"]).split()
    notes = []
    for step, word in enumerate(words):
        if word == "-":
            if not notes or notes[-1][0] + notes[-1][1] != step:
                raise SynthError(f"{where}: step {step + 1} holds no note")
            first, length, freq = notes[-1]
            notes[-1] = (first, length + 1, freq)
        elif word == ".":
            continue
        else:
            freq = None if word == "x" else note_frequency(word, where)
            notes.append((step, 1, freq))
    return notes, len(words)


def render_song(song, seed):
    for key in ("tempo", "steps_per_beat", "bars", "beats_per_bar", "instruments", "tracks"):
        if key not in song:
            raise SynthError(f"a song needs '{key}'")
    step_seconds = 60.0 / song["tempo"] / song["steps_per_beat"]
    total_steps = song["bars"] * song["beats_per_bar"] * song["steps_per_beat"]
    out = [0.0] * int(round(total_steps * step_seconds * RATE))
    noise = Noise(seed)
    for number, track in enumerate(song["tracks"], start=1):
        where = f"track {number}"
        instrument = song["instruments"].get(track.get("instrument"))
        if instrument is None:
            raise SynthError(f"{where}: no instrument '{track.get('instrument')}'")
        notes, pattern_steps = track_notes(track, where)
        if pattern_steps == 0 or total_steps % pattern_steps:
            raise SynthError(f"{where}: {pattern_steps} steps do not divide the song's {total_steps}")
        gain = track.get("volume", 1.0)
        for repeat in range(total_steps // pattern_steps):
            for first, length, freq in notes:
                voice = dict(instrument)
                if freq is not None:
                    ratio = voice.get("freq_end", voice.get("freq", freq)) / voice.get("freq", freq)
                    voice["freq"], voice["freq_end"] = freq, freq * ratio
                voice["sustain"] = max(length * step_seconds - voice.get("attack", 0.0), 0.0)
                voice["volume"] = voice.get("volume", 0.5) * gain
                check_voice(voice, where)
                start = int(round((repeat * pattern_steps + first) * step_seconds * RATE))
                mix_into(out, render_voice(voice, noise), start, wrap=True)
    return out


def song_seconds(song):
    steps = song["bars"] * song["beats_per_bar"] * song["steps_per_beat"]
    return steps * 60.0 / song["tempo"] / song["steps_per_beat"]

