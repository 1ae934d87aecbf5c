// Replays in the page: saving the running battle's recording as a file, and playing one back from a
// file of this site named in the address (?replay=FILE) or from one the player picks, with a banner
// that says it is a replay and how it went. The game plays it on a memory store of its own.
(function (page) {
  'use strict';

  // ?replay= names a file of this site by a plain relative path: no other origin, no way out of the
  // site's folder.
  page.replayAddress = function (name, base) {
    if (!/^[A-Za-z0-9._\-/]+$/.test(name) || name.startsWith('/') ||
        name.split('/').some((part) => part === '' || part === '.' || part === '..')) {
      return null;
    }
    const url = new URL(name, base);
    const folder = new URL('.', base);
    if (url.origin !== folder.origin || !url.pathname.startsWith(folder.pathname)) return null;
    return url.href;
  };

  // `game`: recording() -> the recording's text, name() -> the name of its file,
  // play(text) -> '' or why it is not a replay, leave() back to the game, hasGame() whether a game waits.
  page.attachReplays = function (banner, game) {
    const text = banner.querySelector('.replay-text');
    const back = banner.querySelector('.replay-back');
    const picker = banner.querySelector('.replay-pick');
    const state = { playing: false, over: false, same: null, message: '' };

    function show(line, kind) {
      text.textContent = line;
      banner.dataset.kind = kind;
      banner.hidden = false;
      back.textContent = game.hasGame() ? 'Back to the game' : 'Play the game';
    }

    function play(recording, source) {
      const error = game.play(recording);
      if (error) {
        state.playing = false;
        state.message = error;
        show(source + ' is not a replay the game can play: ' + error, 'bad');
        return false;
      }
      return true;
    }

    back.addEventListener('click', () => {
      banner.hidden = true;
      state.playing = false;
      if (game.hasGame()) game.leave();
      // The address named the replay: without it the page starts the game.
      else location.replace(location.pathname);
    });

    picker.addEventListener('change', () => {
      const file = picker.files[0];
      picker.value = '';
      if (!file) return;
      file.text().then((recording) => play(recording, file.name),
                       (error) => show(file.name + ' could not be read: ' + error.message, 'bad'));
    });

    return {
      state,
      // What the game tells: a replay began, or ended and how.
      changed(over, same, message) {
        state.playing = true;
        state.over = over;
        state.same = over ? same : null;
        state.message = message;
        if (!over) show('Replay: watching a recorded battle', 'playing');
        else if (same) show('Replay over: it reached the recorded state', 'same');
        else show('Replay over: ' + message, 'bad');
      },
      save() {
        const blob = new Blob([game.recording()], { type: 'application/json' });
        const link = document.createElement('a');
        link.href = URL.createObjectURL(blob);
        link.download = game.name();
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(link.href), 10000);
      },
      pick() { picker.click(); },
      fromAddress(name) {
        const address = page.replayAddress(name, location.href);
        if (!address) {
          show('?replay= takes the name of a file of this site, such as replays/battle.json, not ' +
               JSON.stringify(name.slice(0, 200)), 'bad');
          return;
        }
        fetch(address, { redirect: 'error' })
          .then((response) => {
            if (!response.ok) throw new Error('HTTP ' + response.status);
            return response.text();
          })
          .then((recording) => play(recording, name),
                (error) => show(name + ' could not be downloaded (' + error.message + ')', 'bad'));
      },
      play,
    };
  };
})(window.HexBastionPage = window.HexBastionPage || {});
