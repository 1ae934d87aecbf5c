/*
 * Plays effects and one looping music track by handing names, checked against the catalogue, to
 * JavaScript functions that share the state on Module.hbAudio. That object exists only after
 * hb_audio_open succeeds, and the other functions use it unchecked, so WebAudio::open is the one
 * way to get a WebAudio. Effects and music both go through audio.load, whose results arrive later,
 * so the music code checks again after loading that its track is still wanted. A tap or key press
 * resumes the context and then starts whatever track is waiting.
 */
#include "backends/web/web_audio.h"

#include <emscripten.h>

// The page side lives on Module.hbAudio: one AudioContext, the decoded buffers by file, the track.
// clang-format off
EM_JS(int, hb_audio_open, (const char* base_url), {
  const Context = window.AudioContext || window.webkitAudioContext;
  if (!Context) return 0;
  const audio = {
    base: UTF8ToString(base_url), context: new Context(), buffers: new Map(), voices: 0,
    music: null, musicGain: 0, source: null, gainNode: null,
  };
  // Decoding works while the context waits for the first touch; playing does not.
  audio.load = (file) => {
    if (!audio.buffers.has(file)) {
      // The map holds the promise, not the finished buffer, so requests made while a file is still
      // loading share one fetch. A failed load resolves to null and stays in the map: the file is
      // not tried again, and callers must test for null.
      audio.buffers.set(file, fetch(audio.base + file)
        .then((response) => { if (!response.ok) throw new Error(response.status); return response.arrayBuffer(); })
        .then((bytes) => audio.context.decodeAudioData(bytes))
        .catch((error) => { console.warn('sound ' + file + ' did not load: ' + error); return null; }));
    }
    return audio.buffers.get(file);
  };
  audio.startMusic = () => {
    const file = audio.music;
    if (!file || audio.source || audio.context.state !== 'running') return;
    audio.load(file).then((buffer) => {
      if (!buffer || audio.music !== file || audio.source) return;
      audio.gainNode = audio.context.createGain();
      audio.gainNode.gain.value = audio.musicGain;
      audio.source = audio.context.createBufferSource();
      audio.source.buffer = buffer;
      audio.source.loop = true;
      audio.source.connect(audio.gainNode).connect(audio.context.destination);
      audio.source.start();
    });
  };
  audio.stopMusic = () => {
    if (audio.source) { audio.source.stop(); audio.source.disconnect(); }
    audio.source = null;
    audio.gainNode = null;
    audio.music = null;
  };
  const unlock = () => {
    audio.context.resume().then(audio.startMusic, () => {});
  };
  for (const type of ['pointerdown', 'touchend', 'keydown']) window.addEventListener(type, unlock, true);
  Module.hbAudio = audio;
  return 1;
});

EM_JS(void, hb_audio_preload, (const char* file), {
  Module.hbAudio.load(UTF8ToString(file));
});

// UTF8ToString copies the name before the call returns, so the C++ string need not outlive it even
// though the sound may start later, once its load resolves.
EM_JS(void, hb_audio_play, (const char* file, float gain), {
  const audio = Module.hbAudio;
  // A busy fight asks for more shots than anyone hears; past this many the newest are dropped.
  const kMaxVoices = 24;
  if (audio.context.state !== 'running' || audio.voices >= kMaxVoices) return;
  audio.load(UTF8ToString(file)).then((buffer) => {
    if (!buffer) return;
    const source = audio.context.createBufferSource();
    const level = audio.context.createGain();
    source.buffer = buffer;
    level.gain.value = gain;
    source.connect(level).connect(audio.context.destination);
    audio.voices += 1;
    source.onended = () => { audio.voices -= 1; };
    source.start();
  });
});

EM_JS(void, hb_audio_stop_music, (), {
  Module.hbAudio.stopMusic();
});

// stopMusic has to come first because it clears audio.music; called after the assignment it would
// wipe the new request. Asking for the track already playing therefore restarts it. If an earlier
// load is still pending, its callback finds another file name, or a source already running, and
// does nothing.
EM_JS(void, hb_audio_music, (const char* file, float gain), {
  const audio = Module.hbAudio;
  audio.stopMusic();
  audio.music = UTF8ToString(file);
  audio.musicGain = gain;
  audio.startMusic();
});

// The gain is stored even when nothing plays, so a track still loading or waiting for the first
// touch starts at the latest level. The 0.03 is a time constant in seconds: going from 1 to 0,
// about 0.37 is left after 30 ms and 0.05 after 90 ms.
EM_JS(void, hb_audio_music_gain, (float gain), {
  const audio = Module.hbAudio;
  audio.musicGain = gain;
  // A short glide: a jump in level clicks.
  if (audio.gainNode) audio.gainNode.gain.setTargetAtTime(gain, audio.context.currentTime, 0.03);
});
// clang-format on

namespace web {

std::unique_ptr<WebAudio> WebAudio::open(const engine::SoundCatalogue& catalogue, const std::string& base_url,
                                         std::string* message) {
  if (!hb_audio_open(base_url.c_str())) {
    if (message) *message = "this browser has no Web Audio: the game runs without sound";
    return nullptr;
  }
  // Music is left out here; startMusic loads a track when it is wanted.
  for (const engine::SoundCatalogue::Sound& sound : catalogue.sounds()) {
    if (sound.kind == engine::SoundCatalogue::Kind::Effect) hb_audio_preload(sound.file.c_str());
  }
  if (message) message->clear();
  return std::unique_ptr<WebAudio>(new WebAudio(catalogue));
}

// Null for an unknown name and also for a name of the other kind, so a music name given to
// play_sound stays silent.
const engine::SoundCatalogue::Sound* WebAudio::find(const std::string& name, engine::SoundCatalogue::Kind kind) const {
  const engine::SoundCatalogue::Sound* sound = catalogue_.find(name);
  return sound && sound->kind == kind ? sound : nullptr;
}

void WebAudio::play_sound(const std::string& name, float gain) {
  if (const auto* sound = find(name, engine::SoundCatalogue::Kind::Effect)) hb_audio_play(sound->file.c_str(), gain);
}

void WebAudio::play_music(const std::string& name, float gain) {
  const auto* sound = find(name, engine::SoundCatalogue::Kind::Music);
  // A name that is not a music track ends the current music instead of leaving it playing.
  if (!sound) {
    hb_audio_stop_music();
    return;
  }
  hb_audio_music(sound->file.c_str(), gain);
}

void WebAudio::set_music_gain(float gain) { hb_audio_music_gain(gain); }

void WebAudio::stop_music() { hb_audio_stop_music(); }

}  // namespace web
