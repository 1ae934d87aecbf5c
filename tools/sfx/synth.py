"""A small synthesizer of the kind game jams use: one oscillator per voice, an envelope, pitch slides.

A voice is a dict of parameters (all optional but `wave`):
  wave        square | saw | triangle | sine | noise
  freq        start pitch in Hz (noise: how often a new random value is drawn, in Hz)
  freq_end    pitch at the end of the slide; the slide is exponential, so it sounds even
  slide_time  seconds the slide takes (default: the whole voice)
  jump_at, jump_ratio
              at jump_at seconds the pitch is multiplied by jump_ratio (the two-note coin blip)
  duty        pulse width of the square wave, 0.05 to 0.5; duty_end slides it
  vibrato_depth, vibrato_rate
              pitch wobble in semitones and Hz
  attack, sustain, decay
              envelope in seconds: linear rise, hold, then a fall shaped by decay_curve (1 linear, 2 and
              more fall faster at first)
  punch       extra level at the start of the hold, fading over it (0 to 1)
  lowpass, highpass
              one-pole filter corners in Hz
  volume      0 to 1
  delay       seconds of silence before the voice starts, to layer voices in one sound
Everything is computed from the parameters alone: the noise generator is seeded by the caller, so the
same parameters always give the same samples.
"""
import math

RATE = 22050

WAVES = ("square", "saw", "triangle", "sine", "noise")
KNOWN = {"wave", "freq", "freq_end", "slide_time", "jump_at", "jump_ratio", "duty", "duty_end",
         "vibrato_depth", "vibrato_rate", "attack", "sustain", "decay", "decay_curve", "punch",
         "lowpass", "highpass", "volume", "delay"}


class SynthError(Exception):
    pass


class Noise:
    """A 32-bit linear congruential generator: the same seed gives the same noise on every machine."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF or 1

    def next(self):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return self.state / 2147483648.0 - 1.0


def check_voice(voice, where):
    unknown = set(voice) - KNOWN
    if unknown:
        raise SynthError(f"{where}: unknown parameter {sorted(unknown)[0]!r}")
    if voice.get("wave") not in WAVES:
        raise SynthError(f"{where}: wave must be one of {', '.join(WAVES)}")
    for key, value in voice.items():
        if key != "wave" and (not isinstance(value, (int, float)) or isinstance(value, bool)):
            raise SynthError(f"{where}: {key} must be a number")
        if key != "wave" and (value < 0 or not math.isfinite(value)):
            raise SynthError(f"{where}: {key} must be a finite number, zero or more")
    if voice.get("freq", 440) <= 0 or voice.get("freq_end", 1) <= 0:
        raise SynthError(f"{where}: a pitch must be above zero")
    if voice.get("attack", 0) + voice.get("sustain", 0.05) + voice.get("decay", 0.1) > 30:
        raise SynthError(f"{where}: a voice lasts at most 30 seconds")


def voice_length(voice):
    return voice.get("delay", 0) + voice.get("attack", 0.0) + voice.get("sustain", 0.05) + voice.get("decay", 0.1)


def envelope(voice):
    """The level at each sample of the voice, without its delay."""
    attack, sustain, decay = voice.get("attack", 0.0), voice.get("sustain", 0.05), voice.get("decay", 0.1)
    punch, curve = voice.get("punch", 0.0), voice.get("decay_curve", 1.0)
    a, s, d = int(attack * RATE), int(sustain * RATE), int(decay * RATE)
    levels = [i / a for i in range(a)]
    levels += [1.0 + punch * (1.0 - i / s) for i in range(s)]
    levels += [(1.0 - i / d) ** curve for i in range(d)]
    return levels


def pitch_at(voice):
    """A function from seconds to Hz: slide, jump and vibrato."""
    start = voice.get("freq", 440.0)
    end = voice.get("freq_end", start)
    slide_time = voice.get("slide_time", max(voice_length(voice) - voice.get("delay", 0), 1e-6))
    jump_at, jump_ratio = voice.get("jump_at", -1.0), voice.get("jump_ratio", 1.0)
    depth, rate = voice.get("vibrato_depth", 0.0), voice.get("vibrato_rate", 6.0)
    ratio = math.log(end / start)

    def pitch(t):
        f = start * math.exp(ratio * min(t / slide_time, 1.0))
        if 0 <= jump_at <= t:
            f *= jump_ratio
        if depth:
            f *= 2.0 ** (depth * math.sin(2 * math.pi * rate * t) / 12.0)
        return f

    return pitch


def oscillate(voice, count, noise):
    wave = voice["wave"]
    pitch = pitch_at(voice)
    duty, duty_end = voice.get("duty", 0.5), voice.get("duty_end", voice.get("duty", 0.5))
    phase, held = 0.0, noise.next()
    out = [0.0] * count
    for i in range(count):
        t = i / RATE
        step = pitch(t) / RATE
        if wave == "square":
            width = duty + (duty_end - duty) * i / count
            out[i] = 1.0 if phase < width else -1.0
        elif wave == "saw":
            out[i] = 2.0 * phase - 1.0
        elif wave == "triangle":
            out[i] = 4.0 * phase - 1.0 if phase < 0.5 else 3.0 - 4.0 * phase
        elif wave == "sine":
            out[i] = math.sin(2 * math.pi * phase)
        else:
            out[i] = held
        phase += step
        if phase >= 1.0:
            phase -= int(phase)
            held = noise.next()
    return out


def filtered(samples, voice):
    lowpass, highpass = voice.get("lowpass"), voice.get("highpass")
    if lowpass:
        k = 1.0 - math.exp(-2 * math.pi * min(lowpass, RATE / 2) / RATE)
        y = 0.0
        for i, x in enumerate(samples):
            y += k * (x - y)
            samples[i] = y
    if highpass:
        k = math.exp(-2 * math.pi * min(highpass, RATE / 2) / RATE)
        previous_x = previous_y = 0.0
        for i, x in enumerate(samples):
            previous_y = k * (previous_y + x - previous_x)
            previous_x = x
            samples[i] = previous_y
    return samples


def render_voice(voice, noise):
    """The voice's samples, its delay included, as floats around zero."""
    levels = envelope(voice)
    samples = filtered(oscillate(voice, len(levels), noise), voice)
    gain = voice.get("volume", 0.5)
    delay = [0.0] * int(voice.get("delay", 0) * RATE)
    return delay + [s * e * gain for s, e in zip(samples, levels)]


def mix_into(target, samples, offset=0, wrap=False):
    """Adds samples into target from offset; with wrap, what runs past the end continues at the start."""
    n = len(target)
    for i, s in enumerate(samples):
        j = offset + i
        if j >= n:
            if not wrap:
                target.extend([0.0] * (j - n + 1))
                n = len(target)
            else:
                j %= n
        target[j] += s
    return target


def to_pcm16(samples):
    """Soft-clips into 16-bit little-endian mono."""
    out = bytearray()
    for s in samples:
        value = int(round(math.tanh(s) * 32767))
        out += value.to_bytes(2, "little", signed=True)
    return bytes(out)
