#!/usr/bin/env python3
"""Makes the game's sounds and music loops from sounds.json into assets/sounds/.

Each effect is a list of voices (synth.py), each song a step-sequenced loop (sequencer.py); both are
rendered to 16-bit mono at 22050 Hz and compressed to Ogg Vorbis with oggenc (Debian's vorbis-tools).
assets/sounds/index.json names every sound with its kind, its length and a digest of the samples the
tool rendered, so a check can tell whether the committed files still are what the parameters make.
Commit what it writes.

  tools/sfx/make_sounds.py                 render and encode everything
  tools/sfx/make_sounds.py --check         render again and compare with index.json; every listed file
                                           must be there and be Ogg Vorbis
  tools/sfx/make_sounds.py --wav DIR       also keep the uncompressed WAV files in DIR, to listen to
"""
import argparse
import hashlib
import json
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import wave
import zlib

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from sequencer import render_song, song_seconds  # noqa: E402
from synth import RATE, Noise, SynthError, check_voice, mix_into, render_voice, to_pcm16  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parents[2]
PARAMETERS = ROOT / "tools" / "sfx" / "sounds.json"
OUT_DIR = ROOT / "assets" / "sounds"
NAME_PATTERN = re.compile(r"^[a-z][a-z0-9-]*$")
OGG_QUALITY = "2"
# oggenc draws a random stream serial number unless told one; a fixed one keeps the files repeatable.
OGG_SERIAL = "1"


def seed_of(name):
    return zlib.crc32(name.encode())


def render_effect(name, voices):
    if not isinstance(voices, list) or not voices:
        raise SynthError(f"effect '{name}': a list of one or more voices")
    noise = Noise(seed_of(name))
    out = []
    for number, voice in enumerate(voices, start=1):
        check_voice(voice, f"effect '{name}' voice {number}")
        mix_into(out, render_voice(voice, noise))
    return out


def render_all(parameters):
    """name -> (kind, samples as 16-bit PCM)."""
    rendered = {}
    for kind, section in (("effect", "effects"), ("music", "music")):
        for name, body in parameters.get(section, {}).items():
            if not NAME_PATTERN.match(name):
                raise SynthError(f"'{name}' is not lower case letters, digits and '-'")
            if name in rendered:
                raise SynthError(f"'{name}' is both an effect and a song")
            samples = render_effect(name, body) if kind == "effect" else render_song(body, seed_of(name))
            if kind == "music":
                samples = samples[: int(round(song_seconds(body) * RATE))]
            rendered[name] = (kind, to_pcm16(samples))
    return rendered


def index_of(rendered):
    sounds = {}
    for name, (kind, pcm) in sorted(rendered.items()):
        sounds[name] = {
            "file": f"{name}.ogg",
            "kind": kind,
            "seconds": round(len(pcm) / 2 / RATE, 3),
            "samples_sha256": hashlib.sha256(pcm).hexdigest(),
        }
    return {"rate": RATE, "sounds": sounds}


def write_wav(path, pcm):
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(pcm)


def encode(wav_path, ogg_path):
    if shutil.which("oggenc") is None:
        raise SynthError("oggenc is missing: install Debian's vorbis-tools")
    command = ["oggenc", "--quiet", "-q", OGG_QUALITY, "--serial", OGG_SERIAL, "-o", str(ogg_path), str(wav_path)]
    subprocess.run(command, check=True)


def is_ogg_vorbis(path):
    head = path.read_bytes()[:64]
    return head.startswith(b"OggS") and b"\x01vorbis" in head


def check(rendered):
    problems = []
    try:
        committed = json.loads((OUT_DIR / "index.json").read_text())
    except (OSError, ValueError) as error:
        return [f"assets/sounds/index.json: {error}"]
    expected = index_of(rendered)
    for name, entry in expected["sounds"].items():
        have = committed.get("sounds", {}).get(name)
        if have != entry:
            problems.append(f"{name}: index.json does not hold what sounds.json makes now")
        elif not (OUT_DIR / entry["file"]).is_file():
            problems.append(f"{name}: missing assets/sounds/{entry['file']}")
        elif not is_ogg_vorbis(OUT_DIR / entry["file"]):
            problems.append(f"{name}: assets/sounds/{entry['file']} is not Ogg Vorbis")
    for name in sorted(set(committed.get("sounds", {})) - set(expected["sounds"])):
        problems.append(f"{name}: listed in index.json but not in sounds.json")
    return problems


def write_all(rendered, wav_dir):
    OUT_DIR.mkdir(parents=True, exist_ok=True)
    for stale in OUT_DIR.glob("*.ogg"):
        if stale.stem not in rendered:
            stale.unlink()
    with tempfile.TemporaryDirectory() as scratch:
        for name, (kind, pcm) in sorted(rendered.items()):
            wav_path = pathlib.Path(wav_dir or scratch) / f"{name}.wav"
            write_wav(wav_path, pcm)
            encode(wav_path, OUT_DIR / f"{name}.ogg")
    (OUT_DIR / "index.json").write_text(json.dumps(index_of(rendered), indent=2) + "\n")
    total = sum((OUT_DIR / f"{name}.ogg").stat().st_size for name in rendered)
    print(f"wrote {len(rendered)} sounds into assets/sounds/ ({total} bytes of Ogg Vorbis)")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare with the committed files, write nothing")
    parser.add_argument("--wav", metavar="DIR", help="keep the WAV files in DIR")
    args = parser.parse_args()
    try:
        rendered = render_all(json.loads(PARAMETERS.read_text()))
        if args.check:
            problems = check(rendered)
            for problem in problems:
                print(problem, file=sys.stderr)
            return 1 if problems else 0
        if args.wav:
            pathlib.Path(args.wav).mkdir(parents=True, exist_ok=True)
        write_all(rendered, args.wav)
        return 0
    except (SynthError, ValueError, subprocess.CalledProcessError) as error:
        print(f"make_sounds: {error}", file=sys.stderr)
        return 2


if __name__ == "__main__":
    sys.exit(main())
